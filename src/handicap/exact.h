#pragma once
// Exact decimal numbers for the handicap figures.
//
// Ratings, SLOPEs, indexes and differentials are decimal figures (71.7, 113, 12.3). They are
// stored as binary Singles, but a stored Single means the decimal it was made from: we read it
// as its shortest decimal text (71.7f is 71.7, not 71.69999695) and compute with that decimal
// exactly, so that a formula gives the result its rounding rule says and never a binary artefact.
//
// A figure is held as a whole number of millionths. Every quotient of the rules is formed as an
// exact fraction of 128-bit integers and rounded once, by the rule that the figure asks for.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace handicap {

using Wide = __int128;

// A decimal figure: value = micros / 1,000,000.
struct Fixed {
    int64_t micros = 0;

    static constexpr int64_t kOne = 1'000'000;

    static constexpr Fixed Whole(int64_t n) { return Fixed{n * kOne}; }
    static constexpr Fixed Tenths(int64_t t) { return Fixed{t * (kOne / 10)}; }

    friend constexpr bool operator==(Fixed, Fixed) = default;
    friend constexpr auto operator<=>(Fixed, Fixed) = default;
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Fixed{a.micros + b.micros}; }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Fixed{a.micros - b.micros}; }
    constexpr Fixed operator-() const { return Fixed{-micros}; }
};

// Largest size of a figure that the conversions accept; anything larger is no handicap figure
// (a damaged record) and the step that meets it is skipped.
inline constexpr int64_t kLargestWhole = 1'000'000'000'000; // 10^12

namespace exact_detail {
std::optional<Fixed> FromSingleByText(float v);
int64_t DivTruncateWide(Wide num, Wide den);
int64_t DivHalfEvenWide(Wide num, Wide den);
int64_t DivHalfAwayFromZeroWide(Wide num, Wide den);

// Both fit 62 bits: the quotient and remainder come from one 64-bit division, and nothing overflows.
inline bool Narrow(Wide num, Wide den)
{
    constexpr Wide limit = Wide(1) << 62;
    return num > -limit && num < limit && den > -limit && den < limit;
}
} // namespace exact_detail

// The Single nearest to a number of tenths.
inline float TenthsToSingle(int64_t tenths)
{
    // The double nearest to tenths / 10 rounds to the Single nearest to it: a decimal of tenths
    // is never close enough to the midpoint of two Singles for the double rounding to matter.
    // Below 2^23 in size (where no Single midpoint is a decimal of tenths) tenths x 0.1, which is
    // within a few parts in 10^16 of tenths / 10, is as near as that, by a margin of millions, and
    // rounds to the same Single without a division.
    constexpr int64_t kMultiplyBelow = int64_t(10) << 23;
    if (tenths > -kMultiplyBelow && tenths < kMultiplyBelow)
        return float(double(tenths) * 0.1);
    return float(double(tenths) / 10.0);
}

// A stored Single that is a whole number of tenths below 10^5 in size: those tenths. Every figure the program
// stores, with at most one decimal and six significant digits, is one: the shortest text of the Single nearest to
// it. It is found without writing the text: the nearest whole number of tenths, when the Single nearest to it
// is v. (Whichever way a half would round, no half can pass that test.)
inline bool SingleAsTenths(float v, int64_t &tenths)
{
    if (!(std::fabs(v) < 1e5f))
        return false;
    const double x = double(v) * 10.0; // exact: 24 bits times 10 fit a double
#if defined(__SSE2__) && defined(__x86_64__)
    const int64_t t = _mm_cvtsd_si64(_mm_set_sd(x)); // nearest, in one instruction
#else
    const auto t = int64_t(x < 0 ? x - 0.5 : x + 0.5);
#endif
    tenths = t;
    return TenthsToSingle(t) == v;
}

