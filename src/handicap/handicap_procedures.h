#pragma once
// The handicap procedures that the windows call. They read the current golfer's rounds and
// settings from the application state and write the index globals, the computed fields of
// every round (Differential, IndexAtRound, CourseHandicap) and, through the registered
// handicap displays, the labels of the windows. None of them writes a file or shows a message;
// a step that cannot be computed (a damaged figure, a SLOPE of 0, a result outside 16 bits) is
// skipped and the procedure goes on with its next step.

#include "handicap/exact.h"
#include "handicap/tournament_rules.h"

#include <cstdint>
#include <optional>

class TaggedValue;

// The current golfer's Tracking Handicap Index, 18-hole golfer: from the differentials of the
// newest 20 rounds that have one, capped by sex, shown in the index label, then reduced for
// exceptional tournament scores. Before five rounds: the starting value 36.4 (men) or 40.4
// (women).
void CalcHandicapIndex18();
// The same for a 9-hole golfer: no cap, a letter behind the label, no tournament reduction;
// before five rounds the marker 3000 (no index), the label emptied and the round window's
// course handicap greyed.
void CalcHandicapIndex9();

// Recomputes, in date order, every round's index at the time of the round, its course
// handicap and its differential after ESC, each round from the figures just recomputed for the
// rounds before it. The 18-hole procedure applies the tournament reduction to each round's
// index from the sixth round on.
void RebuildRoundHistory18();
void RebuildRoundHistory9();

// Lowers the current index for exceptional tournament scores (18-hole golfers).
void ApplyTournamentReduction();
// Lowers the index stored with round `round` (1-based position in gRounds) as of that round,
// considering only the rounds before it.
void ApplyTournamentReductionForRound(int round);
// The same, the eligible tournament scores of the rounds before it given (the round history rebuild keeps them as
// it goes).
void ApplyTournamentReductionForRound(int round, const handicap::TournamentHistory::Best &scores);

// The reduction table looked up by a difference and a number of eligible scores, for the
// current index or for the index stored with one round. The difference is rounded to tenths in
// place. The reduced index goes to gTournamentReducedIndex (0 when there is no reduction); the
// result says whether there is one, so that a reduced index of exactly 0.0 is told apart.
bool LookupTournamentReduction(float &difference, int16_t count);
bool LookupTournamentReductionForRound(float &difference, int16_t count, int round);

// The decimal an index held in a variant stands for (a Single, a Double, a whole number, a
// number text; empty is 0). Nothing when it holds no readable figure.
std::optional<handicap::Fixed> IndexFigure(const TaggedValue &index);
