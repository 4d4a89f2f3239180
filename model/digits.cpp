// Decimal digits for "%.Pe" and "%.Pf" by a 64 x 64-bit product.
//
// A double is m * 2^q with m < 2^53. With 10^s = M * 2^t + r, 0 <= r < 2^t,
// M of 64 bits (powers_of_ten.inc), the scaled value y = |v| * 10^s is
// exactly X * 2^-shift with shift = -(q + t) and X in [W, W + m), W = m * M.
// printf rounds y to the nearest integer, ties to even. Where the interval
// [W, W + m) lies wholly on one side of the half-way point, that integer is
// known; otherwise (an exact tie among such cases) the value is refused.
#include "digits.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace model {

namespace {

__extension__ typedef unsigned __int128 u128;

struct Power {
    std::uint64_t m;
    int t; // 10^s is at least m * 2^t, by less than 2^t
};

constexpr int lowest_power = -330;
constexpr Power powers[] = {
#include "powers_of_ten.inc"
};
constexpr int highest_power = lowest_power + static_cast<int>(sizeof powers / sizeof powers[0]) - 1;

// |v| * 10^s rounded to the nearest integer, in n; false when uncertain or
// beyond 2^60. |v| is normal.
//
// With 10^s = M * 2^t + r, 0 <= r < 2^t, y lies in [W, W + m) * 2^-shift
// with W = m * M, below 2^117, and shift = -(q + t). The interval is at most
// 2^-40 of a unit wide where the digits are short, so the rounding is nearly
// always certain.
// Inlined into each conversion: a call costs as much as its usual path.
[[gnu::always_inline]] inline bool scaled(double v, int s, std::uint64_t& n) {
    if (s < lowest_power || s > highest_power) return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = static_cast<int>((bits >> 52) & 0x7ff) - 1075;
    const Power& p = powers[s - lowest_power];
    const u128 w = static_cast<u128>(m) * p.m;
    const int shift = -(q + p.t);
    if (shift >= 119) { // y < (2^117 + 2^53) * 2^-119 < 1/2: rounds to 0
        n = 0;
        return true;
    }
    // Below 55 bits of fraction the interval could reach past the next half.
    if (shift < 55) return false;
    if (shift > 64) {
        // The usual case, few digits: the point lies in the high word, so
        // the fraction is fraction_high * 2^64 + lo and half is half_high * 2^64.
        const std::uint64_t hi = static_cast<std::uint64_t>(w >> 64);
        const std::uint64_t lo = static_cast<std::uint64_t>(w);
        const int k = shift - 64; // 1 .. 54: bits of hi below the point
        const std::uint64_t whole = hi >> k; // below 2^53
        const std::uint64_t fraction_high = hi & ((std::uint64_t{1} << k) - 1);
        const std::uint64_t half_high = std::uint64_t{1} << (k - 1);
        if (fraction_high > half_high || (fraction_high == half_high && lo > 0)) {
            n = whole + 1;
            return true;
        }
        // fraction + m <= half; lo + m stays below 2^65.
        if (fraction_high + 1 < half_high ||
            (fraction_high + 1 == half_high && lo <= ~std::uint64_t{0} - m + 1)) {
            n = whole;
            return true;
        }
        return false;
    }
    const u128 whole = w >> shift;
    if (whole >= (u128{1} << 60)) return false;
    const u128 fraction = w & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    if (fraction > half) { // the whole interval above half: up
        n = static_cast<std::uint64_t>(whole) + 1;
        return true;
    }
    if (fraction + m <= half) { // the whole interval below half: down
        n = static_cast<std::uint64_t>(whole);
        return true;
    }
    return false;
}

// The doubles nearest the powers' 64 bits: 10^s to within 2^-52 relative,
// a first guess of the decimal exponent of a value.
const auto near_powers = [] {
    std::array<double, highest_power - lowest_power + 1> a{};
    for (std::size_t k = 0; k < a.size(); ++k)
        a[k] = std::ldexp(static_cast<double>(powers[k].m), powers[k].t);
    return a;
}();

// |v| * 10^s rounded to the nearest integer, as scaled, but first by one
// multiplication of doubles: the nearest double of 10^s and the product are
// each within 2^-53 relative, so the product is within 2^-52 y of y; when
// its fraction lies farther than that (with room to spare) from one half,
// the rounding is that of y. Otherwise, or beyond 2^52, as scaled.
[[gnu::always_inline]] inline bool rounded(double v, int s, std::uint64_t& n) {
    // Powers below 1e-300 would be near subnormal doubles, less precise.
    if (s >= -300 && s <= highest_power) {
        const double y = std::fabs(v) * near_powers[s - lowest_power];
        if (y < 0x1p52) {
            const auto whole = static_cast<std::uint64_t>(y);
            const double fraction = y - static_cast<double>(whole); // exact below 2^52
            const double margin = y * 0x1p-50;
            if (fraction > 0.5 + margin) {
                n = whole + 1;
                return true;
            }
            if (fraction < 0.5 - margin) {
                n = whole;
                return true;
            }
        }
    }
    return scaled(v, s, n);
}

// "00" .. "99".
constexpr auto pairs = [] {
    std::array<char, 200> t{};
    for (int k = 0; k < 100; ++k) {
        t[2 * k] = static_cast<char>('0' + k / 10);
        t[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return t;
}();

// The Count lowest decimal digits of n (below 10^Count), with leading
// zeros, two at a time; in 32 bits where they fit, whose divisions by
// constants are shorter.
template <int Count> char* put_digits(char* out, std::uint64_t n) {
    using Word = std::conditional_t<(Count <= 9), std::uint32_t, std::uint64_t>;
    Word w = static_cast<Word>(n);
    int k = Count;
    while (k >= 2) {
        const Word two = w % 100;
        w /= 100;
        k -= 2;
        std::memcpy(out + k, &pairs[2 * two], 2);
    }
    if (k == 1) out[0] = static_cast<char>('0' + w % 10);
    return out + Count;
}

// The unbiased binary exponent of a double, -1023 for zeros and subnormals.
int binary_exponent(double v) {
    return static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7ff) - 1023;
}

constexpr std::uint64_t ten_to(int p) {
    std::uint64_t t = 1;
    while (p-- > 0) t *= 10;
    return t;
}

// The exponent of "%e": two or three digits after its sign.
char* put_exponent(char* out, int e) {
    *out++ = 'e';
    *out++ = e < 0 ? '-' : '+';
    const int magnitude = e < 0 ? -e : e;
    if (magnitude >= 100) {
        *out++ = static_cast<char>('0' + magnitude / 100);
        std::memcpy(out, &pairs[2 * (magnitude % 100)], 2);
        return out + 2;
    }
    std::memcpy(out, &pairs[2 * magnitude], 2);
    return out + 2;
}

} // namespace

char* pad_field(char* out, int width, int length) {
    if (width <= length) return out;
    // A short field's spaces as one block of constant size (the digits
    // then overwrite its end).
    if (width <= 32) std::memset(out, ' ', 32);
    else std::memset(out, ' ', static_cast<std::size_t>(width - length));
    return out + (width - length);
}

namespace {

// scientific_digits for a precision known when the program is compiled, so
// that the divisions by powers of ten become multiplications.
template <int Precision> char* scientific(char* out, double v, int b, int width) {
    constexpr std::uint64_t low = ten_to(Precision), high = low * 10;
    // |v| lies in [2^b, 2^(b+1)), so floor(log10 |v|) is e or e + 1, with
    // e = floor(b log10 2) (78913 / 2^18 is log10 2 to well within the
    // distance of b log10 2 from an integer for |b| <= 1023).
    int e = (b * 78913) >> 18;
    // The guess e + 1 when |v| reaches the double nearest 10^(e+1). Where
    // that double lies below 10^(e+1) and |v| between them, the digits fall
    // short of low and the value is refused; where it lies above, they
    // reach high or more and e moves up once.
    e += std::fabs(v) >= near_powers[e + 1 - lowest_power];
    std::uint64_t n = 0;
    if (!rounded(v, Precision - e, n) || n < low) return nullptr;
    if (n > high) {
        ++e;
        if (!rounded(v, Precision - e, n) || n < low || n > high) return nullptr;
    }
    // n == high: the digits rounded up to the next power of ten (from either
    // side of it, the same output).
    if (n == high) {
        n = low;
        ++e;
    }
    const bool long_exponent = e >= 100 || e <= -100;
    out = pad_field(out, width,
                    std::signbit(v) + 1 + (Precision > 0 ? 1 + Precision : 0) + 4 + long_exponent);
    // The sign without a branch: signs of results follow no pattern.
    *out = '-';
    out += std::signbit(v);
    *out++ = static_cast<char>('0' + n / low);
    if constexpr (Precision > 0) {
        *out++ = '.';
        out = put_digits<Precision>(out, n % low);
    }
    return put_exponent(out, e);
}

// fixed_digits for a precision known when the program is compiled.
template <int Precision> char* fixed(char* out, double v, int width) {
    std::uint64_t n = 0;
    if (v != 0 && !rounded(v, Precision, n)) return nullptr;
    constexpr std::uint64_t scale = ten_to(Precision);
    std::uint64_t whole = n / scale;
    int count = 1;
    for (std::uint64_t w = whole; w >= 10; w /= 10) ++count;
    // printf keeps the sign of a negative value that rounds to zero.
    const bool negative = std::signbit(v);
    out = pad_field(out, width, negative + count + (Precision > 0 ? 1 + Precision : 0));
    if (negative) *out++ = '-';
    for (int k = count - 1; k >= 0; --k) {
        out[k] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    out += count;
    if constexpr (Precision > 0) {
        *out++ = '.';
        out = put_digits<Precision>(out, n % scale);
    }
    return out;
}

// The conversions for each precision 0 .. 17, chosen by one indexed call.
template <int... P>
constexpr auto scientific_table(std::integer_sequence<int, P...>) {
    return std::array<char* (*)(char*, double, int, int), sizeof...(P)>{&scientific<P>...};
}

template <int... P> constexpr auto fixed_table(std::integer_sequence<int, P...>) {
    return std::array<char* (*)(char*, double, int), sizeof...(P)>{&fixed<P>...};
}

constexpr auto scientific_by_precision = scientific_table(std::make_integer_sequence<int, 18>{});
constexpr auto fixed_by_precision = fixed_table(std::make_integer_sequence<int, 18>{});

} // namespace

char* scientific_digits(char* out, double v, int precision, int width) {
    const int b = binary_exponent(v);
    if (precision < 0 || precision > 17 || b == -1023 || b == 1024) return nullptr; // 0, subnormal, inf, NaN
    return scientific_by_precision[static_cast<std::size_t>(precision)](out, v, b, width);
}

char* fixed_digits(char* out, double v, int precision, int width) {
    const int b = binary_exponent(v);
    if (precision < 0 || precision > 17 || b == 1024) return nullptr; // inf, NaN
    if (v != 0 && b == -1023) return nullptr;                          // subnormal
    return fixed_by_precision[static_cast<std::size_t>(precision)](out, v, width);
}

} // namespace model
