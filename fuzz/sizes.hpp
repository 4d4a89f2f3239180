// The mesh generator's size field read from the fuzz input, as <project>.men
// or <project>.me beside a fixed background mesh, then checked and the
// elements small enough copied, as before meshing.
#pragma once

#include "common.hpp"

#include "common/error.hpp"
#include "meshgen/background.hpp"
#include "meshgen/input.hpp"
#include "meshgen/sizes.hpp"

namespace fuzzing {

// The console of the size readers: their echo goes to /dev/null.
inline std::FILE* size_console() {
    return null_console();
}

// The background mesh of the patch fixture, read once.
inline const model::Model& background() {
    static const model::Model bg = [] {
        std::string dir = work_dir();
        std::string dat = read_file(std::string(PLANEFEM_TEST_DATA) + "/meshgen/patch/plate.dat");
        write_file(dir + "/bg.dat", dat.data(), dat.size());
        model::Model m;
        meshgen::read_background(m, dir + "/bg", size_console());
        return m;
    }();
    return bg;
}

inline void read_size_file(const std::uint8_t* data, std::size_t size, const char* extension) {
    const model::Model& bg = background();
    meshgen::Run run;
    run.out = size_console();
    run.project = work_dir() + "/sizes";
    write_file(run.project + extension, data, size);
    try {
        meshgen::read_sizes(run, bg);
        meshgen::Generated g;
        meshgen::store_bg(g, bg, run); // with the size check and the copied elements
    } catch (const common::Error&) {
    }
}

} // namespace fuzzing
