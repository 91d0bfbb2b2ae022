#pragma once
// The checks that the main window's commands make before they open a window.
//
// Every command of the menu bar (and the two picture buttons) tests the number of rounds, courses or golfers
// and the handicap switch in a fixed order; the first test that fails either shows a message and ends the
// command, or ends it silently. This module answers, for a command and the current facts, which of these
// happens. It touches no window and no global: the main window reads the globals into GuardFacts, asks, and
// acts on the verdict.
#include <QString>

enum class MenuCommand {
    PrintScorecard,
    BackupData,
    RestoreData,
    Exit,
    AddRound,
    AddCourse,
    AddRange,
    AddGolfer,           // Add > Golfer
    GolfersAddGolfer,    // Golfers > Add a Golfer
    GolfersSelectDelete, // Golfers > Select / Delete a Golfer
    ViewRound,
    EditRound,
    RoundsList,
    RoundNotes,
    ViewCourse,
    EditCourse,
    CourseList,
    PhoneNumbers,
    ViewRange,
    Calendar, // View > Calendar and the calendar button
    TrendByRound,
    TrendByHole,
    ScoreDistribution,
    CurrentCourseAverages,
    TrackingAverage,
    HolesInOne,
    PerformanceByDifferential,
    IndexCurrent,         // Stats > Tracking Handicap Index > Current
    IndexButton,          // the index button: as IndexCurrent, but a switched-off handicap runs the gate
    IndexButtonAfterGate, // the index button's remaining tests once the gate has switched the handicap on
    IndexHistory,
    CourseHandicaps,
    HandicapCalculator,
    AboutHelp,
    SearchHelp,
    TechnicalSupport,
    Visit,
    TipsAndTrivia,
    About,
};

struct GuardFacts {
    int roundCount = 0; // rounds of the current golfer
    int courseCount = 0;
    int golferCount = 0;      // golfers besides the owner
    int handicapEnabled = 1;  // 1 = the handicap features are on
    double handicapIndex = 0; // the current index as a number (an empty index counts as 0)
};

struct GuardVerdict {
    enum Action {
        Proceed,      // every test passed
        StopSilently, // the handicap features are off: end without a word
        ShowMessage,  // show text/title (one OK button) and end
        RunGate,      // the index button: ask the handicap gate, then ask again with IndexButtonAfterGate
    };
    Action action = Proceed;
    QString text; // lines joined by "\n"
    QString title;
    bool informationIcon = false;
    int test = 0; // 1-based position of the test that stopped the command, 0 when it proceeds
};

GuardVerdict GuardCommand(MenuCommand command, const GuardFacts &facts);

// The message texts the commands share (also used where a window repeats them).
QString NoRoundsMessageText();
QString TooFewRoundsMessageText(int minimum);
QString WarnNoCoursesText();
QString WarnNoRoundsText();
