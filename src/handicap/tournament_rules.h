#pragma once
// The tournament-score reduction as plain functions: the reduction table, the rounding of the
// difference that it is looked up by, the reduced index, the twelve-month window and the choice
// of the eligible tournament scores of a round.

#include "handicap/exact.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace handicap {

// The reduction of the table, in tenths, for a difference in tenths (index less the average of
// the two best tournament differentials, already rounded) and the number of eligible scores.
// Nothing for the band 3.0-3.9, an empty cell, a difference outside 3.0-100.0 or fewer than
// two scores.
std::optional<int> TournamentReductionTableTenths(int64_t differenceTenths, int count);

// The difference rounded to tenths as the lookup reads it: a positive exact half goes up
// (4.45 gives 4.5, 4.449 gives 4.4); other halves go to the even tenth.
int64_t RoundDifferenceTenths(Fixed difference);

// The index less the reduction of the table, rounded to tenths; nothing when the table gives
// no reduction. A reduced index of 0.0 is a reduction like any other.
std::optional<int64_t> LookupReducedIndexTenths(Fixed index, int64_t differenceTenths, int count);

// The difference a reduction is looked up by: the index less the average of the two best
// tournament differentials, rounded to tenths. Nothing when the second best is less than 3.0
// better than the index (that difference rounded to tenths): no reduction is considered.
std::optional<int64_t> TournamentDifferenceTenths(Fixed index, Fixed lowest, Fixed secondLowest);

// The whole decision for one index: with fewer than two eligible scores, or when the second
// best tournament differential is less than 3.0 better than the index (both rounded to tenths),
// there is no reduction; otherwise the difference between the index and the average of the two
// best is looked up. `differenceTenths` receives the difference looked up, when there was one.
std::optional<int64_t> TournamentReducedIndexTenths(Fixed index, Fixed lowest, Fixed secondLowest, int count,
                                                    int64_t *differenceTenths = nullptr);
// The reduction table, here so that the rebuild, which looks a reduction up for most rounds, has it inline.
namespace tournament_detail {
inline constexpr int kNoReduction = -1;
inline constexpr int kNone = kNoReduction; // an empty cell, or no row or column
inline constexpr int kColumns = 8;
// Reductions in tenths. Row 0 is the band 3.0-3.9, rows 1-20 the half-point bands 4.0-4.4 to
// 13.5-13.9, row 21 the band 14.0-100.0. Columns by the number of eligible scores: 2, 3, 4,
// 5-9, 10-19, 20-29, 30-39, 40 and more.
inline constexpr int kTable[22][kColumns] = {
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}, // 3.0-3.9
    {10, kNone, kNone, kNone, kNone, kNone, kNone, kNone},    // 4.0-4.4
    {18, 10, kNone, kNone, kNone, kNone, kNone, kNone},       // 4.5-4.9
    {26, 19, 10, kNone, kNone, kNone, kNone, kNone},          // 5.0-5.4
    {34, 27, 19, 10, kNone, kNone, kNone, kNone},             // 5.5-5.9
    {41, 35, 28, 19, 10, kNone, kNone, kNone},                // 6.0-6.4
    {48, 43, 37, 29, 20, 10, kNone, kNone},                   // 6.5-6.9
    {55, 50, 45, 38, 30, 21, 10, kNone},                      // 7.0-7.4
    {62, 57, 53, 47, 39, 31, 22, 10},                         // 7.5-7.9
    {68, 64, 60, 55, 48, 41, 32, 22},                         // 8.0-8.4
    {74, 71, 67, 62, 57, 50, 42, 33},                         // 8.5-8.9
    {81, 78, 74, 70, 65, 59, 52, 44},                         // 9.0-9.4
    {87, 84, 81, 77, 73, 67, 61, 54},                         // 9.5-9.9
    {92, 90, 88, 84, 80, 76, 70, 64},                         // 10.0-10.4
    {98, 95, 94, 91, 87, 83, 78, 72},                         // 10.5-10.9
    {104, 102, 100, 97, 94, 91, 86, 81},                      // 11.0-11.4
    {110, 108, 106, 104, 101, 98, 94, 89},                    // 11.5-11.9
    {115, 114, 112, 110, 107, 105, 101, 97},                  // 12.0-12.4
    {121, 119, 118, 116, 114, 111, 108, 105},                 // 12.5-12.9
    {126, 125, 124, 122, 120, 118, 115, 112},                 // 13.0-13.4
    {132, 131, 129, 128, 126, 124, 122, 119},                 // 13.5-13.9
    {137, 136, 135, 134, 132, 130, 128, 126},                 // 14.0-100.0
};

inline int Column(int count)
{
    if (count < 2)
        return kNone;
    if (count <= 4)
        return count - 2;
    if (count <= 9)
        return 3;
    if (count >= 40)
        return 7;
    return count / 10 + 3; // 10-19 -> 4, 20-29 -> 5, 30-39 -> 6
}

