// The calendar window: opening on gCalendarDate, Today, Cancel, closing when another window becomes
// active, and what a pick writes for each caller, with small stand-ins for the callers' windows.
#include "golfers_courses/frmRange.h"
#include "model/app_state.h"
#include "model/clock.h"
#include "model/legacy_format.h"
#include "model/ole_date.h"
#include "pickers/frmCal.h"
#include "pickers/frmFilter.h"
#include "platform/form.h"
#include "session/app_events.h"
#include "support/shots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace calendar;

namespace {
double V(int y, int m, int d)
{
    return ToOleDate(QDate(y, m, d));
}

// What the stand-in caller windows received.
struct Received {
    QString roundDate, slope = QStringLiteral("113"), courseHandicap, scoreCardDate, from, to;
    int greyed = -1;
    int opened = 0;
};

class CalendarFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        gCalendarDate = TaggedValue::Date(V(1998, 5, 10));
        // The stand-ins take a pick as the round window, the score-card window and the filter dialog do.
        AppEvents &events = AppEvents::instance();
        m_connections = {
            QObject::connect(&events, &AppEvents::roundWindowRequested, [this] { ++got.opened; }),
            QObject::connect(&events, &AppEvents::datePicked,
                             [this](int mode, double picked, int target) {
                                 const QDate date = FromOleDate(picked);
                                 if (mode == kModeAddRound || mode == kModeStoredRound) {
                                     const RoundCardPick pick = RoundCardForPickedDay(picked, got.slope);
                                     got.roundDate = pick.dateText;
                                     if (pick.grey >= 0)
                                         got.greyed = pick.grey;
                                     got.courseHandicap = pick.courseHandicap;
                                 }
                                 if (mode == kModePrintScorecard)
                                     got.scoreCardDate = Format(date, QStringLiteral("dddddd"));
                                 if (target == 1)
                                     got.from = Format(date, QStringLiteral("mmm. dd, yyyy"));
                                 if (target == 2)
                                     got.to = Format(date, QStringLiteral("mmm. dd, yyyy"));
                             }),
        };
    }
    void TearDown() override
    {
        Forms::Unload<frmCal>();
        Forms::Unload<frmRange>();
        Forms::Unload<frmFilter>();
        Forms::FlushDeleted();
        for (const QMetaObject::Connection &c : m_connections)
            QObject::disconnect(c);
        ResetAppState();
    }
    void AddRound(double date, float indexAtRound)
    {
        gRoundCount = static_cast<int16_t>(gRoundCount + 1);
        gRounds.RedimPreserve(gRoundCount + 2);
        gRounds[gRoundCount].Date = TaggedValue::Date(date);
        gRounds[gRoundCount].IndexAtRound = indexAtRound;
    }
    // Clicks the panel of a day of the month shown.
    void ClickDay(frmCal &cal, int day)
    {
        const int panel = PanelOfDay(cal.Layout(), day);
        ASSERT_GE(panel, 0);
        QTest::mouseClick(cal.pnlday[static_cast<size_t>(panel)], Qt::LeftButton);
    }
    Received got;
    std::vector<QMetaObject::Connection> m_connections;
};
} // namespace

