// The threads of the libraries behind the sparse factorisation: CHOLMOD's
// OpenMP loops made serial, so that their waiting threads do not spin against
// the optimised BLAS's own threads, which do the factorisation's dense work.
#include "femsolve.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace femsolve {

namespace {

// The optimised BLAS's threads for the dense blocks of the factor, at most:
// more fight the machine's other work for its cores and gain little.
constexpr int most_blas_threads = 8;
// Flops of the factor a BLAS thread is given: the factor of 60 000 elements
// (0.8 Gflop) is as fast on one thread as on eight, its supernodes too small
// to share, while each thread waits for the next block spinning on a core;
// the million elements' (150 Gflop) takes all eight.
constexpr double flops_a_blas_thread = 1e10;

// The setting function `name` of a library loaded with the program, taking
// one int; nullptr when no loaded library has it (the reference BLAS has no
// threads to set, a CHOLMOD built without OpenMP no loops to make serial).
using Setting = void (*)(int);
Setting setting(const char* name) {
    return reinterpret_cast<Setting>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

// No OpenMP level active from this thread on (max-active-levels 0: every
// parallel region runs on its encountering thread alone); the BLAS's threads
// one for each flops_a_blas_thread of the factor's `flops`, up to the cores
// and most_blas_threads, unless OPENBLAS_NUM_THREADS names their count. The
// count follows from the model alone and fixes how the dense blocks are
// split, so the displacements come out the same from run to run.
void factorisation_threads(double flops) {
    if (Setting serial = setting("omp_set_max_active_levels")) serial(0);
    if (std::getenv("OPENBLAS_NUM_THREADS") != nullptr) return;
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const double wanted = std::clamp(flops / flops_a_blas_thread, 1.0, 1.0 * most_blas_threads);
    if (Setting blas = setting("openblas_set_num_threads"))
        blas(std::min(cores, static_cast<int>(wanted)));
}

} // namespace femsolve