inline int Row(int64_t d)
{
    if (d >= 30 && d <= 39)
        return 0;
    if (d >= 40 && d <= 139)
        return 1 + int((d - 40) / 5);
    if (d >= 140 && d <= 1000)
        return 21;
    return kNone;
}

// The reduction of the table, or kNoReduction.
inline int ReductionTableTenths(int64_t differenceTenths, int count)
{
    const int row = Row(differenceTenths);
    const int col = Column(count);
    if (row == kNone || col == kNone)
        return kNoReduction;
    return kTable[row][col];
}
} // namespace tournament_detail

// TournamentReducedIndexTenths for figures in whole tenths (WholeTenths of each), with at least two scores: every
// rounding but that of the average is exact.
inline std::optional<int64_t> TournamentReducedIndexFromTenths(int64_t index, int64_t lowest, int64_t secondLowest,
                                                               int count, int64_t *differenceTenths = nullptr)
{
    if (index - secondLowest < 30)
        return std::nullopt;
    // The average's difference from the index, halves away from zero.
    const int64_t twice = 2 * index - lowest - secondLowest;
    const int64_t looked = (twice + (twice < 0 ? -1 : 1)) / 2;
    if (differenceTenths)
        *differenceTenths = looked;
    const int reduction = tournament_detail::ReductionTableTenths(looked, count);
    if (reduction == tournament_detail::kNoReduction)
        return std::nullopt;
    return index - reduction;
}

// First day of the twelve months that end on the given date: the day after the same calendar
// date one year earlier (d - 364 days, or d - 365 when a 29 February lies between); for a
// 29 February the window starts 364 days earlier, on 2 March. Dates are OLE Automation dates.
double TwelveMonthWindowStart(double oleDate);

// What the eligibility of tournament scores reads of a round.
struct TournamentRoundView {
    double date = 0;      // OLE Automation date
    float tournament = 0; // above 0: a tournament round
    float differential = 0;
};

// The differentials of the tournament scores eligible for the reference round `reference`
// (0-based) among rounds 0..last (0-based, last < rounds.size(), last may be -1): the tournament
// rounds of the twelve months ending on the reference round's date, or, when the last (at most)
// 20 of the rounds considered span more than 364 days before the reference date, the tournament
// rounds among those 20. Rounds are given in date order; the differentials come newest first.
std::vector<float> EligibleTournamentDifferentials(std::span<const TournamentRoundView> rounds, int reference,
                                                   int last);

// The same choice for every round of a history in turn, each round considering the rounds added
// before it: Query a round, then Add it. While the dates come in order (as the rounds are kept)
// the twelve-month window slides forward, so a whole history costs time linear in its length;
// a date out of order switches to walking the rounds for every question, which gives the same
// answers as EligibleTournamentDifferentials.
class TournamentHistory {
public:
    struct Best {
        int count = 0;          // eligible tournament scores
        float lowest = 0;       // the two lowest of their differentials (when count >= 2; a
        float secondLowest = 0; // differential that is not a number counts as the highest)
    };
    // The eligible scores for a round dated referenceDate among the rounds added so far.
    // Inline: the rebuild asks it of every round.
    Best Query(double referenceDate)
    {
        See(referenceDate);
        const size_t count = rounds_.size();
        if (count == 0)
            return {};
        const bool twentyRounds = referenceDate - rounds_[count > 20 ? count - 20 : 0].date > 364;
        if (twentyRounds || !ordered_)
            return WalkRounds(referenceDate, twentyRounds);
        // Twelve months: drop the rounds that fell out of the window since the last question. Across 29 February a
        // later time of day can start its twelve months earlier than the day before did: a dropped round may then
        // count again, so from there on every question walks the rounds.
        const double start = WindowStart(referenceDate);
        if (start < latestStart_) {
            ordered_ = false;
            return WalkRounds(referenceDate, false);
        }
        latestStart_ = start;
        DropBefore(start);
        const int size = window_.size();
        const LowestTwo two = window_.Lowest();
        return {size, size >= 1 ? two.low[0] : 0.0f, size >= 2 ? two.low[1] : 0.0f};
    }
    void Add(const TournamentRoundView &round)
    {
        See(round.date);
        rounds_.push_back(round);
        tournamentsBefore_.push_back(tournamentsBefore_.back() + int(round.tournament > 0));
        if (ordered_ && round.tournament > 0 && rounds_.size() - 1 >= windowStart_)
            window_.Push(OrderKey(round.differential));
    }
    int size() const { return int(rounds_.size()); }
    // Room for this many rounds, added without moving the ones before.
    void Reserve(int rounds)
    {
        rounds_.reserve(size_t(std::max(rounds, 0)));
        tournamentsBefore_.reserve(size_t(std::max(rounds, 0)) + 1);
    }

private:
    // Notes a date asked for or added; the sliding window holds only while they never go back.
    void See(double date)
    {
        if (date >= latest_)
            latest_ = date;
        else
            ordered_ = false; // also for a date that is not a number
    }
    // The answer from the rounds added, one by one: those of the twelve months, or with twentyRounds, any of the
    // last 20.
    Best WalkRounds(double referenceDate, bool twentyRounds) const;
    // The order of differentials among themselves: one that is not a number counts as the highest.
    static float OrderKey(float v) { return std::isnan(v) ? INFINITY : v; }
    // TwelveMonthWindowStart, remembering its days over the stretch of days that share them.
    double WindowStart(double referenceDate)
    {
        // Rounds in date order ask for days of the same stretch again and again: its days are worked out once.
        if (referenceDate >= windowFrom_ && referenceDate < windowTo_ + 1)
            return referenceDate - double(windowDays_);
        return NewWindowStart(referenceDate);
    }
    double NewWindowStart(double referenceDate);
    // Drops from the twelve months the rounds dated before `start`, the dates being in order.
    void DropBefore(double start)
    {
        // How many go is as good as random from one round to the next: four rounds at a time, they are counted
        // without a branch on each (in date order, those before the start come first).
        constexpr size_t kAhead = 4;
        const size_t count = rounds_.size();
        size_t next = windowStart_;
        for (;;) {
            if (next + kAhead > count) {
                while (next < count && rounds_[next].date < start)
                    ++next;
                break;
            }
            const TournamentRoundView *const r = &rounds_[next];
            size_t drop = 0;
#pragma GCC unroll 4
            for (size_t k = 0; k < kAhead; ++k)
                drop += size_t(r[k].date < start);
            next += drop;
            if (drop < kAhead)
                break;
        }
        // The tournament rounds among them leave the window.
        for (int leaving = tournamentsBefore_[next] - tournamentsBefore_[windowStart_]; leaving > 0; --leaving)
            window_.Pop();
        windowStart_ = next;
    }

