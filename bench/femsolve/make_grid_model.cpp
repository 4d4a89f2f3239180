// Writes a structured rectangle model for whole-run benchmarks:
// make_grid_model <nx> <ny> <file> [shuffle-seed].
#include "common/error.hpp"
#include "common/files.hpp"
#include "model/write.hpp"
#include "support/grid_model.hpp"

#include <cstdio>
#include <cstdlib>

// Turns the command line into a rectangle model in memory, then writes it to the named file, head
// before body; too few arguments or a caught file error print a message and return 1.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::printf("usage: make_grid_model nx ny file [seed]\n");
        return 1;
    }
    int nx = std::atoi(argv[1]), ny = std::atoi(argv[2]);
    unsigned seed = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 0;
    // 4.0 makes the division floating: 62 by 79 gives 3.139, not 3.
    model::Model m = testing_support::grid_model(nx, ny, 4.0 * nx / ny, 4.0, -1.0, seed);
    try {
        std::FILE* f = common::open_or_fail(argv[3], "w");
        model::write_mesh_head(f, m.title, 0.0, 0.0);
        model::write_mesh_body(f, m);
        common::close_written(f, argv[3]);
    } catch (const common::Error& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
    return 0;
}
