// The round filter dialog driven by keys and clicks, and the frame of the list and analysis windows, with
// small stand-ins for the analysis windows: the refresh hand-over, Apply and Cancel for each caller, the
// main window's enabled state, and the reloads when the golfer's rounds change.
#include "model/ole_date.h"
#include "pickers/analysis_window.h"
#include "pickers/frmCal.h"
#include "pickers/frmFilter.h"
#include "platform/list_box.h"
#include "platform/twips.h"
#include "session/app_events.h"
#include "support/shots.h"
#include "support/wait.h"
#include "support/window_fixture.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

double D(int y, int m, int d)
{
    return ToOleDate(QDate(y, m, d));
}

// An analysis window reduced to its filter panels, its cover and a count of its recomputations.
class StandIn : public AnalysisWindow {
public:
    explicit StandIn(Frame frame) : AnalysisWindow(std::move(frame))
    {
        SetClientSizeTwips(this, 3600, 1500);
        pnlfrom = new QLabel(this);
        pnlto = new QLabel(this);
        pnlCall = new QLabel(this);
        SetTwipsGeometry(pnlfrom, 60, 60, 1500, 255);
        SetTwipsGeometry(pnlto, 1800, 60, 1500, 255);
        SetTwipsGeometry(pnlCall, 60, 400, 3000, 255);
        SetFilterPanels(pnlfrom, pnlto, pnlCall);
        MakeCover(3600, 1500);
    }
    void Recompute() override
    {
        ++recomputes;
        selected = round_filter::SelectedRounds(round_filter::RoundsOnFile(), CurrentSelection());
    }
    QLabel *pnlfrom, *pnlto, *pnlCall;
    int recomputes = 0;
    std::vector<int> selected;
};

AnalysisWindow::Frame TrendFrame()
{
    AnalysisWindow::Frame f;
    f.filterCaller = QStringLiteral("frmtrend1");
    f.mainWindow = AnalysisWindow::MainWindowRule::EveryActivation;
    f.cancelledReset = AnalysisWindow::CancelledReset::EveryActivation;
    return f;
}
AnalysisWindow::Frame DifferentialFrame()
{
    AnalysisWindow::Frame f;
    f.filterCaller = QStringLiteral("frmGDif");
    f.loadRefresh = AnalysisWindow::LoadRefresh::WithRounds;
    return f;
}
AnalysisWindow::Frame ListFrame()
{
    AnalysisWindow::Frame f;
    f.filterCaller = QStringLiteral("frmRList");
    f.copiesFilterAlways = true;
    f.loadRefresh = AnalysisWindow::LoadRefresh::Never;
    f.recomputesAtLoad = true;
    f.hidesCoverAfterRecompute = true;
    f.leavesMainDisabledForRoundCard = true;
    f.hidesFilterOnUnload = true;
    return f;
}
AnalysisWindow::Frame HistoryFrame()
{
    AnalysisWindow::Frame f;
    f.filterCaller = QStringLiteral("frmIndex");
    f.disablesItselfWhenReopeningFilter = true;
    return f;
}

struct frmtrend1 : StandIn {
    frmtrend1() : StandIn(TrendFrame()) {}
};
struct frmGDif : StandIn {
    frmGDif() : StandIn(DifferentialFrame()) {}
};
struct frmRList : StandIn {
    frmRList() : StandIn(ListFrame()) {}
};
struct frmIndex : StandIn {
    frmIndex() : StandIn(HistoryFrame()) {}
};
struct frmcravg : StandIn {
    frmcravg() : StandIn(UnfilteredFrame()) {}
};

class FilterWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow = new Form; // unloaded with every other window after the test
        Forms::SetMain(mainWindow);
        mainWindow->show();
    }
    void TearDown() override
    {
        Forms::Unload<frmCal>();
        WindowTest::TearDown();
    }
    void AddRound(double date, const QString &course, bool tournament = false)
    {
        gRoundCount = static_cast<int16_t>(gRoundCount + 1);
        gRounds.RedimPreserve(gRoundCount + 2);
        RoundRecord &r = gRounds[gRoundCount];
        r.Id = gRoundCount;
        r.Date = TaggedValue::Date(date);
        r.CourseName.set(course);
        r.Tournament = tournament ? 1.0f : 0.0f;
    }
    void AddSampleRounds()
    {
        AddRound(D(1998, 5, 2), QStringLiteral("Pine Valley"));
        AddRound(D(1998, 5, 17), QStringLiteral("Oak Hill"), true);
        AddRound(D(1998, 7, 4), QStringLiteral("Pine Valley"), true);
        AddRound(D(1999, 3, 10), QStringLiteral("Augusta"));
    }
    template <class T>
    T &Open()
    {
        T &w = Forms::Show<T>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    frmFilter &OpenFilterFor(AnalysisWindow &window)
    {
        window.OpenFilter();
        frmFilter &filter = Forms::Get<frmFilter>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&filter));
        return filter;
    }
    // Picks row `row` of the course list as the user does, by the keyboard.
    static void PickCourse(frmFilter &filter, int row)
    {
        filter.Combo1->setFocus();
        QTest::keyClick(filter.Combo1, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(filter.Combo1, Qt::Key_Down);
    }
    Form *mainWindow = nullptr;
};

} // namespace

TEST_F(FilterWindowTest, FirstWindowLoadsTheFilterAndComputesAtItsFirstActivationOnly)
{
    AddSampleRounds();
    frmtrend1 &trend = Open<frmtrend1>();
    EXPECT_EQ(trend.pnlfrom->text(), QStringLiteral("May. 02, 1998"));
    EXPECT_EQ(trend.pnlto->text(), QStringLiteral("Mar. 10, 1999"));
    EXPECT_EQ(trend.pnlCall->text(), QStringLiteral(" ALL COURSES"));
    EXPECT_EQ(trend.recomputes, 1);
    EXPECT_EQ(trend.selected, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(gRefreshPending, 0);
    EXPECT_FALSE(Forms::MainEnabled());
    EXPECT_FALSE(Forms::Get<frmFilter>().isVisible()); // loaded hidden

    // Activations in between do not recompute.
    frmGDif &dif = Open<frmGDif>();
    EXPECT_EQ(dif.recomputes, 1);
    trend.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&trend));
    EXPECT_EQ(trend.recomputes, 1);

    // Closing: the flag is set for the next window and the main window is enabled.
    trend.Unload();
    EXPECT_EQ(gRefreshPending, 1);
    EXPECT_TRUE(Forms::MainEnabled());
}

TEST_F(FilterWindowTest, ApplyHandsTheFilterToTheCallerWhichRecomputesNext)
{
    AddSampleRounds();
    frmtrend1 &trend = Open<frmtrend1>();
    frmGDif &dif = Open<frmGDif>(); // a second window up, active last
    frmFilter &filter = OpenFilterFor(trend);
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmtrend1"));
    EXPECT_FALSE(trend.isEnabled());
    SaveShot(filter, QStringLiteral("parvane-frmFilter"));

    PickCourse(filter, 0);
    EXPECT_EQ(filter.CourseText(), QStringLiteral("Pine Valley").leftJustified(25));
    EXPECT_EQ(filter.CountText(), QStringLiteral("2"));
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    EXPECT_FALSE(filter.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&trend));
    EXPECT_TRUE(trend.isEnabled());
    EXPECT_EQ(trend.pnlCall->text(), QStringLiteral("Pine Valley").leftJustified(25));
    EXPECT_EQ(trend.recomputes, 2);
    EXPECT_EQ(trend.selected, (std::vector<int>{1, 3}));
    EXPECT_EQ(dif.recomputes, 1);
    EXPECT_EQ(gRefreshPending, 0);
}

TEST_F(FilterWindowTest, ApplyRefusesWithoutRoundsAndTheCallerWaits)
{
    frmtrend1 &trend = Open<frmtrend1>();
    EXPECT_EQ(trend.pnlCall->text(), QStringLiteral("ALL COURSES")); // no rounds: the window's own text
    EXPECT_TRUE(trend.pnlfrom->text().isEmpty());
    frmFilter &filter = OpenFilterFor(trend);
    EXPECT_EQ(filter.FromText(), QStringLiteral("Dec. 12, 2026"));
    EXPECT_EQ(filter.CountText(), QStringLiteral("0")); // counted at its activation

    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are no rounds for the filter conditions you have specified.\n"
                                                "            You need at least 1 round..."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Filter Parameters"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::Information);
    EXPECT_TRUE(filter.isVisible());
    EXPECT_FALSE(trend.isEnabled());
}