    // The two lowest of some differentials in the order that sorting them gives, the older first
    // among equal ones; INFINITY where there is none.
    struct LowestTwo {
        float low[2] = {INFINITY, INFINITY};
        void OfferNewer(float v); // v came after the ones offered so far
        void OfferOlder(float v); // v came before them
        // The two lowest of both, those of `older` first among equal ones.
        static LowestTwo Merge(const LowestTwo &older, const LowestTwo &newer);
    };
    // The differentials of the tournament rounds in the twelve months, oldest first: rounds join at
    // the back and leave at the front. Held as two stacks: the front one's entries keep the two lowest
    // of their stack up to them, the back one's two lowest are kept as it grows, so that the two lowest
    // of the whole window are at hand at every step; when the front stack runs out, the back one is
    // moved over (each round once), so every step costs constant time on average.
    class Window {
    public:
        void Push(float differential);
        void Pop();
        int size() const { return int(front_.size() + back_.size()); }
        LowestTwo Lowest() const;

    private:
        struct Entry {
            float differential;
            LowestTwo lowest; // of this entry and those below it
        };
        std::vector<Entry> front_; // the oldest rounds, the oldest on top
        std::vector<float> back_;  // the newest rounds' differentials, the newest on top
        // The lowest of each stack, at hand without asking whether it is empty: every round asks for them.
        LowestTwo frontLowest_;
        LowestTwo backLowest_;
    };

    std::vector<TournamentRoundView> rounds_;
    std::vector<int> tournamentsBefore_{0}; // by round: the tournament rounds added before it (and after the last)
    size_t windowStart_ = 0;                // first round not yet dropped from the twelve months
    Window window_;                         // differentials of the tournament rounds in the twelve months
    double latest_ = -std::numeric_limits<double>::infinity();      // latest date seen
    double latestStart_ = -std::numeric_limits<double>::infinity(); // latest start of twelve months asked for
    bool ordered_ = true; // every date seen came at or after the ones before it
    // The days WindowStart last worked out, and the whole days (from, to) that have the same days.
    int64_t windowDays_ = 0;
    double windowFrom_ = std::numeric_limits<double>::infinity();
    double windowTo_ = -std::numeric_limits<double>::infinity();
};

inline void TournamentHistory::LowestTwo::OfferNewer(float v)
{
    if (v < low[0]) {
        low[1] = low[0];
        low[0] = v;
    } else if (v < low[1]) {
        low[1] = v;
    }
}

inline void TournamentHistory::LowestTwo::OfferOlder(float v)
{
    if (v <= low[0]) {
        low[1] = low[0];
        low[0] = v;
    } else if (v <= low[1]) {
        low[1] = v;
    }
}

inline TournamentHistory::LowestTwo TournamentHistory::LowestTwo::Merge(const LowestTwo &older, const LowestTwo &newer)
{
    LowestTwo two = older;
    two.OfferNewer(newer.low[0]);
    two.OfferNewer(newer.low[1]);
    return two;
}

inline void TournamentHistory::Window::Push(float differential)
{
    backLowest_.OfferNewer(differential);
    back_.push_back(differential);
}

inline TournamentHistory::LowestTwo TournamentHistory::Window::Lowest() const
{
    return LowestTwo::Merge(frontLowest_, backLowest_);
}

} // namespace handicap
