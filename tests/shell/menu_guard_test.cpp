/*
 * Checks whether a menu command may run, given the numbers of rounds, courses and golfers, the
 * handicap switch and the index. One parameterized test copies a table row into GuardFacts, calls
 * GuardCommand and compares the whole verdict: action, message, title, icon and the number of the
 * deciding test. Several conditions can fail in one row, so the order of the tests matters as much
 * as their limits. The messages are compared as exact strings, blanks and line breaks included, so
 * new wording in the guard needs the same change here.
 */
#include "shell/menu_guard.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using A = GuardVerdict::Action;

// The refusal of the analysis commands when no round exists. The title is not tied to the text:
// the same message appears under "Handicap", "Hole Trend Analysis" and others, so each row names
// its own.
const QString kNoRounds =
    QStringLiteral("There are no Round Entries  to Analyze...\nSelect Add (Round) from Main Menu");
// The required minimum becomes part of the message: tooFew(5) serves the course handicaps and the
// calculator, tooFew(1) the course averages. The calculator also gives the text for 5 when six
// rounds exist but the index is 99.1.
QString tooFew(int n)
{
    return QStringLiteral("There are Insufficient Number of Round Entries\n           (Minimum of ") +
           QString::number(n) + QStringLiteral(" Rounds Required)\n \n       Select Add (Round) from Main Menu");
}
// Expected where exactly one round exists. The phrase passed in can differ from the window title:
// the history row has "Tracking Handicap" in the text but "Tracking Handicap Index" as title.
QString twoRounds(const char *what)
{
    return QStringLiteral("There are insufficient rounds for ") + QLatin1String(what) +
           QStringLiteral("\n            You need at least 2 rounds...");
}
// Belongs to the current index and its button, and only with the handicap switch on. Four rounds
// give this message, five proceed, and it comes without the information icon, unlike tooFew(5).
const QString kFive = QStringLiteral("You must enter at least 5 rounds to calculate a Tracking Handicap Index");
// Depends on the courses alone: adding a round is refused with three rounds on file but no course,
// while editing a course proceeds with one course and no rounds.
const QString kNoCourses = QStringLiteral("There are no Courses on file.\nChoose Add A COURSE from the Menu.");
// The commands that open existing rounds use this text under the title "Warning", where the
// analysis commands use kNoRounds.
const QString kNoRoundsWarn =
    QStringLiteral("There are no rounds to Edit or View.\nSelect ADD A ROUND from the Main Menu.");
// The 9 in the text is one more than the count that triggers it: a golfer count of 7 proceeds and
// 8 is refused.
const QString kGolfers = QStringLiteral("Only 9 Golfers Allowed - You must delete one before adding another");

// The table fills this struct by position, so a field added or moved here shifts the values of the
// rows. The fields from command to golfers are the input; those from action on are the expected
// verdict.
struct Row {
    const char *label;
    MenuCommand command;
    int rounds;
    // 1 for the handicap features on, 0 for off. Switched off, the handicap commands stop without
    // a message, but which test comes first varies: course handicaps with 4 rounds still report
    // too few rounds, and only with 5 do they stop silently.
    int handicap;
    // Matters to the calculator, where 99 still passes and 99.1 is refused. Course handicaps
    // proceed even with 120.
    double index;
    int courses;
    int golfers;
    // Text and title are filled only for ShowMessage; in the rows for the other actions both are
    // empty and the icon is off.
    A action;
    QString text;
    const char *title;
    bool icon;
    // Position, counted from 1, of the check that decided, or 0 when the command proceeds. The
    // count is separate for each command: the handicap switch is test 1 for the history but test 2
    // for the calculator.
    int test;
};

class GuardTable : public ::testing::TestWithParam<Row> {};

TEST_P(GuardTable, FirstFailingTestDecides)
{
    const Row &r = GetParam();
    // All five facts come from the row, so a verdict depends on no window or global data.
    GuardFacts facts;
    facts.roundCount = r.rounds;
    facts.handicapEnabled = r.handicap;
    facts.handicapIndex = r.index;
    facts.courseCount = r.courses;
    facts.golferCount = r.golfers;
    const GuardVerdict v = GuardCommand(r.command, facts);
    // These are EXPECT checks, so one run reports every field that differs, and the label tells
    // which row it was.
    EXPECT_EQ(v.action, r.action) << r.label;
    // A row's {} is a null QString, which compares equal to an empty one, so the guard may return
    // either.
    EXPECT_EQ(v.text, r.text) << r.label;
    EXPECT_EQ(v.title, QString::fromLatin1(r.title)) << r.label;
    EXPECT_EQ(v.informationIcon, r.icon) << r.label;
    EXPECT_EQ(v.test, r.test) << r.label;
}