TEST_F(FilterWindowTest, CancelForEachCaller)
{
    AddSampleRounds();
    // The trend window: enabled, its cover hidden, the cancelled flag set (and reset at its activation).
    frmtrend1 &trend = Open<frmtrend1>();
    trend.ShowCover();
    frmFilter &filter = OpenFilterFor(trend);
    PickCourse(filter, 1);
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    EXPECT_EQ(gFilterCancelled, 1);
    EXPECT_TRUE(trend.isEnabled());
    EXPECT_FALSE(trend.p1->isVisible());
    EXPECT_FALSE(filter.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&trend));
    EXPECT_EQ(gFilterCancelled, 0);
    EXPECT_EQ(trend.recomputes, 1);                                   // it keeps its display
    EXPECT_EQ(trend.pnlCall->text(), QStringLiteral(" ALL COURSES")); // and its filter
    trend.Unload();

    // The differential window keeps its cover; the window loaded next starts from the unapplied course.
    frmGDif &dif = Open<frmGDif>();
    EXPECT_EQ(dif.pnlCall->text(), QStringLiteral("Oak Hill").leftJustified(25));
    dif.ShowCover();
    OpenFilterFor(dif);
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    EXPECT_EQ(gFilterCancelled, 1);
    EXPECT_TRUE(dif.isEnabled());
    EXPECT_TRUE(dif.p1->isVisible());
    dif.Unload();

    // The rounds list is enabled again only while it is visible, and sets no cancelled flag.
    gFilterCancelled = 0;
    frmRList &list = Forms::Get<frmRList>();
    list.OpenFilter();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    EXPECT_FALSE(list.isEnabled());
    EXPECT_EQ(gFilterCancelled, 0);

    // A caller that is none of the seven windows: Apply and Cancel only hide the dialog.
    gFilterCaller = "frmRound";
    filter.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    EXPECT_FALSE(filter.isVisible());
    EXPECT_FALSE(list.isEnabled());
}

