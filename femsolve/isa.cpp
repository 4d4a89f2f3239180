// The choice of the band kernels' variant for the processor.
#include "isa.hpp"

#include <cstdlib>

namespace femsolve {

namespace {

// Ordered from narrowest to widest, because widest_supported keeps the last entry that the
// processor runs.
constexpr Isa every_isa[] = {Isa::baseline, Isa::avx2, Isa::avx512};

Isa widest_supported() {
    Isa widest = Isa::baseline;
    for (Isa isa : every_isa)
        if (isa_supported(isa)) widest = isa;
    return widest;
}

// The variant asked by FEMSOLVE_KERNELS when it is known and runs here.
Isa first_choice() {
    const char* asked = std::getenv("FEMSOLVE_KERNELS");
    // A name that is unknown, or known but not supported here, falls through without a message:
    // avx512 asked on an AVX2-only processor gives avx2.
    if (asked != nullptr)
        for (Isa isa : every_isa)
            if (isa_name(isa) == asked && isa_supported(isa)) return isa;
    return widest_supported();
}

// The static is initialised once, at the first call, even when that call comes from use_isa.
// Returning a reference lets use_isa replace the choice for every later kernel_isa.
Isa& in_use() {
    static Isa isa = first_choice();
    return isa;
}

} // namespace

#if defined(__x86_64__) || defined(__i386__)
bool isa_supported(Isa isa) {
    __builtin_cpu_init();
    switch (isa) {
    case Isa::baseline:
        return true;
    case Isa::avx2:
        return __builtin_cpu_supports("avx2");
    case Isa::avx512:
        return __builtin_cpu_supports("avx512f");
    }
    return false;
}
#else
bool isa_supported(Isa isa) {
    return isa == Isa::baseline;
}
#endif

Isa kernel_isa() {
    return in_use();
}

bool use_isa(Isa isa) {
    // A refused variant leaves the one in use unchanged.
    if (!isa_supported(isa)) return false;
    in_use() = isa;
    return true;
}

std::string_view isa_name(Isa isa) {
    switch (isa) {
    case Isa::baseline:
        return "baseline";
    case Isa::avx2:
        return "avx2";
    case Isa::avx512:
        return "avx512";
    }
    return "";
}

} // namespace femsolve
