#pragma once
// Exact decimal numbers for the handicap figures.
//
// Ratings, SLOPEs, indexes and differentials are decimal figures (71.7, 113, 12.3). They are
// stored as binary Singles, but a stored Single means the decimal it was made from: we read it
// as its shortest decimal text (71.7f is 71.7, not 71.69999695; 1.2499999f is 1.2499999) and
// compute with that decimal exactly, so that a formula gives the result its rounding rule says
// and never a binary artefact.
//
// A figure is held as a whole number of units of 10^-15 in 128 bits. The shortest text of a
// Single has at most nine significant digits, so every Single from 10^-6 to 10^12 in size is
// held exactly. Every quotient of the rules is formed as an exact fraction of 128-bit integers
// and rounded once, by the rule that the figure asks for.

#include <cstdint>
#include <optional>

namespace handicap {

using Wide = __int128;

// A decimal figure: value = units / kOne.
struct Fixed {
    Wide units = 0;

    static constexpr Wide kOne = 1'000'000'000'000'000; // 10^15
    static constexpr int kPlaces = 15;                  // decimal places a figure holds

    static constexpr Fixed Whole(int64_t n) { return Fixed{n * kOne}; }
    static constexpr Fixed Tenths(int64_t t) { return Fixed{t * (kOne / 10)}; }
    // digits x 10^-places (places from 0 to kPlaces): Decimal(12499999, 7) is 1.2499999.
    static constexpr Fixed Decimal(int64_t digits, int places)
    {
        Wide scale = 1;
        for (int i = places; i < kPlaces; ++i)
            scale *= 10;
        return Fixed{digits * scale};
    }

    friend constexpr bool operator==(Fixed, Fixed) = default;
    friend constexpr auto operator<=>(Fixed, Fixed) = default;
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Fixed{a.units + b.units}; }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Fixed{a.units - b.units}; }
    constexpr Fixed operator-() const { return Fixed{-units}; }
};

// Size from which a figure is no handicap figure (a damaged record): the conversions give nothing for it, and the
// step that meets it is skipped.
inline constexpr int64_t kLargestWhole = 1'000'000'000'000; // 10^12

// The decimal a stored Single stands for: its shortest decimal text. Nothing for NaN, infinities, sizes of 10^12
// or more, and a text with more decimal places than a figure holds (a tiny damaged figure such as 1.5e-20).
std::optional<Fixed> FromSingle(float v);
// The same for a Double (an index held in a variant, a typed text's value), its shortest text rounded to the
// places a figure holds, exact halves to even.
std::optional<Fixed> FromDouble(double v);

// The Single nearest to a decimal figure (the form a figure is stored in).
float ToSingle(Fixed v);
// The Single nearest to a number of tenths.
float TenthsToSingle(int64_t tenths);

// Rounding of the exact fraction num / den (den must not be 0) to a whole number, held to the 64-bit range.
// Toward zero:
int64_t DivTruncate(Wide num, Wide den);
// Nearest, exact halves to the even neighbour:
int64_t DivHalfEven(Wide num, Wide den);
// Nearest, exact halves away from zero:
int64_t DivHalfAwayFromZero(Wide num, Wide den);

// A whole number inside the 16-bit signed range, or nothing (the overflow failure).
std::optional<int16_t> Fit16(int64_t v);

// Rounds a figure to tenths, exact halves away from zero (what formatting with "#0.0" does).
int64_t RoundToTenths(Fixed v);

} // namespace handicap