TEST_F(CalendarFormTest, OpensOnCalendarDateWithRoundMarksAndScrolls)
{
    AddRound(V(1998, 5, 2), 10.1f);
    AddRound(V(1998, 5, 2), 10.2f);
    AddRound(V(1998, 5, 17), 10.3f);
    frmCal &cal = Forms::Show<frmCal>();
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("May 1998"));
    EXPECT_TRUE(cal.hscrDate->isEnabled());
    EXPECT_EQ(cal.hscrDate->value(), (1998 - 1980) * 12 + 5);
    EXPECT_EQ(cal.pnlday[6]->text(), QStringLiteral("2")); // May 1998 starts on a Friday
    EXPECT_FALSE(cal.pnlday[4]->isEnabled());
    EXPECT_TRUE(cal.pnlday[6]->styleSheet().contains(QStringLiteral("rgb(0,255,0)")));
    EXPECT_TRUE(cal.pnlday[21]->styleSheet().contains(QStringLiteral("rgb(0,255,0)")));
    EXPECT_TRUE(cal.pnlday[7]->styleSheet().contains(QStringLiteral("rgb(255,255,192)")));

    cal.hscrDate->setValue(cal.hscrDate->value() + 1);
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("June 1998"));
    EXPECT_TRUE(cal.pnlday[6]->styleSheet().contains(QStringLiteral("rgb(255,255,192)")));
    cal.hscrDate->setValue(0);
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("January 1980"));
    EXPECT_EQ(cal.pnlday[2]->text(), QStringLiteral("1"));
    SaveShot(cal, QStringLiteral("parvane-frmCal"));
}

TEST_F(CalendarFormTest, TodayMarksTodayRedUntilTheNextLayout)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    AddRound(V(2026, 12, 12), 8.0f);
    frmCal &cal = Forms::Show<frmCal>();
    QTest::mouseClick(cal.cmdtoday, Qt::LeftButton);
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("December 2026"));
    const int today = PanelOfDay(cal.Layout(), 12);
    EXPECT_TRUE(cal.pnlday[static_cast<size_t>(today)]->styleSheet().contains(QStringLiteral("rgb(255,0,0)")));
    cal.hscrDate->setValue(cal.hscrDate->value() - 1);
    cal.hscrDate->setValue(cal.hscrDate->value() + 1);
    EXPECT_TRUE(cal.pnlday[static_cast<size_t>(today)]->styleSheet().contains(QStringLiteral("rgb(0,255,0)")));
}

TEST_F(CalendarFormTest, CancelAndDeactivationClose)
{
    gCalendarClosed = 0;
    frmCal &cal = Forms::Show<frmCal>();
    QTest::mouseClick(cal.Command3d1, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmCal>());
    EXPECT_EQ(gCalendarClosed.toInt(), 1);
    EXPECT_EQ(gChangePromptDone.toInt(), 1);
    EXPECT_EQ(gCalendarDate.toDouble(), V(1998, 5, 10));

    Forms::FlushDeleted();
    gCalendarClosed = 0;
    frmCal &again = Forms::Show<frmCal>();
    again.Form_Deactivate(); // another window of the program became active
    EXPECT_FALSE(Forms::IsLoaded<frmCal>());
    EXPECT_EQ(gCalendarClosed.toInt(), 0);
}

TEST_F(CalendarFormTest, MainWindowModeOpensTheRoundOnOrAfterTheDay)
{
    gFormMode = 34;
    frmCal &cal = Forms::Show<frmCal>();
    ClickDay(cal, 12); // no rounds: the date is stored, the calendar stays open
    EXPECT_EQ(gCalendarDate.toDouble(), V(1998, 5, 12));
    EXPECT_TRUE(Forms::IsLoaded<frmCal>());
    EXPECT_EQ(got.opened, 0);

    AddRound(V(1998, 5, 2), 10.0f);
    AddRound(V(1998, 5, 20), 11.0f);
    AddRound(V(1998, 5, 20), 12.0f);
    ClickDay(cal, 20);
    EXPECT_EQ(gCurrentRound, 2);
    EXPECT_EQ(gFormMode, 12);
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(got.opened, 1);
    EXPECT_EQ(gCalendarClosed.toInt(), 0);
    // The calendar is done with the pick: it is not left open in the round window's mode, where another
    // click would re-date a round and replace the index.
    EXPECT_FALSE(Forms::IsLoaded<frmCal>());
    Forms::FlushDeleted();

    gFormMode = 34;
    gHandicapIndex = TaggedValue::Single(9.9f);
    ClickDay(Forms::Show<frmCal>(), 31); // after the newest round: the newest opens
    EXPECT_EQ(gCurrentRound, 3);
    EXPECT_EQ(got.opened, 2);
    EXPECT_FALSE(Forms::IsLoaded<frmCal>());
    EXPECT_NEAR(gHandicapIndex.toDouble(), 9.9, 1e-6) << "the index is the round window's business";
    EXPECT_TRUE(got.roundDate.isEmpty()) << "no round was re-dated";
}

