// Putting a stored round on the card, clearing the card, and the line of a round in the round list.
#pragma once

#include "model/legacy_sign.h"
#include "model/records.h"
#include "round_card/card_figures.h"

#include <optional>
#include <span>

namespace round_card {

// A score relative to par as the card's SRP column and the round list show it: a sign character ("+",
// " " or "-") and the number with one leading blank ("+ 5", "  0", "- 3", "+ 12").
using ::SignedScoreText;

// Shows round `round` (the stored round at list index `index`, or nullptr when the index names none) on
// the card. `notes` are the golfer's hole notes; the notes of the round go into `holeNotes` and its holes
// are counted by strokes - par into `scoreTypeCounts`, both emptied first. `golferName` is the name the
// main window shows.
//
// In mode 11 (a new round) only the window title changes ("Add Round # n for name") and nothing is
// returned. Otherwise the title is "View/Edit Round # index+1 for name", the course rows, strokes, putts,
// SRP, marks, penalties, header, panels and distribution counts are filled, the course handicap is taken
// from the round when the round list has a selection (ctx.listIndex >= 0), the card is recalculated
// (difcal or difcal9 by ctx.holesMode, then sandsave, penalty and fair), and the par, yards and
// stroke-index cells that read 0 are emptied. The figures of the recalculation are returned for the
// shared state. Without a round (`round` nullptr) the card's figures are still recalculated, but nothing
// of a round is written.
std::optional<CardFigures> ShowRound(RoundCard &card, int index, const CardContext &ctx, const QString &golferName,
                                     const RoundRecord *round, std::span<const HoleNoteRecord> notes,
                                     HoleNotes &holeNotes, ScoreTypeCounts &scoreTypeCounts);

// The same on the shared state: round index + 1 of gRounds (none when the index lies outside the stored
// rounds), the notes of gHoleNoteRecords, gHoleNotes and gScoreTypeCounts, the context of
// CardContextFromState(listIndex); the figures are stored with StoreCardFigures.
void ShowRoundFromState(RoundCard &card, int index, int listIndex, const QString &golferName);

// Empties the card's strokes, putts, SRP, penalty and note cells, its marks and their counts, the
// distribution counts and the summary labels, the round notes and `holeNotes`. The course rows, the
// header fields, the date and the window variables stay.
void ClearRoundCard(RoundCard &card, HoleNotes &holeNotes);

// Writes the Out, In and Total cells of the par and yards rows from their hole cells.
void TotalParAndYards(RoundCard &card);

// The line of a round in the round list: its date "mm-dd-yy" after one blank, blanks (8 for a total SRP
// of 0, 7 for a score text of three characters, 5 for a longer one), SignedScoreText of the total SRP,
// five blanks and the stored 25-character course name.
QString RoundListLine(const RoundRecord &round);

} // namespace round_card
