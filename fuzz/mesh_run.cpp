// Fuzz target: a whole mesh generator run on the patch fixture with the
// fuzz input as its nodal size file: meshing, post-processing, transfer and
// output.
#include "common.hpp"

#include "meshgen/driver.hpp"
#include "meshgen/input.hpp"
#include "meshgen/output.hpp"
#include "meshgen/sizes.hpp"
#include "meshgen/transfer.hpp"
#include "model/error.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet_console();
    std::string dat = fuzzing::read_file(std::string(PLANEFEM_TEST_DATA) + "/meshgen/patch/plate.dat");
    fuzzing::write_file(fuzzing::work_dir() + "/plate.dat", dat.data(), dat.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    meshgen::Run run;
    run.console = false;
    run.project = fuzzing::work_dir() + "/plate";
    run.output = run.project + "o.dat";
    run.refine = 1;
    run.post = 1;
    fuzzing::write_file(run.project + ".men", data, size);
    meshgen::Mesh m;
    try {
        meshgen::read_background(m, run.project, run.output);
        meshgen::read_sizes(m, run.project);
        meshgen::refine(m, run);
        meshgen::end_load(m, run.refined);
        meshgen::routput(m, run.output);
        meshgen::report(m, run);
    } catch (const model::Error&) {
    }
    if (m.inf) std::fclose(m.inf);
    return 0;
}
