// The holes-in-one list: every hole the golfer played in one stroke, over all of his rounds.
#pragma once

#include "model/one_based_array.h"
#include "model/records.h"

#include <QString>

#include <cstdint>
#include <vector>

struct HoleInOneLine {
    QString text;        // the line the list shows
    int16_t roundId = 0; // RoundRecord.Id of the round it shows
    friend bool operator==(const HoleInOneLine &, const HoleInOneLine &) = default;
};

// One line for each hole played in one stroke, in the order of the rounds given (by date) and, within a
// round, of its holes; only rounds that count at least one hole in one are looked at. A line holds the
// round's position in the list (1 = the earliest) right-aligned in four characters, three blanks, the
// course name as stored (25 characters), two blanks, the date as "DD-MMM-YY", four blanks and the hole
// number right-aligned in two characters. Both numbers keep the blank that Str puts before them, so the
// fifth round shows as "   5" and hole 12 as " 12".
std::vector<HoleInOneLine> HoleInOneLines(const OneBasedArray<RoundRecord> &rounds, int roundCount);

// The position of the first round with this id, 0 when no round has it.
int RoundPositionOfId(const OneBasedArray<RoundRecord> &rounds, int roundCount, int roundId);
