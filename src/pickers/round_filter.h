// The round filter, free of widgets: which of the golfer's rounds a list or analysis window looks at, and the
// state of the filter dialog with what each of its buttons does to it.
//
// A window holds its applied filter as three texts (From, To, course) and reads them back when it
// recomputes; the tournament-only choice is one flag for the whole program (gFilterTournamentOnly). The
// dialog shows the same texts, the courses played in its date range and the number of rounds its choice
// selects.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace round_filter {

// Course texts of the dialog: all courses, and a date range without a round (both with a leading blank).
inline const QString kAllCourses = QStringLiteral(" ALL COURSES");
inline const QString kNoRounds = QStringLiteral(" NO ROUNDS");
// The course text a window sets itself before it takes the dialog's (no leading blank).
inline const QString kAllCoursesPlain = QStringLiteral("ALL COURSES");

// Date texts: the whole history and a calendar pick; a year and a month (no blank after the comma).
inline const QString kDateMask = QStringLiteral("mmm. dd, yyyy");
inline const QString kYearMonthMask = QStringLiteral("mmm. dd,yyyy");

// The years the year entry takes.
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2099;

// The golfer's rounds, gRounds 1 to gRoundCount, as a span (position p is element p - 1).
std::span<const RoundRecord> RoundsOnFile();
std::span<const RangeRecord> RangeVisitsOnFile();

// ---- The selection of a window ----

// A window's filter as it recomputes with it.
struct Selection {
    std::optional<double> from; // date values; no value when the text is no date (nothing is selected)
    std::optional<double> to;
    QString course; // the course text trimmed of blanks at both ends
    bool tournamentOnly = false;
    bool allCourses = false; // the course is "ALL COURSES"
};

// The selection of a window's three filter texts and the tournament flag.
Selection SelectionOf(const QString &fromText, const QString &toText, const QString &courseText, bool tournamentOnly);

// From <= date <= To, both ends included.
inline bool InDateRange(double date, const Selection &selection)
{
    return selection.from && selection.to && *selection.from <= date && date <= *selection.to;
}
// The stored course name trimmed of blanks at both ends equals the course.
bool SameCourse(const RoundRecord &round, const QString &course);
// A round is selected when its date lies in the range, the course is "ALL COURSES" or its stored name
// trimmed equals the course exactly (case counts), and it is a tournament round when only those count.
inline bool IsSelected(const RoundRecord &round, const Selection &selection)
{
    return InDateRange(round.Date.toDouble(), selection) && (!selection.tournamentOnly || round.Tournament == 1.0f) &&
           (selection.allCourses || SameCourse(round, selection.course));
}
// The positions (1 = the earliest round) of the selected rounds, in date order.
std::vector<int> SelectedRounds(std::span<const RoundRecord> rounds, const Selection &selection);

// ---- The filter dialog ----

// What the dialog shows and the two shared values its count reads and writes.
struct DialogState {
    QString from;                        // pnlfrom
    QString to;                          // pnlto
    QString course;                      // pnlall: kAllCourses, kNoRounds or a stored course name (25 characters)
    QString count;                       // pnltotround: the number of rounds the choice selects ("" before a count)
    QStringList courses;                 // Combo1: each course of the date range once, in the order first played
    std::array<bool, 12> monthEnabled{}; // the month buttons January to December
    bool tournamentOnly = false;         // gFilterTournamentOnly
    int dateChangeCode = 0;              // gDateChangeCode: 5 From was just picked, 10 To was just picked
};

// A message the dialog shows (an OK box).
struct Message {
    QString text;
    int style = 0;
    QString title;
};

// The dialog's first state for the golfer's rounds: the whole history (From the first round's date, To the
// last one's), all courses, the month buttons of a single year, and the count (its tournament form when
// the flag is on); without rounds From and To are today and no count is made.
void LoadInitial(DialogState &state, std::span<const RoundRecord> rounds, double today);

// The count: the course list of the date range (tournament rounds only when the flag is on), the course
// text kept consistent with it, the correction of a From picked after To (or a To picked before From) with
// its message, and the number of rounds selected. Returns the message when a date was corrected.
std::optional<Message> Recount(DialogState &state, std::span<const RoundRecord> rounds);

// Enables the buttons of the months of year Y that hold a round, when From and To lie in the same year Y.
void EnableMonthButtons(DialogState &state, std::span<const RoundRecord> rounds);

// A month button (0 = January): From and To become the first and last day of that month of From's year.
void ChooseMonth(DialogState &state, std::span<const RoundRecord> rounds, int month);

// The year typed into the year box: its number, kept within 1980 to 2099. Returns the text the box is to
// show afterwards (a bound when the number was outside them, else the text as typed). From and To become
// 1 January and 31 December of that year (left as they were when the number is not a whole year), the
// month buttons of that year are enabled, and the rounds are counted.
QString EnterYear(DialogState &state, std::span<const RoundRecord> rounds, const QString &typed);

// A course chosen in the course list (index into state.courses).
void ChooseCourse(DialogState &state, std::span<const RoundRecord> rounds, int index);
// All Courses.
void ChooseAllCourses(DialogState &state, std::span<const RoundRecord> rounds);
// Tournament: only tournament rounds, counted so.
void ChooseTournamentOnly(DialogState &state, std::span<const RoundRecord> rounds);
// All Rounds/Reset: the whole history and all courses.
void ResetToAllRounds(DialogState &state, std::span<const RoundRecord> rounds);
// A day picked in the calendar for From (target 1) or To (target 2).
void TakePickedDate(DialogState &state, int target, double date);

// The number the count shows.
int CountShown(const DialogState &state);
// Apply's check: the message when the choice selects no round, else nothing.
std::optional<Message> ApplyRefusal(const DialogState &state);

// ---- The windows that open the dialog ----

// What Cancel does to the window that opened the dialog.
struct CancelRule {
    bool known = false;           // the name is one of the seven windows
    bool onlyWhenVisible = false; // the window is enabled again only when it is visible
    bool setsCancelledFlag = false;
    bool hidesCover = false;
};
// The seven windows that open the dialog, by the form name they put into gFilterCaller (compared exactly).
bool IsFilterCaller(const QString &name);
CancelRule CancelRuleFor(const QString &name);
// The mode code (gFormMode) of each of those windows; 0 for any other name.
int ModeOfFilterCaller(const QString &name);

} // namespace round_filter
