// The keys and mouse presses of the round card's header boxes: the course rating `txtRating`, the SLOPE
// `txtslope`, the green fee `txtfee` and the round notes `txtnotes`, and the white labels behind them.
//
// Each rule is a plain function of the box's text and the typed character; it says what the window does,
// in this order: show `message`, write `text` into the box, write the course handicap into `pnlhandicap`,
// run the card recalculation, move the focus. Every key typed into one of the four boxes, taken or refused,
// sets the unsaved-changes flag (`gDataChanged` = 1); the window does that before calling the rule.
#pragma once

#include "round_card/round_entry_keys.h"

#include <QString>

#include <optional>

namespace round_header {

inline const round_entry::EntryMessage kSlopeRange{QStringLiteral("SLOPE value must be from 55 to 155."),
                                                   round_entry::kStyleOkOnly, QStringLiteral("SLOPE")};

// The round notes hold at most 300 characters.
inline constexpr int kNotesLength = 300;

enum class HeaderFocus { Stay, RoundList, Rating, Slope, Fee, CourseCombo };

struct HeaderKeyOutcome {
    int ch = 0;                                       // the character that goes into the box; 0 = refused
    std::optional<round_entry::EntryMessage> message; // shown first
    std::optional<QString> text;                      // the box's new text
    // The course handicap of the current Tracking Handicap Index at this SLOPE (index x SLOPE / 113,
    // halves away from zero) goes into `pnlhandicap` in the form of `CourseHandicapPanelText`. When it
    // cannot be computed the handler ends there: no recalculation, no focus move.
    std::optional<double> courseHandicapSlope;
    bool recalculate = false; // difcal for an 18-hole golfer, difcal9 otherwise
    HeaderFocus focus = HeaderFocus::Stay;
};

// Keys the boxes take: the rating box Backspace, "." and the digits; the SLOPE box Backspace and the digits.
bool RatingKeyTaken(int ch);
bool SlopeKeyTaken(int ch);

// Enter in the rating box writes its value with the pattern "##.0" (72 gives "72.0", an empty box ".0").
QString RatingEnterText(const QString &text);
// A SLOPE from 55 to 155 (the box's value, as the leading number of its text).
bool SlopeValueInRange(const QString &text);

// `txtRating_KeyPress`: Enter formats the rating, recalculates the card and puts the focus into the round
// list; every other key but Backspace, "." and the digits is refused, and Enter too once it has done that.
HeaderKeyOutcome RatingKeyPress(const QString &text, int ch);
// `txtSLOPE_KeyPress`: Enter checks 55 to 155 (the SLOPE message and the focus back into the box when it
// is outside; the box keeps its text), otherwise the course handicap, the recalculation and the focus into
// the round list; every key but Backspace and the digits is refused, Enter included.
HeaderKeyOutcome SlopeKeyPress(const QString &text, int ch);

// The course handicap panel: a sign character ("+" for a plus handicap, below 0, " " otherwise) and the
// number text of the absolute value with its leading blank: 12 gives "  12", 0 "  0", -3 "+ 3".
QString CourseHandicapPanelText(int courseHandicap);

// A mouse press into the fee, notes, rating or SLOPE box: the course-first guard of a new round.
struct HeaderMouseOutcome {
    bool clearDataChanged = false; // gDataChanged = 0
    std::optional<round_entry::EntryMessage> message;
    HeaderFocus focus = HeaderFocus::Stay;
};
HeaderMouseOutcome HeaderBoxMouseDown(bool courseStillToPick);

// A mouse press on the white label behind a box (`Label19`, `Label18`, `Label17`) puts the focus into
// `txtRating`, `txtfee` or `txtslope`; no guard runs.
enum class HeaderLabel { Label17, Label18, Label19 };
HeaderFocus LabelMouseDown(HeaderLabel label);

} // namespace round_header