// The minimum-round rules of the menus, tested in their order, with the edge cases around each limit.
const Row kRows[] = {
    // Index > Current: handicap on and fewer than 5 comes first, even with no rounds at all.
    {"current 0 on", MenuCommand::IndexCurrent, 0, 1, 0, 1, 0, A::ShowMessage, kFive, "Tracking Handicap Index", false,
     1},
    {"current 4 on", MenuCommand::IndexCurrent, 4, 1, 0, 1, 0, A::ShowMessage, kFive, "Tracking Handicap Index", false,
     1},
    {"current 0 off", MenuCommand::IndexCurrent, 0, 0, 0, 1, 0, A::StopSilently, {}, "", false, 2},
    {"current 5 on", MenuCommand::IndexCurrent, 5, 1, 0, 1, 0, A::Proceed, {}, "", false, 0},
    // The index button runs the gate where the menu stops silently.
    {"button 0 off", MenuCommand::IndexButton, 0, 0, 0, 1, 0, A::RunGate, {}, "", false, 2},
    {"button 3 on", MenuCommand::IndexButton, 3, 1, 0, 1, 0, A::ShowMessage, kFive, "Tracking Handicap Index", false,
     1},
    {"after gate 0", MenuCommand::IndexButtonAfterGate, 0, 1, 0, 1, 0, A::ShowMessage, kNoRounds, "Handicap", true, 2},
    {"after gate 2", MenuCommand::IndexButtonAfterGate, 2, 1, 0, 1, 0, A::Proceed, {}, "", false, 0},
    {"after gate off", MenuCommand::IndexButtonAfterGate, 0, 0, 0, 1, 0, A::StopSilently, {}, "", false, 1},
    // Index > History.
    {"history off", MenuCommand::IndexHistory, 0, 0, 0, 1, 0, A::StopSilently, {}, "", false, 1},
    {"history 0", MenuCommand::IndexHistory, 0, 1, 0, 1, 0, A::ShowMessage, kNoRounds, "Tracking Handicap Index", true,
     2},
    {"history 1", MenuCommand::IndexHistory, 1, 1, 0, 1, 0, A::ShowMessage, twoRounds("Tracking Handicap"),
     "Tracking Handicap Index", true, 3},
    {"history 2", MenuCommand::IndexHistory, 2, 1, 0, 1, 0, A::Proceed, {}, "", false, 0},
    // Course Handicaps: the round count before the handicap switch.
    {"crs hcp 4 off", MenuCommand::CourseHandicaps, 4, 0, 0, 1, 0, A::ShowMessage, tooFew(5), "Current Course Handicap",
     true, 1},
    {"crs hcp 5 off", MenuCommand::CourseHandicaps, 5, 0, 0, 1, 0, A::StopSilently, {}, "", false, 2},
    {"crs hcp 5 index 120", MenuCommand::CourseHandicaps, 5, 1, 120, 1, 0, A::Proceed, {}, "", false, 0},
    // Handicap Calculator: an index above 99 (no index) refuses like too few rounds.
    {"calc 4", MenuCommand::HandicapCalculator, 4, 1, 10, 1, 0, A::ShowMessage, tooFew(5), "Handicap Calculator", true,
     1},
    {"calc index 99.1", MenuCommand::HandicapCalculator, 6, 1, 99.1, 1, 0, A::ShowMessage, tooFew(5),
     "Handicap Calculator", true, 1},
    {"calc index 99", MenuCommand::HandicapCalculator, 6, 1, 99, 1, 0, A::Proceed, {}, "", false, 0},
    {"calc off", MenuCommand::HandicapCalculator, 6, 0, 12, 1, 0, A::StopSilently, {}, "", false, 2},
    // Performance by Handicap Differential.
    {"perf off", MenuCommand::PerformanceByDifferential, 0, 0, 0, 1, 0, A::StopSilently, {}, "", false, 1},
    {"perf 0", MenuCommand::PerformanceByDifferential, 0, 1, 0, 1, 0, A::ShowMessage, kNoRounds,
     "Performance by Handicap Differential", true, 2},
    {"perf 1", MenuCommand::PerformanceByDifferential, 1, 1, 0, 1, 0, A::ShowMessage, twoRounds("Performance Analysis"),
     "Performance Analysis", true, 3},
    {"perf 2", MenuCommand::PerformanceByDifferential, 2, 1, 0, 1, 0, A::Proceed, {}, "", false, 0},
    // Tracking Average ignores the handicap switch.
    {"avg 1 off", MenuCommand::TrackingAverage, 1, 0, 0, 1, 0, A::ShowMessage, twoRounds("Performance Analysis"),
     "Performance Analysis", true, 1},
    {"avg 2 off", MenuCommand::TrackingAverage, 2, 0, 0, 1, 0, A::Proceed, {}, "", false, 0},
    {"crs avg 0", MenuCommand::CurrentCourseAverages, 0, 1, 0, 1, 0, A::ShowMessage, tooFew(1),
     "Current Course Handicap", true, 1},
    {"crs avg 1", MenuCommand::CurrentCourseAverages, 1, 1, 0, 1, 0, A::Proceed, {}, "", false, 0},
    // Trends.
    {"trend 0", MenuCommand::TrendByRound, 0, 1, 0, 1, 0, A::ShowMessage, kNoRounds, "  SRP/Putt/Fairway Analysis",
     true, 1},
    {"trend 1", MenuCommand::TrendByRound, 1, 1, 0, 1, 0, A::ShowMessage, twoRounds("Trend Analysis"), "Trend Analysis",
     true, 2},
    {"hole 1", MenuCommand::TrendByHole, 1, 1, 0, 1, 0, A::ShowMessage, twoRounds("Trend Analysis"), "Trend Analysis",
     true, 2},
    {"hole 2", MenuCommand::TrendByHole, 2, 0, 0, 1, 0, A::Proceed, {}, "", false, 0},
    {"par 0", MenuCommand::ScoreDistribution, 0, 1, 0, 1, 0, A::ShowMessage, kNoRounds, "Hole Trend Analysis", true, 1},
    {"par 1", MenuCommand::ScoreDistribution, 1, 1, 0, 1, 0, A::Proceed, {}, "", false, 0},
    // Rounds and courses.
    {"view round 0", MenuCommand::ViewRound, 0, 1, 0, 1, 0, A::ShowMessage, kNoRoundsWarn, "Warning", true, 1},
    {"edit round 0", MenuCommand::EditRound, 0, 1, 0, 1, 0, A::ShowMessage, kNoRoundsWarn, "Warning", true, 1},
    {"list 0", MenuCommand::RoundsList, 0, 1, 0, 1, 0, A::ShowMessage, kNoRoundsWarn, "Warning", true, 1},
    {"notes 0", MenuCommand::RoundNotes, 0, 1, 0, 1, 0, A::ShowMessage, kNoRoundsWarn, "Warning", true, 1},
    {"notes 1", MenuCommand::RoundNotes, 1, 1, 0, 0, 0, A::Proceed, {}, "", false, 0},
    {"add round no course", MenuCommand::AddRound, 3, 1, 0, 0, 0, A::ShowMessage, kNoCourses, "Warning", true, 1},
    {"view course none", MenuCommand::ViewCourse, 3, 1, 0, 0, 0, A::ShowMessage, kNoCourses, "Warning", true, 1},
    {"edit course one", MenuCommand::EditCourse, 0, 1, 0, 1, 0, A::Proceed, {}, "", false, 0},
    {"add course none", MenuCommand::AddCourse, 0, 0, 0, 0, 8, A::Proceed, {}, "", false, 0},
    // Golfers: eight extra golfers is the limit, for both menus.
    {"add golfer 8", MenuCommand::AddGolfer, 0, 1, 0, 0, 8, A::ShowMessage, kGolfers, "Add a Golfer", false, 1},
    {"golfers add 8", MenuCommand::GolfersAddGolfer, 0, 1, 0, 0, 8, A::ShowMessage, kGolfers, "Add a Golfer", false, 1},
    {"add golfer 7", MenuCommand::AddGolfer, 0, 1, 0, 0, 7, A::Proceed, {}, "", false, 0},
    // No checks at all.
    {"holes in one", MenuCommand::HolesInOne, 0, 0, 0, 0, 8, A::Proceed, {}, "", false, 0},
    {"scorecard", MenuCommand::PrintScorecard, 0, 0, 0, 0, 8, A::Proceed, {}, "", false, 0},
    {"range", MenuCommand::AddRange, 0, 0, 0, 0, 8, A::Proceed, {}, "", false, 0},
    {"calendar", MenuCommand::Calendar, 0, 0, 0, 0, 8, A::Proceed, {}, "", false, 0},
};

// Makes one test of each row, named after its label. GoogleTest does not accept two equal names in
// a suite, so a new row needs a label of its own.
INSTANTIATE_TEST_SUITE_P(MenuRules, GuardTable, ::testing::ValuesIn(kRows), CaseName<&Row::label>());

} // namespace
