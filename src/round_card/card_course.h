// The course of a new round: the course click of the round window with its rules for 9- and 18-hole
// golfers and its warning when the card holds entered data, and the card prepared for a course.
#pragma once

#include "model/records.h"
#include "round_card/card_model.h"

#include <QString>

#include <functional>
#include <optional>

namespace round_card {

// A message of the round window: text (lines joined by "\n"), the message-box style code (buttons plus
// icon: 0 OK only, 4 Yes and No, 48 exclamation icon, 64 information icon) and title (empty: the
// application's title).
struct RoundMessage {
    QString text;
    int style = 0;
    QString title;
    friend bool operator==(const RoundMessage &, const RoundMessage &) = default;
};
inline constexpr int kStyleOk = 0;
inline constexpr int kStyleYesNoExclamation = 4 + 48;
inline constexpr int kStyleOkInformation = 64;

// Shows a message and returns true when the answer is Yes (or OK).
using RoundAsk = std::function<bool(const RoundMessage &)>;

// The fixed messages of the course choice.
RoundMessage EighteenHoleCoursesOnlyMessage(); // "18 hole golfers may only use 18 hole courses."
RoundMessage ChangeCourseWarning();            // Yes/No: the entered round data will be removed

// True when a golfer of this holes type may not play the course: an 18-hole golfer on a course of
// fewer than 18 holes.
bool CourseRefusedForGolfer(const CourseRecord &course, int holesMode);

// The rating proposed for 9 holes played on a longer course, and the message that explains it.
struct NineHoleRatingProposal {
    QString ratingText; // 9 / holes x rating, one decimal ("35.6" for 18 holes rated 71.2)
    RoundMessage message;
};
// For a 9-hole golfer on a course of 10 or more holes, outside mode 100; nothing otherwise.
std::optional<NineHoleRatingProposal> ProposeNineHoleRating(const CourseRecord &course, int holesMode, int formMode);

// Prepares the card of a new round on `course`: the title "Add Round # n" (n = roundCount + 1), the date
// invitation, the course name, rating, fee and SLOPE, the par, yards and stroke-index rows with their
// sums (cells that read 0 emptied), and FairwayHoleCount = the holes of par 4 or more.
void PrepareNewRound(RoundCard &card, const CourseRecord &course, int roundCount);

// The course click of a new round (the combo's list index `listIndex`), on the shared state: the
// 18-hole rule unless gSkipHolesCheck is set, the skipped selection while the window loads
// (gRoundFormLoading), the warning when gDataChanged is 1, then ClearRoundCard (emptying gHoleNotes) and
// PrepareNewRound with gCurrentCourse = listIndex + 1, gDataChanged = 0 and gAskSaveOnSwitch = 0, and the
// proposed 9-hole rating. `ask` shows each message. An index that names no course ends the click at once.
struct CourseClickResult {
    bool prepared = false;         // the card now holds the chosen course
    bool refused = false;          // the course was refused or its warning answered No: the card keeps its own
    bool focusFirstStroke = false; // the focus goes into the strokes cell of hole 1
};
CourseClickResult CourseClick(RoundCard &card, int listIndex, const RoundAsk &ask);

} // namespace round_card
