// The instruction sets that the band kernels (elimination, band product) are
// compiled for, and the one they run with on this processor. Every variant
// makes the same operations in the same order, with separate multiplies and
// adds, so that all of them give the same results bit for bit.
#pragma once

#include <string_view>

// A kernel variant compiled for an instruction set beyond the portable one;
// on other processor families every variant is the portable code.
#if defined(__x86_64__) || defined(__i386__)
#define FEMSOLVE_TARGET(isa) __attribute__((target(isa)))
#else
#define FEMSOLVE_TARGET(isa)
#endif
// A step of a kernel, compiled within each variant that calls it.
#define FEMSOLVE_INLINE __attribute__((always_inline)) inline

namespace femsolve {

enum class Isa { baseline, avx2, avx512 }; // portable x86-64; AVX2; AVX-512F

// Whether this processor (and its operating system) runs the variant.
bool isa_supported(Isa isa);

// The variant in use: the one named by the environment variable
// FEMSOLVE_KERNELS (baseline, avx2 or avx512), read at the first call, when
// the processor runs it; otherwise the widest the processor runs.
Isa kernel_isa();

// Makes `isa` the variant in use when the processor runs it (tests run the
// kernels with every variant); returns whether it did.
bool use_isa(Isa isa);

std::string_view isa_name(Isa isa);

} // namespace femsolve
