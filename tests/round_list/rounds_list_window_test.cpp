// The rounds list window opened from the main menu: its lines and summaries, Best Round, View into the round
// window, the filter, and closing.
#include "rounds_list_fixture.h"

#include "pickers/frmFilter.h"
#include "platform/list_box.h"
#include "session/app_events.h"
#include "support/shots.h"
#include "support/wait.h"

#include <QLabel>
#include <QPushButton>

using namespace rounds_list_fixture;

namespace {

// What a request for the round window carried.
struct RoundRequests {
    RoundRequests()
    {
        // The globals are copied at the moment of the signal, because they are what the round
        // window would read then and later steps of a test may change them. The lambda holds this
        // pointer, so the object must stay where it was made while connected.
        connection = QObject::connect(&AppEvents::instance(), &AppEvents::roundWindowRequested, [this] {
            ++count;
            round = gCurrentRound;
            mode = gFormMode;
            dataChanged = gDataChanged;
            loading = gRoundFormLoading;
        });
    }
    // The event source is shared and outlives the test's local object. Without this, a later
    // request would write into a destroyed one.
    ~RoundRequests() { QObject::disconnect(connection); }
    int count = 0;
    // The -1 tells a value that was never captured from a real 0, which dataChanged can hold.
    int round = -1, mode = -1, dataChanged = -1, loading = -1;
    QMetaObject::Connection connection;
};

// The number comes in already padded to four characters. The fixed parts add up to 4 + 2 + 8 + 3 +
// 25 = 42, so rest begins at column 42 and must bring its own leading blanks.
QString Line(const char *number, const char *date, const char *course, const char *rest)
{
    return QString::fromLatin1(number) + QStringLiteral("  ") + QString::fromLatin1(date) + QStringLiteral("   ") +
           QString::fromLatin1(course).leftJustified(25) + QString::fromLatin1(rest);
}

void ClickRow(LineListBox *list, int row)
{
    // The row's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the list box around it.
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// A double click as the user gives it: a click, then the second press.
void DoubleClickAt(LineListBox *list, QPoint at)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(RoundsListWindowTest, LinesAndSummariesOfTheWholeHistory)
{
    form1 &m = StartWith(SampleRounds());
    frmRList &list = OpenList(m);
    EXPECT_EQ(gFormMode, kModeRoundsList);
    // 0 says the list was opened from the main menu. Closing depends on it: only then is the main
    // window, disabled while the list is up, enabled again.
    EXPECT_EQ(gRListFromRound, 0);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(list.Caption(), QStringLiteral("Rounds List"));
    EXPECT_EQ(list.HelpContextID, 440);

    ASSERT_EQ(list.lstLRound->ListCount(), 5);
    EXPECT_EQ(list.lstLRound->List(0),
              Line("   1", "04-06-24", "Pine Valley", "        +  5   12.3   1.944   50.0%  33.3%"));
    EXPECT_EQ(list.lstLRound->List(1),
              Line("   2", "05-11-24", "Oak Hill", "  T     -  2    8.4   1.700   71.4%  50.0%"));
    EXPECT_EQ(list.lstLRound->List(2),
              Line("   3", "06-01-24", "Pine Valley", "        + 12  -----   2.100   00.0%   9.5%"));
    // The lines are not all equally long: 100.0% takes one character more than 61.1%, and nothing
    // after it is pulled back into column. An SRP of zero stands without a sign.
    EXPECT_EQ(list.lstLRound->List(3),
              Line("   4", "06-15-24", "Augusta", "  T        0    8.4   1.800   100.0%  61.1%"));
    EXPECT_EQ(list.lstLRound->ListIndex(), 4); // the last line
    EXPECT_EQ(list.PrintLines().size(), 5);
    // The printed lines are the displayed ones, so a change to the line layout reaches both the
    // list and the printout.
    EXPECT_EQ(list.PrintLines().at(3), list.lstLRound->List(3));
    // The ids run from 11 while the numbers shown in the lines run from 1, so mixing up the two
    // would be noticed here.
    EXPECT_EQ(list.LineRoundIds(), (std::vector<int16_t>{11, 12, 13, 14, 15}));

    EXPECT_EQ(list.pnlcall->text(), QStringLiteral(" ALL COURSES"));
    // The range shown on opening runs from the date of the first round to that of the last.
    EXPECT_EQ(list.pnlfrom->text(), QStringLiteral("Apr. 06, 2024"));
    EXPECT_EQ(list.pnlto->text(), QStringLiteral("Jul. 04, 2024"));
    const QStringList roundPanels = {list.pnltotround->text(), list.pnltournament->text(), list.pnlavgs->text(),
                                     list.pnlhighs->text(),    list.pnllows->text(),       list.pnlputtavg->text(),
                                     list.pnltotdist->text(),  list.pnlgr->text(),         list.pnlsand->text(),
                                     list.pnlsave->text(),     list.pnlpen->text(),        list.pnltotcost->text()};
    // The panels are gathered in the order of the RoundSummary fields. Highest and lowest SRP come
    // from rounds 3 and 2, the two tournaments are rounds 2 and 4, and four sand shots with 50.0
    // percent mean two saves.
    EXPECT_EQ(roundPanels, QStringList({QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("+ 4"),
                                        QStringLiteral("+ 12"), QStringLiteral("- 2"), QStringLiteral("1.909"),
                                        QStringLiteral("52.9"), QStringLiteral("35.2"), QStringLiteral("4"),
                                        QStringLiteral("50.0"), QStringLiteral("4"), QStringLiteral("$75.00")}));
    // Range visits of the date range only: the one after the last round is left out.
    EXPECT_EQ(
        QStringList({list.pnldrive->text(), list.pnliron->text(), list.pnltotball->text(), list.pnltotrange->text()}),
        QStringList({QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("$12.50")}));
    // The label's place is a fixed share of the window's width, and the tolerance of one pixel
    // allows for rounding to whole pixels.
    EXPECT_NEAR(list.Label22->x(), 0.609907120743 * list.width(), 1.0);
    SaveShot(list, QStringLiteral("parvane-frmRList"));
}

// Sixty rounds from the first to the last day a date value holds: every one is listed (a round dated no
// real day is refused by the loader, so none can drop out of the list).
TEST_F(RoundsListWindowTest, SixtyRoundsFromTheFirstToTheLastDayAllShow)
{
    std::vector<RoundRecord> rounds;
    // Ids and dates rise together, one day per round, so the rounds are in date order before the
    // two ends are replaced.
    for (int16_t id = 1; id <= 60; ++id)
        rounds.push_back(MakeRound(id, {D(2024, 1, 1) + id, "Pine Valley", false, 5, 12.3f, 2, 50, 30, 0, 0, 0, 0}));
    // Only the first and the last round get the extreme dates, which keeps the order of dates
    // intact and makes the filter's default range as wide as it can be.
    rounds.front().Date = TaggedValue::Date(kFirstOleDay);
    rounds.back().Date = TaggedValue::Date(kLastOleDay);
    form1 &m = StartWith(rounds);
    frmRList &list = OpenList(m);
    EXPECT_EQ(list.pnlfrom->text(), QStringLiteral("Jan. 01, 0100"));
    EXPECT_EQ(list.pnlto->text(), QStringLiteral("Dec. 31, 9999"));
    ASSERT_EQ(list.lstLRound->ListCount(), 60);
    EXPECT_EQ(list.pnltotround->text(), QStringLiteral("60"));
    // The date starts at column 6, after four characters of number and two blanks. The year has
    // two digits in a line, so the years 100 and 9999 appear as 00 and 99, while the panels above
    // show four.
    EXPECT_EQ(list.lstLRound->List(0).mid(6, 8), QStringLiteral("01-01-00"));
    EXPECT_EQ(list.lstLRound->List(59).mid(6, 8), QStringLiteral("12-31-99"));
}

TEST_F(RoundsListWindowTest, BestRoundSelectsTheFirstLowestDifferential)
{
    frmRList &list = OpenList(StartWith(SampleRounds()));
    EXPECT_EQ(list.BestLine(), 2);
    QTest::mouseClick(list.cmdbest, Qt::LeftButton);
    EXPECT_EQ(list.lstLRound->ListIndex(), 1); // round 2, not round 4 with the same differential
    EXPECT_TRUE(list.lstLRound->hasFocus());
    // Pressed again: the best line stays selected.
    QTest::mouseClick(list.cmdbest, Qt::LeftButton);
    EXPECT_EQ(list.lstLRound->ListIndex(), 1);
    // By its access key.
    ClickRow(list.lstLRound, 0);
    // The click on row 0 first moves the selection away, otherwise the key would have nothing
    // visible to change. A Qt button answers its access key with a short animated click, hence the
    // waiting check after it.
    QTest::keyClick(list.lstLRound, Qt::Key_B, Qt::AltModifier);
    EXPECT_SOON_EQ(list.lstLRound->ListIndex(), 1);
}

TEST_F(RoundsListWindowTest, WithoutDifferentialsNoBestRoundAndNothingToView)
{
    std::vector<RoundRecord> rounds = SampleRounds();
    for (RoundRecord &r : rounds)
        r.Differential = 5000;
    frmRList &list = OpenList(StartWith(rounds));
    RoundRequests requests;
    EXPECT_EQ(list.BestLine(), 0);
    QTest::mouseClick(list.cmdbest, Qt::LeftButton);
    // Best Round without a best line clears the selection, even though the list opened with its
    // last line selected. The attempts to view below rely on this empty selection.
    EXPECT_EQ(list.lstLRound->ListIndex(), -1);
    // Set to 0 so that the check at the end can tell whether one of the attempts marked the round
    // window as loading.
    gRoundFormLoading = 0;
    QTest::mouseClick(list.CmdView, Qt::LeftButton);
    QTest::keyClick(list.lstLRound, Qt::Key_Return);
    // A double click below the last line selects nothing and opens nothing.
    DoubleClickAt(list.lstLRound, QPoint(10, list.lstLRound->viewport()->height() - 3));
    // Covers the button, the Return key and the double click together: without a selected row none
    // of them may send a request or change the mode.
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(gRoundFormLoading, 0);
    EXPECT_EQ(gFormMode, kModeRoundsList);
}

TEST_F(RoundsListWindowTest, ViewOpensTheSelectedRoundInTheRoundWindow)
{
    frmRList &list = OpenList(StartWith(SampleRounds()));
    RoundRequests requests;
    ClickRow(list.lstLRound, 1);
    QTest::mouseClick(list.CmdView, Qt::LeftButton);
    EXPECT_EQ(requests.count, 1);
    // The round is passed on as its position, 2 for row 1, and not as its id, which is 12 in the
    // sample.
    EXPECT_EQ(requests.round, 2);
    EXPECT_EQ(requests.mode, kModeStoredRound);
    EXPECT_EQ(requests.dataChanged, 0);
    // The loading mark is already set when the request goes out, so a receiver finds it in place
    // along with the round and the mode.
    EXPECT_EQ(requests.loading, 1);

    // The same list is used again after a view: it stays loaded, and each further view sends one
    // more request.
    DoubleClickAt(list.lstLRound, list.lstLRound->visualRect(list.lstLRound->model()->index(3, 0)).center());
    EXPECT_EQ(requests.count, 2);
    EXPECT_EQ(requests.round, 4);

    ClickRow(list.lstLRound, 0);
    QTest::keyClick(list.lstLRound, Qt::Key_Return);
    EXPECT_EQ(requests.count, 3);
    EXPECT_EQ(requests.round, 1);
}

TEST_F(RoundsListWindowTest, FilterByCourseThenViewTheRightRound)
{
    form1 &m = StartWith(SampleRounds());
    frmRList &list = OpenList(m);
    QTest::mouseClick(list.CmdFilter, Qt::LeftButton);
    frmFilter &filter = Forms::Get<frmFilter>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    // The list is disabled while the filter is open and enabled again once the filter has been
    // applied.
    EXPECT_FALSE(list.isEnabled());
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmRList"));
    filter.Combo1->setFocus();
    QTest::keyClick(filter.Combo1, Qt::Key_Home); // Pine Valley
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    EXPECT_TRUE(list.isEnabled());
    // A chosen course is shown padded to 25 characters, unlike the text for all courses, so a
    // comparison must include the trailing blanks.
    EXPECT_EQ(list.pnlcall->text(), QStringLiteral("Pine Valley").leftJustified(25));
    ASSERT_EQ(list.lstLRound->ListCount(), 3);
    // The round numbers are the rounds' positions among all the golfer's rounds.
    EXPECT_TRUE(list.lstLRound->List(1).startsWith(QStringLiteral("   3  06-01-24")));
    EXPECT_TRUE(list.lstLRound->List(2).startsWith(QStringLiteral("   5  07-04-24")));
    EXPECT_EQ(list.pnltotround->text(), QStringLiteral("3"));
    EXPECT_EQ(list.pnltournament->text(), QStringLiteral("0"));
    EXPECT_EQ(list.pnltotball->text(), QStringLiteral("100")); // range visits by date only
    EXPECT_EQ(list.BestLine(), 1);

    RoundRequests requests;
    ClickRow(list.lstLRound, 1);
    QTest::mouseClick(list.CmdView, Qt::LeftButton);
    // Row 1 of the filtered list is round 3. Taking the row number plus one would give round 2,
    // which the filter has removed, so the row has to be translated into its position.
    EXPECT_EQ(requests.round, 3);
}

TEST_F(RoundsListWindowTest, HandicapFeaturesOffShowNoDifferentialsButKeepTheBestRound)
{
    form1 &m = StartWith(SampleRounds(), false);
    // Has to be set before the list is opened, since the lines are checked as they stand after
    // opening.
    gHandicapEnabled = 0;
    frmRList &list = OpenList(m);
    // Column 56 follows from 42 characters up to the end of the course, 12 for the tournament mark
    // and SRP, and two blanks before the five dashes.
    for (int i = 0; i < list.lstLRound->ListCount(); ++i)
        EXPECT_EQ(list.lstLRound->List(i).mid(56, 5), QStringLiteral("-----")) << i;
    // The best line comes from the stored differentials, not from the text shown, so it is still
    // found when the column holds only dashes.
    EXPECT_EQ(list.BestLine(), 2);
}

TEST_F(RoundsListWindowTest, CloseFromTheMenuAndFromTheRoundWindow)
{
    form1 &m = StartWith(SampleRounds());
    frmRList &list = OpenList(m);
    QTest::mouseClick(list.CmdFilter, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Forms::Get<frmFilter>()));
    QTest::mouseClick(Forms::Get<frmFilter>().Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    // Set by hand so that the 0 expected after closing shows a real reset and not just the value
    // it had before.
    gDataChanged = 1;
    QTest::mouseClick(list.CmdCancel, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmRList>());
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(gRefreshPending, 1);
    EXPECT_TRUE(m.isEnabled());
    EXPECT_FALSE(Forms::Get<frmFilter>().isVisible());
    // The closed list is gone from here on; the second half must use the new reference and no
    // longer the first one.
    Forms::FlushDeleted();

    // Opened by the round window (which has been activated since): its title bar closes it as Close does,
    // and the main window stays disabled for the round window.
    m.setEnabled(false);
    // Stands in for the round window, which would set this before opening the list. It must be 1
    // by the time the list closes, or the main window would be enabled.
    gRListFromRound = 1;
    frmRList::Open();
    frmRList &again = Forms::Get<frmRList>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    EXPECT_EQ(gFormMode, kModeRoundsList);
    again.close();
    EXPECT_FALSE(Forms::IsLoaded<frmRList>());
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_FALSE(m.isEnabled());
}

TEST_F(RoundsListWindowTest, ARoundAddedOrDeletedClosesTheList)
{
    frmRList &list = OpenList(StartWith(SampleRounds()));
    (void)list;
    // The signal's direct connections run before emit returns, so the list is unloaded at once and
    // the reference taken above must not be used afterwards.
    emit AppEvents::instance().roundsChanged();
    EXPECT_FALSE(Forms::IsLoaded<frmRList>());
}

TEST_F(RoundsListWindowTest, NoRoundsRefusesTheMenu)
{
    form1 &m = StartWith({});
    // The answer is prepared before the menu is triggered, because the warning comes up inside
    // trigger() and needs it there.
    boxes.Answer(MsgAnswer::Ok);
    m.mnuVRlist->trigger();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Warning"));
    // The refusal happens before the window is created, so nothing is left loaded to be closed.
    EXPECT_FALSE(Forms::IsLoaded<frmRList>());
}
