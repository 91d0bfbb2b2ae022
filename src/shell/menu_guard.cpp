/*
 * Decides from a set of counts and switches whether a menu command may go on. GuardCommand builds
 * an ordered list of tests for the command, and firstFailure turns the first one that fails into
 * the verdict. The order within a list therefore matters as much as the tests: it settles which
 * message appears, or whether the command ends without one. Nothing is kept between calls.
 */
#include "shell/menu_guard.h"

#include <vector>

namespace {

const QString kNeedTwoRounds = QStringLiteral("            You need at least 2 rounds...");

QString twoRounds(const QString &analysis)
{
    return QStringLiteral("There are insufficient rounds for ") + analysis + QLatin1Char('\n') + kNeedTwoRounds;
}

// One test of a command: when `fails` holds, the command ends with `outcome`.
struct Test {
    // Holds the finished result, not a condition to run later: every test in a list is evaluated
    // before firstFailure looks at the first.
    bool fails;
    GuardVerdict::Action action;
    QString text;
    QString title;
    bool informationIcon;
};

// The icon is on unless the caller passes false, as the five-rounds and golfer-limit tests do.
Test message(bool fails, const QString &text, const QString &title, bool icon = true)
{
    return {fails, GuardVerdict::ShowMessage, text, title, icon};
}

Test silent(bool fails)
{
    return {fails, GuardVerdict::StopSilently, {}, {}, false};
}

// Position counts the passed tests too. PerformanceByDifferential with the handicap on and 1 round
// passes the silent test and rounds < 1, then fails rounds < 2, so the verdict reports test 3.
GuardVerdict firstFailure(const std::vector<Test> &tests)
{
    int position = 0;
    for (const Test &t : tests) {
        ++position;
        if (t.fails)
            return {t.action, t.text, t.title, t.informationIcon, position};
    }
    // An empty verdict carries the defaults, Proceed and test 0.
    return {};
}

} // namespace

QString NoRoundsMessageText()
{
    return QStringLiteral("There are no Round Entries  to Analyze...\nSelect Add (Round) from Main Menu");
}

QString TooFewRoundsMessageText(int minimum)
{
    return QStringLiteral("There are Insufficient Number of Round Entries\n           (Minimum of %1 Rounds Required)\n"
                          " \n       Select Add (Round) from Main Menu")
        .arg(minimum);
}

QString WarnNoCoursesText()
{
    return QStringLiteral("There are no Courses on file.\nChoose Add A COURSE from the Menu.");
}

QString WarnNoRoundsText()
{
    return QStringLiteral("There are no rounds to Edit or View.\nSelect ADD A ROUND from the Main Menu.");
}