TEST_F(CalendarFormTest, ADayPickedForTheMainWindowDoesNotDateTheNextRangeVisit)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    gFormMode = 34;
    frmCal &cal = Forms::Show<frmCal>();
    ClickDay(cal, 12); // no rounds: nothing to open
    EXPECT_TRUE(Forms::IsLoaded<frmCal>());
    QTest::mouseClick(cal.Command3d1, Qt::LeftButton);
    Forms::FlushDeleted();

    // Add > Range opens on today, not on the day picked for the main window.
    gFormMode = 50;
    frmRange &range = Forms::Show<frmRange>();
    EXPECT_EQ(range.pnlDate->text(), QStringLiteral("Dec. 12, 2026"));
    EXPECT_EQ(range.VisitDate(), V(2026, 12, 12));
    // A day picked for the range window itself goes to it.
    ClickDay(Forms::Show<frmCal>(), 3);
    EXPECT_EQ(range.pnlDate->text(), QStringLiteral("May. 03, 1998"));
    Forms::Unload<frmRange>();
    Forms::FlushDeleted();

    // Nor does a day picked for another window carry over into the next range visit.
    gFormMode = 100;
    ClickDay(Forms::Show<frmCal>(), 7);
    EXPECT_FALSE(got.scoreCardDate.isEmpty());
    gFormMode = 50;
    EXPECT_EQ(Forms::Show<frmRange>().pnlDate->text(), QStringLiteral("Dec. 12, 2026"));
}

TEST_F(CalendarFormTest, TheRangeWindowsCalendarOpensOnTheVisitsDate)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    gCalendarDate = TaggedValue::Date(V(2027, 12, 15)); // the day last picked, for another window
    gFormMode = 50;
    frmRange &range = Forms::Show<frmRange>();
    QTest::mouseClick(range.Command3D5, Qt::LeftButton);
    frmCal *cal = Forms::IfLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->Layout().shown, (calendar::YearMonth{2026, 12})) << "the month of the range window's date";
    EXPECT_EQ(cal->panel3d2->text(), QStringLiteral("December 2026"));

    // A day of another month picked for the range window: the next opening shows that month, whatever was
    // picked for another window meanwhile.
    cal->hscrDate->setValue(cal->hscrDate->value() + 3);
    ClickDay(*cal, 9);
    Forms::FlushDeleted();
    EXPECT_EQ(range.pnlDate->text(), QStringLiteral("Mar. 09, 2027"));
    gCalendarDate = TaggedValue::Date(V(1998, 5, 10));
    QTest::mouseClick(range.Command3D5, Qt::LeftButton);
    cal = Forms::IfLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->Layout().shown, (calendar::YearMonth{2027, 3}));

    // Opened without a date of its caller, the calendar shows gCalendarDate as ever.
    Forms::Unload<frmCal>();
    Forms::FlushDeleted();
    gFormMode = 34;
    EXPECT_EQ(Forms::Show<frmCal>().Layout().shown, (calendar::YearMonth{1998, 5}));
}

