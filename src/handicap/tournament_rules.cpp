#include "handicap/tournament_rules.h"

#include <cmath>
#include <span>

namespace handicap {

namespace {

// Days since 1 January 1970 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t &y, int &m, int &d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// OLE Automation day 0 is 30 December 1899.
const int64_t kOleEpoch = DaysFromCivil(1899, 12, 30);

// Reductions in tenths; -1 for an empty cell. Row 0 is the band 3.0-3.9, rows 1-20 the half-point bands 4.0-4.4
// to 13.5-13.9, row 21 the band 14.0-100.0. Columns by the number of eligible scores: 2, 3, 4, 5-9, 10-19, 20-29,
// 30-39, 40 and more.
constexpr int kReductionTable[22][8] = {
    {-1, -1, -1, -1, -1, -1, -1, -1},         // 3.0-3.9
    {10, -1, -1, -1, -1, -1, -1, -1},         // 4.0-4.4
    {18, 10, -1, -1, -1, -1, -1, -1},         // 4.5-4.9
    {26, 19, 10, -1, -1, -1, -1, -1},         // 5.0-5.4
    {34, 27, 19, 10, -1, -1, -1, -1},         // 5.5-5.9
    {41, 35, 28, 19, 10, -1, -1, -1},         // 6.0-6.4
    {48, 43, 37, 29, 20, 10, -1, -1},         // 6.5-6.9
    {55, 50, 45, 38, 30, 21, 10, -1},         // 7.0-7.4
    {62, 57, 53, 47, 39, 31, 22, 10},         // 7.5-7.9
    {68, 64, 60, 55, 48, 41, 32, 22},         // 8.0-8.4
    {74, 71, 67, 62, 57, 50, 42, 33},         // 8.5-8.9
    {81, 78, 74, 70, 65, 59, 52, 44},         // 9.0-9.4
    {87, 84, 81, 77, 73, 67, 61, 54},         // 9.5-9.9
    {92, 90, 88, 84, 80, 76, 70, 64},         // 10.0-10.4
    {98, 95, 94, 91, 87, 83, 78, 72},         // 10.5-10.9
    {104, 102, 100, 97, 94, 91, 86, 81},      // 11.0-11.4
    {110, 108, 106, 104, 101, 98, 94, 89},    // 11.5-11.9
    {115, 114, 112, 110, 107, 105, 101, 97},  // 12.0-12.4
    {121, 119, 118, 116, 114, 111, 108, 105}, // 12.5-12.9
    {126, 125, 124, 122, 120, 118, 115, 112}, // 13.0-13.4
    {132, 131, 129, 128, 126, 124, 122, 119}, // 13.5-13.9
    {137, 136, 135, 134, 132, 130, 128, 126}, // 14.0-100.0
};

} // namespace

std::optional<int> TournamentReductionTableTenths(int64_t differenceTenths, int count)
{
    int row = 0;
    if (differenceTenths >= 30 && differenceTenths <= 39)
        row = 0;
    else if (differenceTenths >= 40 && differenceTenths <= 139)
        row = 1 + int((differenceTenths - 40) / 5);
    else if (differenceTenths >= 140 && differenceTenths <= 1000)
        row = 21;
    else
        return std::nullopt;
    int column = 0;
    if (count < 2)
        return std::nullopt;
    if (count <= 4)
        column = count - 2;
    else if (count <= 9)
        column = 3;
    else if (count >= 40)
        column = 7;
    else
        column = count / 10 + 3; // 10-19 -> 4, 20-29 -> 5, 30-39 -> 6
    const int tenths = kReductionTable[row][column];
    if (tenths < 0)
        return std::nullopt;
    return tenths;
}

int64_t RoundDifferenceTenths(Fixed difference)
{
    constexpr Wide tenth = Fixed::kOne / 10;
    if (difference.units > 0)
        return DivHalfAwayFromZero(difference.units, tenth);
    return DivHalfEven(difference.units, tenth);
}

std::optional<int64_t> LookupReducedIndexTenths(Fixed index, int64_t differenceTenths, int count)
{
    auto reduction = TournamentReductionTableTenths(differenceTenths, count);
    if (!reduction)
        return std::nullopt;
    return RoundToTenths(index - Fixed::Tenths(*reduction));
}

std::optional<int64_t> TournamentDifferenceTenths(Fixed index, Fixed lowest, Fixed secondLowest)
{
    if (RoundToTenths(index - secondLowest) < 30)
        return std::nullopt;
    // index - (lowest + second) / 2, rounded to tenths with halves away from zero.
    const Wide twice = 2 * index.units - lowest.units - secondLowest.units;
    return DivHalfAwayFromZero(twice, 2 * (Fixed::kOne / 10));
}

double TwelveMonthWindowStart(double oleDate)
{
    const double whole = std::floor(oleDate);
    if (!std::isfinite(whole) || std::fabs(whole) > 1e8) // no day the calendar arithmetic takes
        return oleDate - 364;
    const int64_t day = int64_t(whole) + kOleEpoch;
    int64_t y;
    int m, d;
    CivilFromDays(day, y, m, d);
    if (m == 2 && d == 29)
        return oleDate - 364;
    // The day after the same date a year earlier, at the same time of day.
    return oleDate - double(day - DaysFromCivil(y - 1, m, d) - 1);
}

namespace {

// The count and the two lowest differentials of the tournament rounds among `rounds` that `counts` takes, the older
// first among equal ones; a differential that is not a number counts as the highest.
template <class Rounds, class Counts>
TournamentHistory::Best LowestTwo(const Rounds &rounds, Counts counts)
{
    TournamentHistory::Best best;
    float low[2] = {INFINITY, INFINITY};
    for (const TournamentRoundView &r : rounds) {
        if (!(r.tournament > 0) || !counts(r))
            continue;
        ++best.count;
        const float v = std::isnan(r.differential) ? INFINITY : r.differential;
        if (v < low[0]) {
            low[1] = low[0];
            low[0] = v;
        } else if (v < low[1]) {
            low[1] = v;
        }
    }
    best.lowest = low[0];
    best.secondLowest = low[1];
    return best;
}

} // namespace

void TournamentHistory::See(double date)
{
    if (date >= latest_)
        latest_ = date;
    else
        ordered_ = false; // also for a date that is not a number
}

TournamentHistory::Best TournamentHistory::Query(double referenceDate)
{
    See(referenceDate);
    if (rounds_.empty())
        return {};
    // Twenty-round rule: when the last (at most) 20 rounds reach back more than 364 days, the tournament rounds
    // among them count, whatever their dates.
    const size_t first = rounds_.size() > 20 ? rounds_.size() - 20 : 0;
    if (referenceDate - rounds_[first].date > 364) {
        const std::span<const TournamentRoundView> last20(rounds_.data() + first, rounds_.size() - first);
        return LowestTwo(last20, [](const TournamentRoundView &) { return true; });
    }
    // Across 29 February a later time of day can start its twelve months earlier than the day before did: a round
    // dropped from them may count again, so from there on, as with dates out of order, the rounds are walked.
    const double start = TwelveMonthWindowStart(referenceDate);
    if (start < latestStart_)
        ordered_ = false;
    const auto inTwelveMonths = [start](const TournamentRoundView &r) { return r.date >= start; };
    if (!ordered_)
        return LowestTwo(rounds_, inTwelveMonths);
    latestStart_ = start;
    while (!twelveMonths_.empty() && twelveMonths_.front().date < start)
        twelveMonths_.pop_front();
    return LowestTwo(twelveMonths_, inTwelveMonths);
}

void TournamentHistory::Add(const TournamentRoundView &round)
{
    See(round.date);
    rounds_.push_back(round);
    if (round.tournament > 0)
        twelveMonths_.push_back(round);
}

} // namespace handicap
