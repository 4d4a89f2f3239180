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
inline const meshgen::Mesh& background() {
    static const meshgen::Mesh bg = [] {
        std::string dir = work_dir();
        std::string dat = read_file(std::string(PLANEFEM_TEST_DATA) + "/meshgen/patch/plate.dat");
        write_file(dir + "/bg.dat", dat.data(), dat.size());
        meshgen::Mesh m;
        m.out = size_console();
        meshgen::read_background(m, dir + "/bg");
        return m;
    }();
    return bg;
}

inline void read_size_file(const std::uint8_t* data, std::size_t size, const char* extension) {
    const meshgen::Mesh& bg = background();
    std::string project = work_dir() + "/sizes";
    write_file(project + extension, data, size);
    meshgen::Mesh m;
    m.out = size_console();
    m.nn = bg.nn;
    m.ne = bg.ne;
    m.nb = bg.nb;
    m.iln = bg.iln;
    m.cord = bg.cord;
    m.nod = bg.nod;
    m.nco = bg.nco;
    m.nc = bg.nc;
    m.aload = bg.aload;
    try {
        meshgen::read_sizes(m, project);
        meshgen::store_bg(m); // with the size check and the copied elements
    } catch (const common::Error&) {
    }
}

} // namespace fuzzing