TEST_F(CalendarFormTest, RoundWindowModesWriteDateIndexAndCourseHandicap)
{
    AddRound(V(1998, 5, 2), -2.7f);
    AddRound(V(1998, 5, 20), 12.0f);
    struct Case {
        int mode;
        int day;
        const char *slope;
        double index;
        const char *handicap;
    } cases[] = {
        {11, 1, "113", -2.7, "+ 3"}, // before the oldest round: the index of round 1
        {12, 5, "130", 12.0, " 14"}, // the index in force for the next round
        {11, 5, "", 12.0, " 0"},     // no SLOPE
    };
    for (const auto &c : cases) {
        gFormMode = static_cast<int16_t>(c.mode);
        got.slope = QString::fromLatin1(c.slope);
        frmCal &cal = Forms::Show<frmCal>();
        ClickDay(cal, c.day);
        EXPECT_FALSE(Forms::IsLoaded<frmCal>());
        Forms::FlushDeleted();
        EXPECT_EQ(got.roundDate, Format(QDate(1998, 5, c.day), QStringLiteral("dddddd")));
        EXPECT_NEAR(gHandicapIndex.toDouble(), c.index, 1e-6);
        EXPECT_EQ(got.courseHandicap, QString::fromLatin1(c.handicap));
        EXPECT_EQ(gCalendarClosed.toInt(), 1);
        EXPECT_EQ(gDataChanged, 1);
        EXPECT_EQ(got.greyed, -1);
    }
}

TEST_F(CalendarFormTest, NineHoleGolferWithoutIndexGreysTheRoundWindow)
{
    gHolesMode = 9;
    gGolferSexCode = 2;
    gHandicapEnabled = 0;
    gFormMode = 11;
    got.slope = QStringLiteral("120");
    ClickDay(Forms::Show<frmCal>(), 9); // no rounds: the index is computed anew, and there is none
    EXPECT_GT(gHandicapIndex.toDouble(), kNoIndexAbove);
    EXPECT_EQ(got.greyed, 1); // the adjusted gross score too, with the handicap features off
}

TEST_F(CalendarFormTest, ScoreCardAndFilterModes)
{
    gFormMode = 100;
    ClickDay(Forms::Show<frmCal>(), 7);
    EXPECT_EQ(got.scoreCardDate, Format(QDate(1998, 5, 7), QStringLiteral("dddddd")));
    Forms::FlushDeleted();

    gFormMode = 23;
    gCalendarTarget = 1;
    ClickDay(Forms::Show<frmCal>(), 3);
    EXPECT_EQ(got.from, QStringLiteral("May. 03, 1998"));
    EXPECT_EQ(got.to, QString());
    EXPECT_EQ(gDateChangeCode.toInt(), 5);
    EXPECT_EQ(gCalendarTarget.toInt(), 0);
    Forms::FlushDeleted();

    gFormMode = 944;
    gCalendarTarget = 2;
    ClickDay(Forms::Show<frmCal>(), 9);
    EXPECT_EQ(got.to, QStringLiteral("May. 09, 1998"));
    EXPECT_EQ(gDateChangeCode.toInt(), 10);
    Forms::FlushDeleted();

    // The help context follows the caller; the filter dialog's own one wins while it is visible.
    frmFilter &filter = Forms::Get<frmFilter>(); // loaded hidden, as an analysis window loads it
    frmCal &behind = Forms::Show<frmCal>();
    behind.Form_Activate();
    EXPECT_EQ(behind.HelpContextID, 405);
    Forms::Unload<frmCal>();
    Forms::FlushDeleted();
    gRefreshPending = 0; // the filter shown without its count (no caller hands it rounds here)
    filter.show();
    frmCal &cal = Forms::Show<frmCal>();
    cal.Form_Activate();
    EXPECT_EQ(cal.HelpContextID, 445);
    EXPECT_EQ(gRefreshPending, 1);
}

TEST_F(CalendarFormTest, RangeModeWritesTheRangeWindow)
{
    gFormMode = 50;
    frmRange &range = Forms::Show<frmRange>();
    range.setEnabled(false);
    ClickDay(Forms::Show<frmCal>(), 5);
    EXPECT_TRUE(range.isEnabled());
    EXPECT_EQ(range.pnlDate->text(), QStringLiteral("May. 05, 1998"));
    EXPECT_EQ(range.VisitDate(), V(1998, 5, 5));
    EXPECT_FALSE(Forms::IsLoaded<frmCal>());
}
