#pragma once
// The round history rebuild: in date order, every round's index at the time of the round, its course handicap
// and its differential after ESC, each round from the figures just worked out for the rounds before it.

#include "handicap/round_rules.h"

namespace handicap {

// Rebuilds rounds 1..count of gRounds (count within the array) for a golfer of `type`, with the current golfer's
// sex code and ESC option: writes every round's IndexAtRound, CourseHandicap and Differential, and leaves the
// tournament globals as the reduction of the last round considered leaves them.
void RebuildRounds(HolesType type, int count);

} // namespace handicap
