// The index history window opened from the main menu: its points with the current index, its labels, the
// filter, its refusals and closing.
#include "handicap_views_fixture.h"

#include "handicap_views/frmIndex.h"
#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/list_box.h"
#include "session/app_events.h"
#include "support/wait.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// An unset point is turned into -999.0, a value no round here stores, so that a gap in the graph
// can be compared in the same list as the plotted indexes.
std::vector<float> Values(const Graph *graph)
{
    std::vector<float> values;
    for (const GraphPoint &p : graph->DrawnPicture().points)
        values.push_back(p.set ? p.value : -999.0f);
    return values;
}

class IndexHistoryWindowTest : public HandicapViewsTest {
protected:
    // Eleven rounds a day apart, each with the differential 13.1 (the index 12.5) but the seventh, which has
    // none; the stored indexes: the starting value in the first five, then 12.3, 11.0, 100.0 (no index),
    // -2.3 (a plus index), 3000 (no index) and 12.3.
    form1 &StartWithHistory(int count = 11)
    {
        struct R {
            const char *course;
            float index;
            bool tournament;
        };
        // Only the first count rows are written, so count must not exceed the eleven rows here.
        // Five rows hold nothing but starting indexes, and the sixth is the first that can be
        // plotted.
        const R rows[] = {{"Pine", 36.4f, false},   {"Pine", 36.4f, false}, {"Pine", 36.4f, true},
                          {"Oak", 36.4f, false},    {"Pine", 36.4f, false}, {"Pine", 12.3f, false},
                          {"Pine", 11.0f, false},   {"Oak", 100.0f, true},  {"Oak", -2.3f, true},
                          {"Pine", 3000.0f, false}, {"Oak", 12.3f, false}};
        std::vector<RoundRecord> rounds;
        for (int i = 0; i < count; ++i) {
            const R &row = rows[i];
            RoundRecord r;
            r.Id = int16_t(i + 1);
            r.CourseName.set(QString::fromLatin1(row.course));
            r.Differential = i == 6 ? 5000.0f : 13.1f;
            r.IndexAtRound = row.index;
            r.Tournament = row.tournament ? 1.0f : 0.0f;
            r.Date = TaggedValue::Date(45000.0 + i);
            rounds.push_back(r);
        }
        // The rounds reach the main window only through this file, so it has to be written before
        // mainWindow() is called.
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
        form1 &m = mainWindow();
        // EXPECT is used because a failed ASSERT returns without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m));
        return m;
    }
    frmIndex &OpenHistory(form1 &m)
    {
        m.mnuthi->trigger();
        frmIndex &w = Forms::Get<frmIndex>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // The index window stays disabled while its filter is open, and gFilterCaller tells the filter
    // which window to go back to. Tests that press Apply or Cancel rely on both, so they are
    // checked at each opening.
    frmFilter &OpenFilter(frmIndex &w)
    {
        QTest::mouseClick(w.cmdfilter, Qt::LeftButton);
        frmFilter &filter = Forms::Get<frmFilter>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&filter));
        EXPECT_FALSE(w.isEnabled());
        EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmIndex"));
        return filter;
    }
};

} // namespace

TEST_F(IndexHistoryWindowTest, StoredIndexesAndTheCurrentIndex)
{
    form1 &m = StartWithHistory();
    frmIndex &w = OpenHistory(m);
    EXPECT_EQ(gFormMode, kModeIndexHistory);
    EXPECT_EQ(w.Caption(), QStringLiteral("Tracking Handicap Index "));
    EXPECT_EQ(w.HelpContextID, 458);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_FALSE(w.p1->isVisible());
    EXPECT_EQ(gRefreshPending, 0);

    // Rounds 6, 9 and 11; 7 has no differential, 8 and 10 no index; then the current index.
    EXPECT_EQ(Values(w.grfDif), (std::vector<float>{12.3f, -2.3f, 12.3f, 12.5f}));
    EXPECT_EQ(w.pnlhigh->text(), QStringLiteral(" 12.5"));
    EXPECT_EQ(w.pnllow->text(), QStringLiteral("+ 2.3"));
    EXPECT_EQ(w.pnlavg->text(), m.pnlindex->text());
    // Two blank labels would also be equal, so the comparison above proves something only if the
    // text is not empty.
    EXPECT_FALSE(w.pnlavg->text().isEmpty());
    // This counts the rounds the filter lets through, not the points: eleven rounds against four
    // plotted values.
    EXPECT_EQ(w.pnlrounds->text(), QStringLiteral("11"));
    EXPECT_EQ(w.pnlCall->text(), QStringLiteral(" ALL COURSES"));
    shoot(w, QStringLiteral("frmIndex"));
}