TEST_F(FilterWindowTest, PickedDateAfterToIsCorrectedWithOneMessage)
{
    AddSampleRounds();
    gFormMode = kModeTrendByRound;
    gCalendarDate = TaggedValue::Date(D(2001, 6, 1));
    frmtrend1 &trend = Open<frmtrend1>();
    frmFilter &filter = OpenFilterFor(trend);
    QTest::mouseClick(filter.Command3d2, Qt::LeftButton);
    frmCal &cal = Forms::Get<frmCal>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cal));
    EXPECT_EQ(cal.HelpContextID, 445);
    EXPECT_EQ(gCalendarTarget.toInt(), 1);

    boxes.Answer(MsgAnswer::Ok);
    const int panel = calendar::PanelOfDay(cal.Layout(), 10);
    QTest::mouseClick(cal.pnlday[static_cast<std::size_t>(panel)], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("The FROM date cannot be later then the TO date."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Date Change"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::Exclamation);
    EXPECT_EQ(filter.FromText(), QStringLiteral("Mar. 10, 1999"));
    EXPECT_EQ(filter.ToText(), QStringLiteral("Mar. 10, 1999"));
    EXPECT_EQ(filter.CountText(), QStringLiteral("1"));
    EXPECT_EQ(gDateChangeCode.toInt(), 0);

    // A To picked without a conflict is taken as it is.
    gCalendarDate = TaggedValue::Date(D(2001, 6, 1));
    QTest::mouseClick(filter.Command3d3, Qt::LeftButton);
    frmCal &again = Forms::Get<frmCal>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    QTest::mouseClick(again.pnlday[static_cast<std::size_t>(calendar::PanelOfDay(again.Layout(), 10))], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    EXPECT_EQ(filter.ToText(), QStringLiteral("Jun. 10, 2001"));
    EXPECT_EQ(filter.CountText(), QStringLiteral("1"));
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(FilterWindowTest, FromAndToReachTheDialogWhileTheRoundCardHasItsMode)
{
    AddSampleRounds();
    gFormMode = kModeRoundsList;
    frmRList &list = Open<frmRList>();
    frmFilter &filter = OpenFilterFor(list);
    gFormMode = kModeStoredRound; // the round card, opened from the list, is up
    gCalendarDate = TaggedValue::Date(D(1998, 5, 1));
    QTest::mouseClick(filter.Command3d2, Qt::LeftButton);
    EXPECT_EQ(gFormMode, kModeRoundsList);
    frmCal &cal = Forms::Get<frmCal>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cal));
    QTest::mouseClick(cal.pnlday[static_cast<std::size_t>(calendar::PanelOfDay(cal.Layout(), 17))], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    EXPECT_EQ(filter.FromText(), QStringLiteral("May. 17, 1998"));
    EXPECT_EQ(filter.CountText(), QStringLiteral("3"));
    // The card's mode is back, and its changed flag is its own: the pick changed no round.
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_EQ(gDataChanged, 0);

    // So it is after a Cancel of the calendar, and after the calendar was left for another window.
    for (bool cancel : {true, false}) {
        QTest::mouseClick(filter.Command3d3, Qt::LeftButton);
        EXPECT_EQ(gFormMode, kModeRoundsList);
        frmCal &again = Forms::Get<frmCal>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
        if (cancel)
            QTest::mouseClick(again.Command3d1, Qt::LeftButton);
        else
            filter.activateWindow();
        EXPECT_SOON(!Forms::IsLoaded<frmCal>());
        EXPECT_EQ(gFormMode, kModeStoredRound) << (cancel ? "Cancel" : "another window");
        EXPECT_EQ(filter.ToText(), QStringLiteral("Mar. 10, 1999"));
        Forms::FlushDeleted();
    }
}

TEST_F(FilterWindowTest, YearAndMonthsByKeys)
{
    AddSampleRounds();
    frmtrend1 &trend = Open<frmtrend1>();
    frmFilter &filter = OpenFilterFor(trend);
    EXPECT_FALSE(filter.txtyear->isVisible());
    for (QPushButton *month : filter.Command1)
        EXPECT_FALSE(month->isEnabled()); // rounds over two years

    // Year, a year before 1980, Enter: the first year.
    QTest::mouseClick(filter.cmdyear, Qt::LeftButton);
    ASSERT_TRUE(filter.txtyear->isVisible());
    EXPECT_TRUE(filter.pnlyearview->isVisible());
    EXPECT_TRUE(filter.txtyear->hasFocus());
    EXPECT_EQ(filter.txtyear->text(), QStringLiteral("2026"));
    SaveShot(filter, QStringLiteral("parvane-frmFilter-year"));
    QTest::keyClicks(filter.txtyear, QStringLiteral("1975"));
    QTest::keyClick(filter.txtyear, Qt::Key_Return);
    EXPECT_EQ(filter.txtyear->text(), QStringLiteral("1980"));
    EXPECT_FALSE(filter.txtyear->isVisible());
    EXPECT_FALSE(filter.Pnlenter->isVisible());
    EXPECT_EQ(filter.FromText(), QStringLiteral("Jan. 01,1980"));
    EXPECT_EQ(filter.ToText(), QStringLiteral("Dec. 31,1980"));
    EXPECT_EQ(filter.CountText(), QStringLiteral("0"));
    EXPECT_EQ(filter.CourseText(), QStringLiteral(" NO ROUNDS"));
    EXPECT_TRUE(filter.cmdApply->hasFocus());

    // A year left by the mouse counts before the button's own step.
    QTest::mouseClick(filter.cmdyear, Qt::LeftButton);
    QTest::keyClicks(filter.txtyear, QStringLiteral("1998"));
    QTest::mouseClick(filter.Command3d1, Qt::LeftButton); // All Courses
    EXPECT_EQ(filter.FromText(), QStringLiteral("Jan. 01,1998"));
    EXPECT_EQ(filter.CourseText(), QStringLiteral(" ALL COURSES"));
    EXPECT_EQ(filter.CountText(), QStringLiteral("3"));
    auto monthsEnabled = [&filter] {
        std::vector<bool> enabled;
        for (QPushButton *month : filter.Command1)
            enabled.push_back(month->isEnabled());
        return enabled;
    };
    const std::vector<bool> none(12, false);
    EXPECT_EQ(monthsEnabled(),
              (std::vector<bool>{false, false, false, false, true, false, true, false, false, false, false, false}));
    QTest::mouseClick(filter.Command1[4], Qt::LeftButton);
    EXPECT_EQ(filter.FromText(), QStringLiteral("May. 01,1998"));
    EXPECT_EQ(filter.ToText(), QStringLiteral("May. 31,1998"));
    EXPECT_EQ(filter.CountText(), QStringLiteral("2"));

    // A year after 2099 gives the last year; Alt+A applies a year still in the box before its check.
    QTest::mouseClick(filter.cmdyear, Qt::LeftButton);
    QTest::keyClicks(filter.txtyear, QStringLiteral("2150"));
    boxes.Answer(MsgAnswer::Ok);
    QTest::keyClick(filter.txtyear, Qt::Key_A, Qt::AltModifier); // the button clicks a moment later
    EXPECT_SOON_EQ(boxes.Count(), 1);                            // no round in 2099
    EXPECT_EQ(filter.txtyear->text(), QStringLiteral("2099"));
    EXPECT_EQ(filter.FromText(), QStringLiteral("Jan. 01,2099"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Filter Parameters"));
    EXPECT_EQ(monthsEnabled(), none) << "the months of 1998 are off in a year without rounds";
    QTest::mouseClick(filter.cmdyear, Qt::LeftButton);
    QTest::keyClicks(filter.txtyear, QStringLiteral("1998"));
    QTest::keyClick(filter.txtyear, Qt::Key_Return);
    ASSERT_TRUE(filter.Command1[4]->isEnabled());
    QTest::mouseClick(filter.cmdAllrounds, Qt::LeftButton);
    EXPECT_EQ(monthsEnabled(), none) << "the whole history spans two years";
    QTest::mouseClick(filter.cmdyear, Qt::LeftButton);
    QTest::keyClicks(filter.txtyear, QStringLiteral("1998"));
    QTest::keyClick(filter.txtyear, Qt::Key_Return);
    QTest::mouseClick(filter.cmdyear, Qt::LeftButton);
    QTest::keyClicks(filter.txtyear, QStringLiteral("1999"));
    QTest::keyClick(filter.txtyear, Qt::Key_A, Qt::AltModifier);
    EXPECT_SOON(!filter.isVisible());
    EXPECT_EQ(monthsEnabled(),
              (std::vector<bool>{false, false, true, false, false, false, false, false, false, false, false, false}))
        << "only March of 1999, none of the months of 1998";
    EXPECT_EQ(trend.pnlfrom->text(), QStringLiteral("Jan. 01,1999"));
    EXPECT_EQ(trend.pnlto->text(), QStringLiteral("Dec. 31,1999"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&trend));
    EXPECT_EQ(trend.selected, (std::vector<int>{4}));
}

TEST_F(FilterWindowTest, TournamentIsBoldUntilTheNextChoice)
{
    AddSampleRounds();
    frmtrend1 &trend = Open<frmtrend1>();
    frmFilter &filter = OpenFilterFor(trend);
    QTest::mouseClick(filter.cmdtournamen, Qt::LeftButton);
    EXPECT_TRUE(filter.cmdtournamen->font().bold());
    EXPECT_EQ(gFilterTournamentOnly, 1);
    EXPECT_EQ(filter.CountText(), QStringLiteral("2"));
    EXPECT_EQ(filter.Combo1->ListCount(), 2);

    PickCourse(filter, 1); // Pine Valley
    EXPECT_FALSE(filter.cmdtournamen->font().bold());
    EXPECT_EQ(gFilterTournamentOnly, 0);
    EXPECT_EQ(filter.CountText(), QStringLiteral("2"));

    // Tournament, then Cancel: every later recomputation takes tournament rounds only.
    QTest::mouseClick(filter.cmdAllrounds, Qt::LeftButton);
    QTest::mouseClick(filter.cmdtournamen, Qt::LeftButton);
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    trend.Unload();
    frmGDif &dif = Open<frmGDif>();
    EXPECT_EQ(dif.selected, (std::vector<int>{2, 3}));
}

TEST_F(FilterWindowTest, TheDialogStartsAfreshWhenTheRoundsChange)
{
    AddSampleRounds();
    frmtrend1 &trend = Open<frmtrend1>();
    frmFilter &filter = OpenFilterFor(trend);
    PickCourse(filter, 2);
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&trend));

    // A round added: the analysis windows close, the dialog loads again on the whole history.
    AddRound(D(2000, 1, 1), QStringLiteral("Augusta"));
    emit AppEvents::instance().roundsChanged();
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmtrend1>());
    EXPECT_TRUE(Forms::MainEnabled());
    ASSERT_TRUE(Forms::IsLoaded<frmFilter>());
    frmFilter &fresh = Forms::Get<frmFilter>();
    EXPECT_FALSE(fresh.isVisible());
    EXPECT_EQ(fresh.CourseText(), QStringLiteral(" ALL COURSES"));
    EXPECT_EQ(fresh.ToText(), QStringLiteral("Jan. 01, 2000"));
    EXPECT_EQ(fresh.CountText(), QStringLiteral("5"));

    // Another golfer: the same, with his rounds.
    Open<frmGDif>();
    gRoundCount = 1;
    emit AppEvents::instance().golferDataReloaded();
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmGDif>());
    EXPECT_EQ(Forms::Get<frmFilter>().CountText(), QStringLiteral("1"));
    EXPECT_EQ(Forms::Get<frmFilter>().ToText(), QStringLiteral("May. 02, 1998"));
}

