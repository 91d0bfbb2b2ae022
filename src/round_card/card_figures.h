// The figures of the score card, recomputed from the card's own texts and marks: the Out, In and Total
// sums of strokes, putts, score relative to par and greens, the holes played, and once enough holes are
// played the course handicap (new rounds), Equitable Stroke Control, adjusted gross score, differential
// and net score; the average putts, the greens and fairway percentages, the bunker, sand-save and
// penalty counts, and the text colours of the handicap labels.
//
// The handicap figures come from the round rules of handicap/round_rules.h in exact decimals.
// `difcal` is the card of a golfer who plays 18 holes, `difcal9` of one who plays 9; RecalculateCard picks
// one by the golfer's holes type. They write the card and return the working values that the shared state
// keeps (StoreCardFigures); nothing else is touched.
#pragma once

#include "handicap/exact.h"
#include "round_card/card_model.h"

#include <optional>

namespace round_card {

// What the recalculation reads besides the card.
struct CardContext {
    int formMode = 12;             // 11 a new round, 12 a stored round, 23 the rounds list on top
    int holesMode = 18;            // 18: the 18-hole card; any other value: the 9-hole card
    handicap::Fixed handicapIndex; // the golfer's current index (a plus index negative; 3000 = none yet)
    int roundCount = 0;            // stored rounds of the golfer
    int handicapEnabled = 0;       // 1 = handicap features on
    int listIndex = -1;            // selection of the round list (-1 = none)
    int courseHoles = 0;           // holes of the course in hand, as the state holds it
};

// The working values of one recalculation, for the shared state.
struct CardFigures {
    int holesPlayed = 0;
    bool gatePassed = false; // enough holes for ESC, adjusted gross, differential and net
    int courseHandicap = 0;  // the course handicap used (valid when gatePassed)
    int escMax = 0;          // 2 under the par + 2 rule (valid when gatePassed)
    int escExcess = 0;       // (valid when gatePassed)
    int courseHoles = 0;     // the holes of the course in hand after the call
};

// The context from the shared state (gFormMode, gHolesMode, gHandicapIndex, gRoundCount, gHandicapEnabled,
// gCourseHoles) with the round list's selection.
CardContext CardContextFromState(int listIndex);
// Writes gHolesPlayed and gCourseHoles, and when the gate was passed gCourseHandicap, gEscMax, gEscExcess.
void StoreCardFigures(const CardFigures &figures);

CardFigures difcal(RoundCard &card, const CardContext &ctx);
CardFigures difcal9(RoundCard &card, const CardContext &ctx);
// difcal when ctx.holesMode is 18, difcal9 otherwise.
CardFigures RecalculateCard(RoundCard &card, const CardContext &ctx);
// The same from the shared state, storing the figures there: what the window calls after an accepted
// stroke or putt, Enter in the rating or SLOPE box, and before Save and Delete read the card.
CardFigures RecalculateCardFromState(RoundCard &card, int listIndex);

// Fairway hits of each nine and in all (fh items 10, 20, 21 and pfdog), FairwayHoleCount and the hit
// percentage PNLFHTOT. Without any hole of par 4 or more with strokes the percentage keeps its text.
void fair(RoundCard &card);
// Bunker holes and sand saves of each nine and in all, pnlsand and the save percentage pnlsave ("0"
// without a bunker hole).
void sandsave(RoundCard &card);
// Penalty strokes of each nine and in all, and pnlpen.
void penalty(RoundCard &card);

// The course handicap the card shows in pnlhandicap: a leading "+" is a plus handicap (negative), any
// other text its number ("+3", "+ 3" -> -3; " 12", "  12" -> 12; "" -> 0).
int ShownCourseHandicap(const QString &panelText);
// The course handicap as ShowRound writes it: "+3" for a plus handicap of 3, " 12" for 12.
QString StoredCourseHandicapText(int courseHandicap);
// A count over a total as "###.0" shows a percentage: 1 of 3 "33.3", 2 of 2 "100.0", 0 of 5 ".0";
// rounded to tenths with exact halves away from zero. The total must not be 0.
QString PercentText(int count, int total);

} // namespace round_card