TEST_F(IndexHistoryWindowTest, ACourseOtherThanTheNewestRoundsGivesNoCurrentIndex)
{
    form1 &m = StartWithHistory();
    frmIndex &w = OpenHistory(m);
    frmFilter &filter = OpenFilter(w);
    filter.Combo1->setFocus();
    QTest::keyClick(filter.Combo1, Qt::Key_Home); // Pine
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.isEnabled());
    // Round 6 only: one value, drawn as two points.
    EXPECT_EQ(Values(w.grfDif), (std::vector<float>{12.3f, -999.0f}));
    EXPECT_EQ(w.pnlhigh->text(), QStringLiteral(" 12.3"));
    EXPECT_EQ(w.pnllow->text(), QStringLiteral(" 12.3"));
    EXPECT_EQ(w.pnlrounds->text(), QStringLiteral("7"));
}

TEST_F(IndexHistoryWindowTest, TooFewRoundsInTheFilterOffersTheFilterAgain)
{
    form1 &m = StartWithHistory();
    frmIndex &w = OpenHistory(m);
    const QString high = w.pnlhigh->text();
    // A copy of the picture is kept, so the comparison after the refusal is with what was drawn
    // before and not with the graph itself.
    const auto drawn = w.grfDif->DrawnPicture();
    // Pine's tournament rounds: the third round alone, among the first five.
    frmFilter &filter = OpenFilter(w);
    filter.Combo1->setFocus();
    QTest::keyClick(filter.Combo1, Qt::Key_Home);
    QTest::mouseClick(filter.cmdtournamen, Qt::LeftButton);
    ASSERT_EQ(filter.CountText(), QStringLiteral("1"));
    // The answer is queued before the click, because the message comes up as a result of Apply and
    // has to find its answer waiting.
    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Tracking Handicap Index - History"));
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("There are insufficient Handicap Rounds since the first revision to graph.\n"
                             "                     You need at least 2 rounds..."));
    EXPECT_EQ(boxes.Last().style, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    // The refusal leads back to the filter with the caller unchanged, so a second Apply or a
    // Cancel still returns to the index window. Labels and graph must not have been touched by the
    // refused selection.
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmIndex"));
    EXPECT_FALSE(w.isEnabled()); // this window alone disables itself
    EXPECT_EQ(w.pnlhigh->text(), high);
    EXPECT_EQ(w.grfDif->DrawnPicture(), drawn);

    // Cancel: the window is usable again and shows what it showed.
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.p1->isVisible());
    EXPECT_EQ(gFilterCancelled, 1);
    // Still the one message from before: Cancel restores the window without checking the rounds
    // again or complaining a second time.
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(IndexHistoryWindowTest, FewerThanSixRoundsCloseTheWindow)
{
    form1 &m = StartWithHistory(5);
    boxes.Answer(MsgAnswer::Ok);
    // OpenHistory is not used here, since it waits for the index window to become active and this
    // one closes itself after the message.
    m.mnuthi->trigger();
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Tracking Handicap Index"));
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("You must enter at least 6 rounds to graph a History of your Tracking Handicap Index"));
    EXPECT_SOON(!Forms::IsLoaded<frmIndex>());
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(IndexHistoryWindowTest, SixRoundsAreEnough)
{
    form1 &m = StartWithHistory(6);
    frmIndex &w = OpenHistory(m);
    EXPECT_EQ(boxes.Count(), 0);
    // The sixth round gives the stored 12.3 and the current index 12.5 follows, so six rounds are
    // just enough to draw a line between two points.
    EXPECT_EQ(Values(w.grfDif), (std::vector<float>{12.3f, 12.5f}));
}

TEST_F(IndexHistoryWindowTest, CloseAndNewRoundsUnloadTheWindowAndEnableTheMainWindow)
{
    form1 &m = StartWithHistory();
    frmIndex &w = OpenHistory(m);
    QTest::mouseClick(w.cmdcancel, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmIndex>());
    EXPECT_TRUE(m.isEnabled());
    // The flag was 0 while the window was open; closing it sets it to 1.
    EXPECT_EQ(gRefreshPending, 1);

    // The first window has been unloaded, so w must not be used from here on; the new window gets
    // its own reference.
    frmIndex &again = OpenHistory(m);
    QTest::keyClick(&again, Qt::Key_C, Qt::AltModifier);
    EXPECT_SOON(!Forms::IsLoaded<frmIndex>());
    EXPECT_TRUE(m.isEnabled());

    OpenHistory(m);
    // The check follows at once and does not wait, so the window has to be unloaded within the
    // signal itself, not by a later event.
    emit AppEvents::instance().roundsChanged();
    EXPECT_FALSE(Forms::IsLoaded<frmIndex>());
    EXPECT_TRUE(m.isEnabled());
}
