// The screen of every patch of trial start nodes, on several cores.
#include "femsolve.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace femsolve {

namespace {

constexpr int patches_a_take = 4;    // patches a thread takes at a time
constexpr int patches_a_thread = 64; // the least patches worth a thread of their own
constexpr int most_threads = 8;

} // namespace

void doomed_patches(Screen& sc, int nn, const int* first, const int* list, const int* members,
                    const int* members_first, const int* which, int count, int best,
                    const std::uint64_t* tighter, std::uint64_t* doomed) {
    std::atomic<int> next{0};
    // Patches taken in turn, screened with the work tables of the thread.
    auto screen = [&](Screen& tables) {
        for (int k0; (k0 = next.fetch_add(patches_a_take)) < count;)
            for (int k = k0; k < std::min(count, k0 + patches_a_take); ++k) {
                const int c = which[k], from = members_first[c];
                doomed[c] = doomed_starts(tables, members + from, members_first[c + 1] - from, best,
                                          tighter[c]);
            }
    };
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int helpers = std::min({cores, most_threads, count / patches_a_thread + 1}) - 1;
    std::vector<std::thread> threads;
    for (int h = 0; h < helpers; ++h) try {
            // A helper without memory for its tables leaves its patches to the others.
            threads.emplace_back([&] {
                Screen own;
                try {
                    size_screen(own, nn, first, list);
                } catch (const common::Error&) {
                    return;
                }
                screen(own);
            });
        } catch (const std::system_error&) {
            break; // the patches are screened by the threads there are
        }
    screen(sc);
    for (std::thread& t : threads) t.join();
}

} // namespace femsolve
