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

#include <cstdint>
#include <optional>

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

// The decimal a stored Single stands for: its shortest decimal text, exact to the millionth.
// No value for NaN, infinities and sizes of 10^12 or more.
std::optional<Fixed> FromSingle(float v);
// The same for a Double (an index held in a variant, a date's day count).
std::optional<Fixed> FromDouble(double v);

// The Single nearest to a decimal figure (the form a figure is stored in).
float ToSingle(Fixed v);
float TenthsToSingle(int64_t tenths);

// Rounding of the exact fraction num / den (den must not be 0) to a whole number.
int64_t DivTruncate(Wide num, Wide den);         // toward zero
int64_t DivHalfEven(Wide num, Wide den);         // nearest, exact halves to the even neighbour
int64_t DivHalfAwayFromZero(Wide num, Wide den); // nearest, exact halves away from zero

// A whole number inside the 16-bit signed range, or nothing (the overflow failure).
std::optional<int16_t> Fit16(int64_t v);

// Rounds a figure to tenths, exact halves away from zero (what formatting with "#0.0" does).
int64_t RoundToTenths(Fixed v);

} // namespace handicap