GuardVerdict GuardCommand(MenuCommand command, const GuardFacts &f)
{
    const int rounds = f.roundCount;
    // With the switch at 0 the five-rounds test below cannot fail, since it asks for exactly 1;
    // the handicapOff test that follows it in a list then decides.
    const bool handicapOff = f.handicapEnabled == 0;
    const QString warning = QStringLiteral("Warning");
    const Test noCourses = message(f.courseCount < 1, WarnNoCoursesText(), warning);
    const Test noRounds = message(rounds < 1, WarnNoRoundsText(), warning);
    const Test fiveRounds =
        message(f.handicapEnabled == 1 && rounds < 5,
                QStringLiteral("You must enter at least 5 rounds to calculate a Tracking Handicap Index"),
                QStringLiteral("Tracking Handicap Index"), false);
    // The count leaves out the owner. With 7 golfers one more may be added, making 8 and the
    // owner, 9 in all; at 8 the command is refused.
    const Test golferLimit =
        message(f.golferCount > 7, QStringLiteral("Only 9 Golfers Allowed - You must delete one before adding another"),
                QStringLiteral("Add a Golfer"), false);

    switch (command) {
    case MenuCommand::AddRound:
    case MenuCommand::ViewCourse:
    case MenuCommand::EditCourse:
        return firstFailure({noCourses});

    case MenuCommand::ViewRound:
    case MenuCommand::EditRound:
    case MenuCommand::RoundsList:
    case MenuCommand::RoundNotes:
        return firstFailure({noRounds});

    case MenuCommand::AddGolfer:
    case MenuCommand::GolfersAddGolfer:
        return firstFailure({golferLimit});

    case MenuCommand::TrendByRound:
    case MenuCommand::TrendByHole:
        // No rounds fails both tests, so the test for none must come first to give its own text;
        // exactly 1 round reaches the second.
        return firstFailure(
            {message(rounds < 1, NoRoundsMessageText(), QStringLiteral("  SRP/Putt/Fairway Analysis")),
             message(rounds < 2, twoRounds(QStringLiteral("Trend Analysis")), QStringLiteral("Trend Analysis"))});

    case MenuCommand::ScoreDistribution:
        return firstFailure({message(rounds < 1, NoRoundsMessageText(), QStringLiteral("Hole Trend Analysis"))});

    case MenuCommand::CurrentCourseAverages:
        return firstFailure(
            {message(rounds < 1, TooFewRoundsMessageText(1), QStringLiteral("Current Course Handicap"))});

    case MenuCommand::TrackingAverage:
        // One test covers both cases here: 0 rounds and 1 round get the same text.
        return firstFailure({message(rounds < 2, twoRounds(QStringLiteral("Performance Analysis")),
                                     QStringLiteral("Performance Analysis"))});

    case MenuCommand::PerformanceByDifferential:
        return firstFailure(
            {silent(handicapOff),
             message(rounds < 1, NoRoundsMessageText(), QStringLiteral("Performance by Handicap Differential")),
             message(rounds < 2, twoRounds(QStringLiteral("Performance Analysis")),
                     QStringLiteral("Performance Analysis"))});

    case MenuCommand::IndexCurrent:
        return firstFailure(
            {fiveRounds, silent(handicapOff), message(rounds < 1, NoRoundsMessageText(), QStringLiteral("Handicap"))});

    // Differs from IndexCurrent only in the second test. With the handicap off and no rounds the
    // verdict is RunGate, because the gate comes before the rounds message.
    case MenuCommand::IndexButton: {
        GuardVerdict v = firstFailure({fiveRounds,
                                       {handicapOff, GuardVerdict::RunGate, {}, {}, false},
                                       message(rounds < 1, NoRoundsMessageText(), QStringLiteral("Handicap"))});
        return v;
    }

    case MenuCommand::IndexButtonAfterGate:
        // The five-rounds test is not repeated once the gate has switched the handicap features on.
        return firstFailure(
            {silent(handicapOff), message(rounds < 1, NoRoundsMessageText(), QStringLiteral("Handicap"))});

    // The silent test leads, so with the handicap off the user gets no message, whatever the
    // number of rounds.
    case MenuCommand::IndexHistory:
        return firstFailure({silent(handicapOff),
                             message(rounds < 1, NoRoundsMessageText(), QStringLiteral("Tracking Handicap Index")),
                             message(rounds < 2, twoRounds(QStringLiteral("Tracking Handicap")),
                                     QStringLiteral("Tracking Handicap Index"))});

    // Here the rounds are tested before the switch: with 2 rounds and the handicap off the message
    // still appears, and only from 5 rounds on does the command end silently.
    case MenuCommand::CourseHandicaps:
        return firstFailure({message(rounds < 5, TooFewRoundsMessageText(5), QStringLiteral("Current Course Handicap")),
                             silent(handicapOff)});

    // An index above 99 stops the command with the same text as too few rounds, even with 12
    // rounds entered; exactly 99 passes.
    case MenuCommand::HandicapCalculator:
        return firstFailure({message(rounds < 5 || f.handicapIndex > 99, TooFewRoundsMessageText(5),
                                     QStringLiteral("Handicap Calculator")),
                             silent(handicapOff)});

    // These commands have no test and fall through to Proceed. They are listed instead of using a
    // default label, so a compiler that checks enum switches can point out a command added without
    // a case.
    case MenuCommand::PrintScorecard:
    case MenuCommand::BackupData:
    case MenuCommand::RestoreData:
    case MenuCommand::Exit:
    case MenuCommand::AddCourse:
    case MenuCommand::AddRange:
    case MenuCommand::GolfersSelectDelete:
    case MenuCommand::CourseList:
    case MenuCommand::PhoneNumbers:
    case MenuCommand::ViewRange:
    case MenuCommand::Calendar:
    case MenuCommand::HolesInOne:
    case MenuCommand::AboutHelp:
    case MenuCommand::SearchHelp:
    case MenuCommand::TechnicalSupport:
    case MenuCommand::Visit:
    case MenuCommand::TipsAndTrivia:
    case MenuCommand::About:
        break;
    }
    return {};
}
