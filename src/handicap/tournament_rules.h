#pragma once
// The tournament-score reduction as plain functions: the reduction table, the rounding of the
// difference that it is looked up by, the reduced index, the twelve-month window and the choice
// of the eligible tournament scores of a round.

#include "handicap/exact.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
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

// The tournament scores eligible for a round among the rounds it considers, added as they are kept, oldest first: the
// tournament rounds of the twelve months ending on the round's date, or, when the last (at most) 20 rounds
// considered span more than 364 days before that date, the tournament rounds among those 20. The current index
// considers every round, its own newest one too: Add them all, then Query that round's date. The history of a
// diary asks for every round in turn, each round considering the rounds before it: Query a round, then Add it.
// While the dates come in order (as the rounds are kept) the tournament rounds of the twelve months are kept as
// the window slides forward, so that the whole history costs one pass; a date out of order switches to walking
// the rounds for every question, with the same answers.
class TournamentHistory {
public:
    struct Best {
        int count = 0;          // eligible tournament scores
        float lowest = 0;       // the two lowest of their differentials (when count >= 2; a
        float secondLowest = 0; // differential that is not a number counts as the highest)
    };
    // The eligible scores for a round dated referenceDate among the rounds added so far.
    Best Query(double referenceDate);
    void Add(const TournamentRoundView &round);

private:
    // Notes a date asked for or added: the window slides only while they never go back.
    void See(double date);

    std::vector<TournamentRoundView> rounds_;      // every round added
    std::deque<TournamentRoundView> twelveMonths_; // the tournament rounds from the last twelve months' start on
    double latest_ = -std::numeric_limits<double>::infinity();      // latest date seen
    double latestStart_ = -std::numeric_limits<double>::infinity(); // latest start of twelve months asked for
    bool ordered_ = true; // every date seen came at or after the ones before it
};

} // namespace handicap
