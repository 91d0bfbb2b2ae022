#include "handicap/tournament_rules.h"

#include <cmath>
#include <utility>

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

} // namespace

std::optional<int> TournamentReductionTableTenths(int64_t differenceTenths, int count)
{
    const int tenths = tournament_detail::ReductionTableTenths(differenceTenths, count);
    if (tenths == tournament_detail::kNoReduction)
        return std::nullopt;
    return tenths;
}

int64_t RoundDifferenceTenths(Fixed difference)
{
    constexpr int64_t tenth = Fixed::kOne / 10;
    if (difference.micros > 0)
        return DivHalfAwayFromZero(difference.micros, tenth);
    return DivHalfEven(difference.micros, tenth);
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
    const Wide twice = Wide(2) * index.micros - Wide(lowest.micros) - Wide(secondLowest.micros);
    return DivHalfAwayFromZero(twice, Wide(2) * (Fixed::kOne / 10));
}

std::optional<int64_t> TournamentReducedIndexTenths(Fixed index, Fixed lowest, Fixed secondLowest, int count,
                                                    int64_t *differenceTenths)
{
    if (count < 2)
        return std::nullopt;
    const auto i = WholeTenths(index), low = WholeTenths(lowest), second = WholeTenths(secondLowest);
    if (i && low && second)
        return TournamentReducedIndexFromTenths(*i, *low, *second, count, differenceTenths);
    const auto diff = TournamentDifferenceTenths(index, lowest, secondLowest);
    if (!diff)
        return std::nullopt;
    const int64_t looked = RoundDifferenceTenths(Fixed::Tenths(*diff));
    if (differenceTenths)
        *differenceTenths = looked;
    return LookupReducedIndexTenths(index, looked, count);
}

namespace {

// Whole days from a day (its OLE day count) back to the first day of its twelve months, less one.
int64_t TwelveMonthWindowDays(int64_t whole)
{
    const int64_t day = whole + kOleEpoch;
    int64_t y;
    int m, d;
    CivilFromDays(day, y, m, d);
    if (m == 2 && d == 29)
        return 364;
    return day - DaysFromCivil(y - 1, m, d) - 1;
}

// The whole days around `whole` (not 29 February) whose twelve months are as many days as its own: from
// 1 March of a year to 28 February of the next, they all reach back over the same 29 February or over none.
// 29 February is a stretch of its own.
std::pair<int64_t, int64_t> SameWindowDays(int64_t whole)
{
    int64_t y;
    int m, d;
    CivilFromDays(whole + kOleEpoch, y, m, d);
    if (m == 2 && d == 29)
        return {whole, whole};
    const int64_t march = m >= 3 ? y : y - 1;
    return {DaysFromCivil(march, 3, 1) - kOleEpoch, DaysFromCivil(march + 1, 2, 28) - kOleEpoch};
}

// A day count the calendar arithmetic takes.
bool CalendarDay(double whole)
{
    return std::isfinite(whole) && std::fabs(whole) <= 1e8;
}

} // namespace

double TwelveMonthWindowStart(double oleDate)
{
    const double whole = std::floor(oleDate);
    if (!CalendarDay(whole))
        return oleDate - 364;
    return oleDate - double(TwelveMonthWindowDays(int64_t(whole)));
}

std::vector<float> EligibleTournamentDifferentials(std::span<const TournamentRoundView> rounds, int reference, int last)
{
    std::vector<float> out;
    if (reference < 0 || size_t(reference) >= rounds.size() || last >= int(rounds.size()))
        return out;
    const double refDate = rounds[size_t(reference)].date;
    const double start = TwelveMonthWindowStart(refDate);
    for (int i = last; i >= 0; --i) {
        const auto &r = rounds[size_t(i)];
        if (r.tournament > 0 && r.date >= start)
            out.push_back(r.differential);
    }
    // Twenty-round rule: when the last (at most) 20 rounds considered reach back more than 364
    // days, the tournament rounds among them are eligible instead, whatever their dates.
    const int first = last + 1 > 20 ? last - 19 : 0;
    if (!rounds.empty() && refDate - rounds[size_t(first)].date > 364) {
        out.clear();
        for (int i = last; i >= first; --i)
            if (rounds[size_t(i)].tournament > 0)
                out.push_back(rounds[size_t(i)].differential);
    }
    return out;
}

double TournamentHistory::NewWindowStart(double referenceDate)
{
    const double whole = std::floor(referenceDate);
    if (!CalendarDay(whole))
        return referenceDate - 364;
    if (!(whole >= windowFrom_ && whole <= windowTo_)) {
        windowDays_ = TwelveMonthWindowDays(int64_t(whole));
        const auto [from, to] = SameWindowDays(int64_t(whole));
        windowFrom_ = double(from);
        windowTo_ = double(to);
    }
    return referenceDate - double(windowDays_);
}

void TournamentHistory::Window::Pop()
{
    if (front_.empty()) {
        // The back stack turned over: its oldest round comes on top.
        for (auto it = back_.rbegin(); it != back_.rend(); ++it) {
            frontLowest_.OfferOlder(*it);
            front_.push_back({*it, frontLowest_});
        }
        back_.clear();
        backLowest_ = {};
    }
    front_.pop_back();
    frontLowest_ = front_.empty() ? LowestTwo{} : front_.back().lowest;
}

TournamentHistory::Best TournamentHistory::WalkRounds(double referenceDate, bool twentyRounds) const
{
    // Twenty-round rule: at most 20 rounds to look at, whatever their dates. Otherwise every round added, by the
    // twelve months.
    const size_t count = rounds_.size();
    const double start = twentyRounds ? 0 : TwelveMonthWindowStart(referenceDate);
    Best best;
    LowestTwo two;
    for (size_t i = twentyRounds && count > 20 ? count - 20 : 0; i < count; ++i) {
        const auto &r = rounds_[i];
        if (!(r.tournament > 0) || (!twentyRounds && !(r.date >= start)))
            continue;
        ++best.count;
        two.OfferNewer(OrderKey(r.differential));
    }
    best.lowest = two.low[0];
    best.secondLowest = two.low[1];
    return best;
}

} // namespace handicap
