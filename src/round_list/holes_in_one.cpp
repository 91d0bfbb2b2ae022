/*
 * Scans the one-based rounds array for holes played in one stroke and finds a round's position
 * from its id. Each line produced carries the round id beside its text, so a caller can later go
 * from a line back to the round with RoundPositionOfId.
 */
#include "round_list/holes_in_one.h"

#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/legacy_text.h"

#include <algorithm>

std::vector<HoleInOneLine> HoleInOneLines(const OneBasedArray<RoundRecord> &rounds, int roundCount)
{
    // A count above the array's upper bound is cut down to it, so the loop stays within the array.
    roundCount = std::min(roundCount, rounds.UBound());
    std::vector<HoleInOneLine> lines;
    for (int i = 1; i <= roundCount; ++i) {
        const RoundRecord &round = rounds[i];
        if (round.HolesInOne < 1)
            continue;
        for (int g = 1; g <= 19; ++g) {
            if (g == 10 || round.Strokes[g] != 1) // the Out total is not a hole
                continue;
            // Grid indexes 1 to 9 are holes 1 to 9, and 11 to 19 are holes 10 to 18: index 13 is
            // hole 12.
            const int hole = g < 10 ? g : g - 1;
            const QString text = Format(Str(i), QStringLiteral("@@@@")) + QStringLiteral("   ") +
                                 round.CourseName.str() + QStringLiteral("  ") +
                                 FormatOleDate(round.Date.toDouble(), QStringLiteral("DD-MMM-YY")) +
                                 QStringLiteral("    ") + Format(Str(hole), QStringLiteral("@@"));
            lines.push_back({text, round.Id});
        }
    }
    return lines;
}

int RoundPositionOfId(const OneBasedArray<RoundRecord> &rounds, int roundCount, int roundId)
{
    roundCount = std::min(roundCount, rounds.UBound());
    for (int i = 1; i <= roundCount; ++i)
        if (rounds[i].Id == roundId)
            return i;
    return 0;
}
