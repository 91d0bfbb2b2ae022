#pragma once
// The rules of the Tracking Handicap Index as plain functions: how many of the lowest
// differentials count, the index from them (0.96 of their mean, cut to tenths, never rounded
// up), the caps by sex, the starting values before five rounds, the window of the newest 20
// rounds that have a differential, and the texts the index label shows.

#include "handicap/exact.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace handicap {

// A round without a differential stores this value in place of one.
inline constexpr float kNoDifferentialMarker = 5000.0f;
// A 9-hole golfer with fewer than five rounds has no index: his index holds this marker.
inline constexpr int kNoNineHoleIndex = 3000;
// Rounds needed before an index is computed.
inline constexpr int kRoundsForIndex = 5;
// Index caps (and starting values) of an 18-hole golfer, in tenths.
inline constexpr int kMaleIndexCapTenths = 364;
inline constexpr int kFemaleIndexCapTenths = 404;

// Number of lowest differentials averaged into an index, by the number of eligible ones:
// 0 -> 0, 1-6 -> 1, 7-8 -> 2, 9-10 -> 3, 11-12 -> 4, 13-14 -> 5, 15-16 -> 6, 17 -> 7,
// 18 -> 8, 19 -> 9, 20 and more -> 10.
inline int BestDifferentialCount(int e)
{
    if (e <= 0)
        return 0;
    if (e <= 6)
        return 1;
    if (e <= 16)
        return (e - 3) / 2; // 7-8 -> 2, 9-10 -> 3, ..., 15-16 -> 6
    if (e >= 20)
        return 10;
    return e - 10; // 17 -> 7, 18 -> 8, 19 -> 9
}

// The index from the lowest differentials: their mean times 0.96, cut toward zero to tenths
// (12.39 gives 12.3, -1.344 gives -1.3). The figures must not be empty.
int64_t IndexTenthsFromBest(std::span<const Fixed> best);
// Whether 0.96 of the mean of these differentials is below 400 (the rebuild only stores an
// index for a round when it is).
bool IndexFactorBelow400(std::span<const Fixed> best);

// The 18-hole cap by sex code: 36.4 for men (2), 40.4 for women (3), none for any other code.
inline int64_t CapIndexTenths(int64_t tenths, int sexCode)
{
    if (sexCode == 2 && tenths > kMaleIndexCapTenths)
        return kMaleIndexCapTenths;
    if (sexCode == 3 && tenths > kFemaleIndexCapTenths)
        return kFemaleIndexCapTenths;
    return tenths;
}

// First round of the window of the newest 20 rounds that have a differential (1-based, within
// 1..count): every round without one (kNoDifferentialMarker) widens the window by one.
int IndexWindowStart(std::span<const float> differentialsByDate);

// Index label text: "+ " before a plus index (below 0), " " before any other, then the size
// with one decimal (" 12.3", " 0.0", "+ 1.3").
QString IndexLabelText(int64_t tenths);

// Letter behind a 9-hole index: "J" above 18.2 for a man, above 20.2 for a woman, else "N";
// nothing for any other sex code. The size of the index is compared, its sign ignored.
QString NineHoleIndexLetter(int64_t tenths, int sexCode);

} // namespace handicap
