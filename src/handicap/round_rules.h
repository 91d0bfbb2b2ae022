#pragma once
// The handicap rules of one round, as plain functions of plain values: course handicap,
// holes-played gate, Equitable Stroke Control maximum and excess, adjusted gross score,
// handicap differential and net score. They read no global and write nothing; the score card
// and the round history rebuild feed them and store what they give.

#include "handicap/exact.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace handicap {

// The golfer's type: he plays 18-hole rounds or 9-hole rounds.
enum class HolesType { Eighteen, Nine };

// Course handicap: index x SLOPE / 113, rounded to the nearest whole number with exact halves
// away from zero (12.5 at 113 gives 13, -12.5 gives -13). A SLOPE of 0 gives 0. Nothing when the
// result leaves the 16-bit range (or a figure cannot be read).
std::optional<int16_t> CourseHandicap(Fixed index, Fixed slope);
std::optional<int16_t> CourseHandicap(float index, float slope);

// Enough holes played for ESC, adjusted score, differential and net: all 18 for an 18-hole
// golfer, 9 for a 9-hole golfer.
bool HolesGatePassed(HolesType type, int holesPlayed);

// The Equitable Stroke Control limit chosen by course handicap. Under the par + 2 rule (the
// lowest course handicaps) no hole counts more than two strokes over its par and `max` is 2,
// compared with the score relative to par; otherwise `max` is the most strokes a hole counts.
struct EscLimit {
    bool parPlusTwo = false;
    int max = 0;
    friend bool operator==(const EscLimit &, const EscLimit &) = default;
};
// escOption 1 is the only option the program knows (the par + 2 rule for the lowest course
// handicaps); any other value is read as 1.
inline EscLimit EscMaximum(HolesType type, int c, int /*escOption*/ = 1)
{
    // The 9-hole brackets are the 18-hole ones halved; the per-hole maxima are the same.
    const int step = type == HolesType::Eighteen ? 10 : 5;
    if (c < step)
        return {true, 2};
    if (c < 2 * step)
        return {false, 7};
    if (c < 3 * step)
        return {false, 8};
    if (c < 4 * step)
        return {false, 9};
    return {false, 10};
}

// Strokes that ESC removes. Under the par + 2 rule the scores relative to par count, otherwise
// the strokes; holes not played hold 0 in both and never add.
int EscExcess(const EscLimit &limit, std::span<const int16_t> strokes, std::span<const int16_t> scoreToPar);

inline int AdjustedGross(int gross, int excess)
{
    return gross - excess;
}

// Handicap differential in tenths: (A - rating) x 113 / SLOPE, rounded to tenths with exact
// halves to the even tenth (78 / 71.5 / 130 gives 5.6, 91 / 71.5 / 130 gives 17.0). Nothing for
// a SLOPE of 0 or a result outside the 16-bit range of tenths.
std::optional<int16_t> DifferentialTenths(int adjustedGross, Fixed rating, Fixed slope);
std::optional<int16_t> DifferentialTenths(int adjustedGross, float rating, float slope);

// The score card's 18-hole form: the rating prorated to the holes played and the result scaled
// back to 18 holes, ((A - R x H / 18) x 113 / S x 18) / H. With all 18 holes played it equals
// DifferentialTenths. Nothing also when no hole was played.
std::optional<int16_t> ProratedDifferentialTenths(int adjustedGross, Fixed rating, Fixed slope, int holesPlayed);

// Net score: the gross less the course handicap; a plus handicap (negative) adds its strokes.
// The sign is that of the course handicap itself, whatever the current index is.
inline int NetScore(int gross, int courseHandicap)
{
    return gross - courseHandicap;
}

// A figure in tenths as "#0.0" shows it: one decimal, at least one digit before the point,
// a minus sign when negative ("11.9", "0.4", "-0.5").
QString FormatTenths(int64_t tenths);

// All figures of one round at once, as the card and the rebuild compute them.
struct RoundFiguresInput {
    HolesType type = HolesType::Eighteen;
    int escOption = 1;
    int courseHandicap = 0;
    std::span<const int16_t> strokes;    // per hole; holes not played 0
    std::span<const int16_t> scoreToPar; // per hole; holes not played 0
    int gross = 0;
    std::optional<Fixed> rating; // nothing when a stored figure cannot be read: no differential
    std::optional<Fixed> slope;
    int prorateHoles = 0; // above 0: the 18-hole card's prorated form with these holes played
};
struct RoundFigures {
    EscLimit limit;
    int excess = 0;
    int adjustedGross = 0;
    std::optional<int16_t> differentialTenths; // nothing when the division fails
};
RoundFigures ComputeRoundFigures(const RoundFiguresInput &in);

} // namespace handicap