// The decimal a stored Single stands for, for a caller in a hot loop: true with `out` set to it, or false. (An
// optional the compiler passes through memory, in pieces written and read whole, stalls the loads that follow.)
inline bool ReadSingle(float v, Fixed &out)
{
    int64_t tenths = 0;
    if (SingleAsTenths(v, tenths)) {
        out = Fixed::Tenths(tenths);
        return true;
    }
    const auto f = exact_detail::FromSingleByText(v);
    if (f)
        out = *f;
    return f.has_value();
}
// The decimal a stored Single stands for: its shortest decimal text, exact to the millionth.
// No value for NaN, infinities and sizes of 10^12 or more.
inline std::optional<Fixed> FromSingle(float v)
{
    Fixed f;
    if (ReadSingle(v, f))
        return f;
    return std::nullopt;
}
// The same for a Double (an index held in a variant, a date's day count).
std::optional<Fixed> FromDouble(double v);

// The Single nearest to a decimal figure (the form a figure is stored in).
float ToSingle(Fixed v);

// A whole number of tenths below this in size comes back as itself from its Single (FromSingle of
// TenthsToSingle): every handicap figure stored by the rules is one.
inline constexpr int64_t kExactTenths = 1'000'000;
inline bool ExactTenths(int64_t tenths)
{
    return tenths > -kExactTenths && tenths < kExactTenths;
}

// What FromSingle(TenthsToSingle(tenths)) gives, without the round trip: ExactTenths come back as themselves,
// larger ones are read back from their Single.
inline std::optional<Fixed> TenthsAsStored(int64_t tenths)
{
    if (ExactTenths(tenths))
        return Fixed::Tenths(tenths);
    return FromSingle(TenthsToSingle(tenths));
}

// A figure that is a whole number of tenths below 2^40 in size (every usual handicap figure): its tenths, with
// which the rules can work in 64 bits without rounding. Nothing for any other.
inline std::optional<int64_t> WholeTenths(Fixed f)
{
    constexpr int64_t tenth = Fixed::kOne / 10;
    constexpr int64_t kLargest = int64_t(1) << 40;
    if (f.micros % tenth != 0 || f.micros / tenth <= -kLargest || f.micros / tenth >= kLargest)
        return std::nullopt;
    return f.micros / tenth;
}

// Rounding of the exact fraction num / den (den must not be 0) to a whole number.
// Toward zero:
inline int64_t DivTruncate(Wide num, Wide den)
{
    if (exact_detail::Narrow(num, den))
        return int64_t(num) / int64_t(den);
    return exact_detail::DivTruncateWide(num, den);
}
// Nearest, exact halves to the even neighbour:
inline int64_t DivHalfEven(Wide num, Wide den)
{
    if (!exact_detail::Narrow(num, den))
        return exact_detail::DivHalfEvenWide(num, den);
    int64_t n = int64_t(num);
    int64_t d = int64_t(den);
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const int64_t q = n / d;
    const int64_t r = n % d; // same sign as n
    const int64_t twice = (r < 0 ? -r : r) * 2;
    // Without a branch: which way a quotient rounds is as good as random.
    const int64_t away = int64_t(twice > d) | (int64_t(twice == d) & q);
    return q + (away & 1) * (n < 0 ? -1 : 1);
}
// Nearest, exact halves away from zero:
inline int64_t DivHalfAwayFromZero(Wide num, Wide den)
{
    if (!exact_detail::Narrow(num, den))
        return exact_detail::DivHalfAwayFromZeroWide(num, den);
    int64_t n = int64_t(num);
    int64_t d = int64_t(den);
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const int64_t q = n / d;
    const int64_t r = n % d;
    return q + int64_t((r < 0 ? -r : r) * 2 >= d) * (n < 0 ? -1 : 1);
}

// A whole number inside the 16-bit signed range, or nothing (the overflow failure).
inline std::optional<int16_t> Fit16(int64_t v)
{
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(v);
}

// Rounds a figure to tenths, exact halves away from zero (what formatting with "#0.0" does).
inline int64_t RoundToTenths(Fixed v)
{
    return DivHalfAwayFromZero(v.micros, Fixed::kOne / 10);
}

} // namespace handicap
