// Decimal digits for "%.Pe" and "%.Pf" by a 64 x 128-bit product.
//
// A double is m * 2^q with m < 2^53. With 10^s = M * 2^t + r, 0 <= r < 2^t,
// M of 128 bits (powers_of_ten.inc), the scaled value y = |v| * 10^s is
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
#include <utility>

namespace model {

namespace {

__extension__ typedef unsigned __int128 u128;

struct Power {
    std::uint64_t high, low;
    int t; // 10^s is at least (high * 2^64 + low) * 2^t, by less than 2^t
};

constexpr int lowest_power = -330;
constexpr Power powers[] = {
#include "powers_of_ten.inc"
};
constexpr int highest_power = lowest_power + static_cast<int>(sizeof powers / sizeof powers[0]) - 1;

// |v| * 10^s rounded to the nearest integer, in n; false when uncertain or
// beyond 2^60. |v| is normal.
bool scaled(double v, int s, std::uint64_t& n) {
    if (s < lowest_power || s > highest_power) return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = static_cast<int>((bits >> 52) & 0x7ff) - 1075;
    const Power& p = powers[s - lowest_power];
    // W = m * M = hi * 2^64 + lo, below 2^181.
    const u128 a = static_cast<u128>(m) * p.low;
    const u128 hi = static_cast<u128>(m) * p.high + (a >> 64);
    const std::uint64_t lo = static_cast<std::uint64_t>(a);
    const int shift = -(q + p.t);
    if (shift >= 183) { // y < 2^-2 with room for the error: rounds to 0
        n = 0;
        return true;
    }
    if (shift < 65) return false; // y beyond 2^116
    const int k = shift - 64;     // 1 .. 118: bits of hi below the point
    const u128 whole = k >= 128 ? 0 : hi >> k;
    if (whole >= (u128{1} << 60)) return false;
    const u128 fraction_high = hi & ((u128{1} << k) - 1); // the fraction is fraction_high * 2^64 + lo
    const u128 half_high = u128{1} << (k - 1);            // half is half_high * 2^64
    if (fraction_high > half_high || (fraction_high == half_high && lo > 0)) {
        n = static_cast<std::uint64_t>(whole) + 1; // above half: up
        return true;
    }
    // Below half when fraction + m <= half, i.e. fraction <= (half_high - 1) * 2^64 + 2^64 - m.
    if (fraction_high < half_high - 1 ||
        (fraction_high == half_high - 1 && lo <= ~std::uint64_t{0} - m + 1)) {
        n = static_cast<std::uint64_t>(whole);
        return true;
    }
    return false;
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

// The Count lowest decimal digits of n, with leading zeros, two at a time.
template <int Count> char* put_digits(char* out, std::uint64_t n) {
    int k = Count;
    while (k >= 2) {
        const std::uint64_t two = n % 100;
        n /= 100;
        k -= 2;
        std::memcpy(out + k, &pairs[2 * two], 2);
    }
    if (k == 1) out[0] = static_cast<char>('0' + n % 10);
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

// scientific_digits for a precision known when the program is compiled, so
// that the divisions by powers of ten become multiplications.
template <int Precision> char* scientific(char* out, double v, int b) {
    constexpr std::uint64_t low = ten_to(Precision), high = low * 10;
    // |v| lies in [2^b, 2^(b+1)), so floor(log10 |v|) is e or e + 1, with
    // e = floor(b log10 2) (78913 / 2^18 is log10 2 to well within the
    // distance of b log10 2 from an integer for |b| <= 1023).
    int e = (b * 78913) >> 18;
    std::uint64_t n = 0;
    // e is never above floor(log10 |v|), so the digits never fall short of
    // low; one below, they reach high or more, and e moves up once.
    if (!scaled(v, Precision - e, n) || n < low) return nullptr;
    if (n > high) {
        ++e;
        if (!scaled(v, Precision - e, n) || n < low || n > high) return nullptr;
    }
    // n == high: the digits rounded up to the next power of ten (from either
    // side of it, the same output).
    if (n == high) {
        n = low;
        ++e;
    }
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
template <int Precision> char* fixed(char* out, double v) {
    std::uint64_t n = 0;
    if (v != 0 && !scaled(v, Precision, n)) return nullptr;
    // printf keeps the sign of a negative value that rounds to zero.
    if (std::signbit(v)) *out++ = '-';
    constexpr std::uint64_t scale = ten_to(Precision);
    std::uint64_t whole = n / scale;
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (count > 0) *out++ = digits[--count];
    if constexpr (Precision > 0) {
        *out++ = '.';
        out = put_digits<Precision>(out, n % scale);
    }
    return out;
}

template <int... P>
char* scientific_by_precision(char* out, double v, int b, int precision,
                              std::integer_sequence<int, P...>) {
    char* end = nullptr;
    ((precision == P ? (end = scientific<P>(out, v, b), true) : false) || ...);
    return end;
}

template <int... P>
char* fixed_by_precision(char* out, double v, int precision, std::integer_sequence<int, P...>) {
    char* end = nullptr;
    ((precision == P ? (end = fixed<P>(out, v), true) : false) || ...);
    return end;
}

constexpr auto precisions = std::make_integer_sequence<int, 18>{}; // 0 .. 17

} // namespace

char* scientific_digits(char* out, double v, int precision) {
    const int b = binary_exponent(v);
    if (precision < 0 || precision > 17 || b == -1023 || b == 1024) return nullptr; // 0, subnormal, inf, NaN
    return scientific_by_precision(out, v, b, precision, precisions);
}

char* fixed_digits(char* out, double v, int precision) {
    const int b = binary_exponent(v);
    if (precision < 0 || precision > 17 || b == 1024) return nullptr; // inf, NaN
    if (v != 0 && b == -1023) return nullptr;                          // subnormal
    return fixed_by_precision(out, v, precision, precisions);
}

} // namespace model
