// The marks of a hole set by clicks on the card's details: fairway hit, bunker shot, sand save and
// penalty strokes, and the hole note. A mark can be set only on a hole with strokes. Each click recounts
// its nine and total cells and its summary labels at once. The functions change the card only; the
// window sets gDataChanged = 1 where the result says so.
#pragma once

#include "round_card/card_course.h"
#include "round_card/card_model.h"

#include <optional>

namespace round_card {

// A click on fh item g. The card is marked changed for every click, whatever it did. On a played hole
// of par 4 or more the mark toggles and the fairway figures are recounted (fair); on a played hole of
// par 3 the par-3 message is returned and nothing changes; elsewhere nothing happens.
struct FairwayClickResult {
    bool toggled = false;
    std::optional<RoundMessage> message;
};
FairwayClickResult FairwayClick(RoundCard &card, int g);
RoundMessage FairwayPar3Message(); // "Fairway Hits are not counted on Par 3 holes."

// A click on sand item g: marks the bunker shot, or takes it away with its sand save; then sandsave.
// A click on save item g: marks the sand save with its bunker shot, or takes away the save only.
// Both return true when they acted (a played hole): the card is then changed.
bool BunkerClick(RoundCard &card, int g);
bool SandSaveClick(RoundCard &card, int g);

// A mouse press on pen item g. The left button counts up (empty, 1 ... 6, empty), any other button
// down (1 and empty become empty); then penalty. While the note editor is open the press only returns
// the focus to the editor.
enum class PenaltyClick { Ignored, FocusNoteEditor, Changed };
PenaltyClick PenaltyMouseDown(RoundCard &card, int g, bool leftButton, bool noteEditorOpen);

// The hole note editor. A note holds at most this many characters (what the note file keeps).
inline constexpr int kHoleNoteMaxLength = 140;

struct HoleNoteOpening {
    int noteHole = 0; // the hole number 1-18
    QString caption;  // "Hole #" and the number
    QString text;     // the note without leading and trailing blanks
};
// A click on note item g opens the editor on a played hole; nothing otherwise.
std::optional<HoleNoteOpening> OpenHoleNote(const RoundCard &card, const HoleNotes &holeNotes, int g);
// Closing the editor on hole `noteHole` stores the text without leading and trailing blanks as the hole's
// note (an empty text removes it) and sets or clears the hole's "N". True when that note is not the one the
// hole held (blanks around either aside): only then has the round changed.
bool CloseHoleNote(RoundCard &card, HoleNotes &holeNotes, int noteHole, const QString &text);

} // namespace round_card
