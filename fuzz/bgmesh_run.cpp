// Fuzz target: a whole bgmesh run with the fuzz input as its geometry file:
// the reader, the checks of the outline, the holes and the names, the
// chords, the refined triangulation, the loads and the three files.
#include "common.hpp"

#include "bgmesh/run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string project = fuzzing::work_dir() + "/plate";
    fuzzing::write_file(project + ".geom", data, size);
    const char* argv[] = {"bgmesh", project.c_str()};
    bgmesh::run(2, argv, fuzzing::no_answers(), fuzzing::null_console());
    return 0;
}