TEST_F(FilterWindowTest, WhoEnablesTheMainWindowAndWhen)
{
    AddSampleRounds();
    // The rounds list opened from the round card leaves the main window disabled, and hides the dialog.
    gRListFromRound = 1;
    frmRList &list = Open<frmRList>();
    EXPECT_EQ(list.recomputes, 2); // at its load, and at its first activation (the dialog's load set the flag)
    OpenFilterFor(list);
    list.Unload();
    EXPECT_FALSE(Forms::MainEnabled());
    EXPECT_FALSE(Forms::Get<frmFilter>().isVisible());
    gRListFromRound = 0;
    Open<frmRList>().Unload();
    EXPECT_TRUE(Forms::MainEnabled());

    // The differential window disables it only when it recomputes.
    gRefreshPending = 0;
    Forms::EnableMain(true);
    frmGDif &dif = Open<frmGDif>();
    EXPECT_FALSE(Forms::MainEnabled());
    Forms::EnableMain(true);
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    dif.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dif));
    EXPECT_TRUE(Forms::MainEnabled());
    // The trend window disables it at every activation.
    frmtrend1 &trend = Open<frmtrend1>();
    Forms::EnableMain(true);
    dif.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dif));
    trend.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&trend));
    EXPECT_FALSE(Forms::MainEnabled());
    trend.Unload();
    dif.Unload();

    // An unfiltered window disables it at its load and enables it when it closes, whatever the flag.
    gRefreshPending = 0;
    frmcravg &averages = Open<frmcravg>();
    EXPECT_EQ(averages.recomputes, 1);
    EXPECT_FALSE(Forms::MainEnabled());
    averages.Unload();
    EXPECT_TRUE(Forms::MainEnabled());
    EXPECT_EQ(gRefreshPending, 0);
}

TEST_F(FilterWindowTest, TooFewRoundsReopenTheDialogForTheWindow)
{
    AddSampleRounds();
    frmGDif &dif = Open<frmGDif>();
    gFilterCaller = "frmRList";
    dif.ReopenFilter();
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmGDif"));
    EXPECT_TRUE(Forms::Get<frmFilter>().isVisible());
    EXPECT_TRUE(dif.isEnabled());
    Forms::Get<frmFilter>().Hide();
    dif.Unload();

    frmIndex &history = Open<frmIndex>();
    history.ReopenFilter();
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmIndex"));
    EXPECT_FALSE(history.isEnabled());
}
