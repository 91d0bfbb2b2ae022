// The trend window opened from the main menu: its figures and graphs, the view switch, the filter and a filter
// without rounds, closing, and its report on the recording printer and on paper.
#include "round_list/rounds_list_fixture.h"

#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "session/app_events.h"
#include "statistics/frmtrend1.h"
#include "statistics/help_button.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"
#include "support/shots.h"
#include "support/wait.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace rounds_list_fixture;
using namespace statistics;

namespace {

// Drives the trend window as a user would and reads the results from its panels, labels and
// graphs. Most tests start the main window with sample rounds, open the trend window from the
// menu, and go through the filter dialog and back, after which the window must show the new
// selection or keep the last one. Answers to message boxes and to the print dialog are set up
// before the click that needs them. The last two tests press Print and compare the page's texts
// with the window's figures, on a recording printer and in a PDF.
std::vector<float> Values(const Graph *graph)
{
    std::vector<float> values;
    // An unset point becomes -999, so that it cannot be mistaken for a real value of 0: one round
    // at par gives {0, -999}.
    for (const GraphPoint &p : graph->DrawnPicture().points)
        values.push_back(p.set ? p.value : -999.0f);
    return values;
}

class TrendWindowTest : public RoundsListWindowTest {
protected:
    // Stats > Trend > By Round.
    frmtrend1 &OpenTrend(form1 &m) { return OpenByMenu<frmtrend1>(m.mnutround); }
    // The filter dialog from the window's Filter button.
    frmFilter &OpenFilter(frmtrend1 &trend) { return OpenFilterBy(trend, trend.cmdcancel); }
    // Leaves the dialog by its Apply button and waits until the trend window is active and enabled
    // again, so that a test reads the figures only after control has come back.
    void Apply(frmFilter &filter, frmtrend1 &trend)
    {
        QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&trend));
        EXPECT_TRUE(trend.isEnabled());
    }
};

} // namespace

TEST_F(TrendWindowTest, FiguresAndGraphsOfTheWholeHistory)
{
    form1 &m = StartWith(SampleRounds());
    frmtrend1 &trend = OpenTrend(m);
    EXPECT_EQ(gFormMode, kModeTrendByRound);
    EXPECT_EQ(trend.Caption(), QStringLiteral("Round SRP (Score Relative to Par)/ Putts / Fairway /Greens"));
    EXPECT_EQ(trend.HelpContextID, 455);
    // The main window stays disabled while the trend window is open.
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(gRefreshPending, 0);
    // p1 covers the window until there are figures; it stays visible when nothing is computed, so
    // here it must be gone.
    EXPECT_FALSE(trend.p1->isVisible());

    // The average is (5 - 2 + 12 + 0 + 7) / 5 = 4.4, shown as a whole number with a sign set apart
    // by a blank.
    EXPECT_EQ(trend.panel3d4->title(),
              QStringLiteral("Round SRP                             Average  SRP : + 4        Highest: + 12"
                             "         Lowest: - 2"));
    // The mean of the five putting values graphed below is 9.544444 / 5 = 1.90889, shown with
    // three decimals.
    EXPECT_EQ(trend.panel3d1->title(),
              QStringLiteral("Average Putts                                          Average: 1.909       "
                             "Highest: 2.100        Lowest: 1.700"));
    // The round with 0% counts like the others: (50 + 71.4 + 0 + 100 + 42.9) / 5 = 52.86, shown as
    // 52.9%.
    EXPECT_EQ(trend.panel3d6->title(),
              QStringLiteral("Fairway Hit %                                          Average:  52.9%        "
                             "Highest:  100%        Lowest:  0%"));
    EXPECT_EQ(trend.panel3d7->title(),
              QStringLiteral("Greens in Regulation(GR) %                  Average:  35.2%          "
                             "Highest:  61.1%        Lowest:  9.5%"));
    EXPECT_EQ(
        QStringList({trend.pnlRounds->text(), trend.pnlpen->text(), trend.pnlsand->text(), trend.pnlsave->text()}),
        QStringList({QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("50.0")}));
    EXPECT_EQ(trend.pnlCall->text(), QStringLiteral(" ALL COURSES"));
    EXPECT_EQ(trend.pnlfrom->text(), QStringLiteral("Apr. 06, 2024"));
    EXPECT_EQ(trend.pnlto->text(), QStringLiteral("Jul. 04, 2024"));

    // The graphs hold one value for each round, not the rounded figures of the titles: 1.944444
    // stays as it is. The comparison is exact.
    EXPECT_EQ(Values(trend.GraphScore), (std::vector<float>{5, -2, 12, 0, 7}));
    EXPECT_EQ(Values(trend.GraphPar), (std::vector<float>{1.944444f, 1.7f, 2.1f, 1.8f, 2.0f}));
    EXPECT_EQ(Values(trend.GraphFH), (std::vector<float>{50, 71.4f, 0, 100, 42.9f}));
    EXPECT_EQ(Values(trend.graphgr), (std::vector<float>{33.3f, 50, 9.5f, 61.1f, 22.2f}));

    // The SRP view first.
    EXPECT_TRUE(trend.panel3d4->isVisible());
    // The button names the view it switches to, not the one on show: it reads PUTTS/FH/GR while
    // the SRP graph is visible, and SRP while the other three are.
    EXPECT_EQ(trend.Command3D1->text(), QStringLiteral("PUTTS/FH/GR"));
    // Help at the top right, clear of the graphs; the rule and the outlines of the figures under the graphs.
    EXPECT_TRUE(HelpButtonClearOfGraphs(trend, trend.Command3D4));
    ASSERT_NE(trend.Line1, nullptr);
    EXPECT_TRUE(trend.Line1->isVisible());
    // From top to bottom: the SRP panel, the rule, then the button and the outlines.
    EXPECT_GE(trend.Line1->y(), trend.panel3d4->geometry().bottom());
    EXPECT_LT(trend.Line1->y(), trend.Command3D1->y());
    for (QFrame *shape : trend.Shape1) {
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->isVisible());
        EXPECT_GT(shape->y(), trend.Line1->y());
    }
    // Each outline must enclose its label completely. Geometry is relative to the parent widget,
    // so the comparison holds only while outline and label share a parent.
    EXPECT_TRUE(trend.Shape1[0]->geometry().contains(trend.pnlsand->geometry()));
    EXPECT_TRUE(trend.Shape1[2]->geometry().contains(trend.pnlpen->geometry()));
    EXPECT_TRUE(trend.Shape1[3]->geometry().contains(trend.pnlto->geometry()));
    EXPECT_TRUE(trend.Shape1[4]->geometry().contains(trend.pnlRounds->geometry()));
    SaveShot(trend, QStringLiteral("parvane-frmtrend1-srp"));
}

TEST_F(TrendWindowTest, ViewSwitchIsKeptThroughTheFilter)
{
    form1 &m = StartWith(SampleRounds());
    frmtrend1 &trend = OpenTrend(m);
    // Switches away from the first view, so that a recomputation that fell back to the SRP view
    // would be noticed further down.
    QTest::mouseClick(trend.Command3D1, Qt::LeftButton);
    EXPECT_FALSE(trend.panel3d4->isVisible());
    EXPECT_TRUE(trend.panel3d1->isVisible());
    EXPECT_TRUE(trend.panel3d6->isVisible());
    EXPECT_TRUE(trend.panel3d7->isVisible());
    EXPECT_EQ(trend.Command3D1->text(), QStringLiteral("SRP"));
    EXPECT_TRUE(HelpButtonClearOfGraphs(trend, trend.Command3D4));
    SaveShot(trend, QStringLiteral("parvane-frmtrend1-others"));

    // One course: Augusta's single round; each graph has two points, the second unset.
    frmFilter &filter = OpenFilter(trend);
    filter.Combo1->setFocus();
    // End picks the last entry of the course list, here Augusta; Home in the next test picks the
    // first.
    QTest::keyClick(filter.Combo1, Qt::Key_End);
    Apply(filter, trend);
    EXPECT_EQ(trend.pnlRounds->text(), QStringLiteral("1"));
    // The course name is padded to 25 characters, so Augusta is followed by 18 blanks.
    EXPECT_EQ(trend.pnlCall->text(), QStringLiteral("Augusta").leftJustified(25));
    EXPECT_EQ(Values(trend.GraphScore), (std::vector<float>{0, -999}));
    // Zero has no sign, only a blank in its place. With a single round, average, highest and
    // lowest are the same value.
    EXPECT_EQ(trend.panel3d4->title(),
              QStringLiteral("Round SRP                             Average  SRP :  0        Highest:  0"
                             "         Lowest:  0"));
    EXPECT_EQ(trend.pnlsave->text(), QStringLiteral("")); // no bunker shots
    // The filter brought new figures but must not change the view: the SRP panel is still hidden
    // and the button still offers it.
    EXPECT_FALSE(trend.panel3d4->isVisible());
    EXPECT_EQ(trend.Command3D1->text(), QStringLiteral("SRP"));

    // Back to the SRP view by the keyboard.
    trend.Command3D1->setFocus();
    QTest::keyClick(trend.Command3D1, Qt::Key_Space);
    EXPECT_TRUE(trend.panel3d4->isVisible());
    EXPECT_EQ(trend.Command3D1->text(), QStringLiteral("PUTTS/FH/GR"));
}

TEST_F(TrendWindowTest, FilterWithoutRoundsKeepsTheLastFiguresAndOffersTheFilterAgain)
{
    form1 &m = StartWith(SampleRounds());
    frmtrend1 &trend = OpenTrend(m);
    // Pine Valley's rounds, none of them a tournament round.
    frmFilter &filter = OpenFilter(trend);
    filter.Combo1->setFocus();
    QTest::keyClick(filter.Combo1, Qt::Key_Home);
    Apply(filter, trend);
    // A selection that differs from the whole history's 5 rounds, so that the checks at the end
    // can tell the last figures from the first ones.
    ASSERT_EQ(trend.pnlRounds->text(), QStringLiteral("3"));
    const QString caption = trend.panel3d4->title();
    const auto figures = trend.Figures();
    // Without this, two empty results would compare equal at the end and prove nothing.
    ASSERT_TRUE(figures);
    // Taken by value, so a later redraw of the graph cannot change what it is compared with.
    const auto drawn = trend.GraphScore->DrawnPicture();

    // Tournament rounds only, chosen in the dialog and cancelled: the flag stays for the computation that
    // follows, which another analysis window's closing asks for.
    OpenFilter(trend);
    // The reference from the first opening is used again, so the test relies on the dialog
    // surviving Apply and being the same one when reopened.
    QTest::mouseClick(filter.cmdtournamen, Qt::LeftButton);
    boxes.Answer(MsgAnswer::Ok);
    // Asks for a recomputation by hand, in place of the other window's closing.
    gRefreshPending = 1;
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    // The message comes with the window's activation, which follows the click through the event
    // loop, so the test waits for it instead of checking at once.
    EXPECT_SOON_EQ(boxes.Count(), 1);
    // Cancel does not take back the tournament choice, and this is what leaves the selection
    // empty.
    ASSERT_EQ(gFilterTournamentOnly, 1);
    EXPECT_EQ(gFilterCancelled, 0); // reset by the activation
    // The activation after Cancel recomputes: the filter holds no tournament round of Pine Valley.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are no rounds in the Filter for Trend Analysis.\n"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Trend Analysis"));
    EXPECT_EQ(boxes.Last().style, 0);
    // Once the message is answered, the dialog comes up again for the same caller, so that another
    // selection can be made.
    EXPECT_SOON(filter.isVisible());
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmtrend1"));
    EXPECT_TRUE(trend.isEnabled());
    // From here on, the empty selection must have left no trace: caption, round count, figures and
    // drawn graph are those of the three rounds.
    EXPECT_EQ(trend.panel3d4->title(), caption);
    EXPECT_EQ(trend.pnlRounds->text(), QStringLiteral("3"));
    EXPECT_EQ(trend.Figures(), figures);
    EXPECT_EQ(trend.GraphScore->DrawnPicture(), drawn);
}

TEST_F(TrendWindowTest, WithFewerThanTwoRoundsNothingIsComputed)
{
    // One round only, which is too few for the menu. A filter that leaves one round of a longer
    // history is still computed, as the Augusta case shows.
    form1 &m = StartWith({SampleRounds().front()});
    // The menu refuses; shown anyway, the window computes nothing and keeps its cover.
    boxes.Answer(MsgAnswer::Ok);
    m.mnutround->trigger();
    EXPECT_FALSE(Forms::IsLoaded<frmtrend1>());
    // Shows the form directly and so passes by the menu's check; the window has to cope with too
    // few rounds by itself.
    frmtrend1 &trend = Forms::Show<frmtrend1>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&trend));
    EXPECT_FALSE(m.isEnabled());
    // The pending refresh is used up even though nothing was computed.
    EXPECT_EQ(gRefreshPending, 0);
    EXPECT_TRUE(trend.p1->isVisible());
    // The count stays blank rather than showing 1 or 0.
    EXPECT_EQ(trend.pnlRounds->text(), QStringLiteral(""));
    EXPECT_FALSE(trend.Figures());
}

TEST_F(TrendWindowTest, CloseAndNewRoundsUnloadTheWindowAndEnableTheMainWindow)
{
    form1 &m = StartWith(SampleRounds());
    // The shared helper gets the menu action that opens the window and the button that closes it.
    ExpectEveryCloseUnloads(m, m.mnutround, &frmtrend1::Command1);
}

TEST_F(TrendWindowTest, ReportOnTheRecordingPrinter)
{
    RecordingPrinter rec;
    frmtrend1 &trend = OpenTrend(StartWith(SampleRounds()));
    // The dialog is answered with 2, so that a report that followed the number of copies would
    // show up as a second document.
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    QTest::mouseClick(trend.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 1); // one copy whatever the dialog said
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
    const QStringList texts = rec->TextsOf(1);
    // The SRP caption is printed just as the window shows it, while the other figures are written
    // differently: 2.100 in the window is 2.1 on paper, and 100% is 100 %.
    for (const QString &expected :
         {QStringLiteral("TREND   SRP/PUTTS/FAIRWAY/GREENS   Printed on Dec. 12, 2026"),
          QStringLiteral("For  ALL COURSES  from  Apr. 06, 2024  to  Jul. 04, 2024              5 Rounds"),
          QStringLiteral("Round SRP"), QStringLiteral("Putting Average"), QStringLiteral("Fairway Hit %"),
          QStringLiteral("Green's in Regulation%"), trend.panel3d4->title(),
          QStringLiteral("Average Putts:  1.909         Highest:  2.1         Lowest:  1.7 "),
          QStringLiteral("Average Fairway Hits:  52.9 %        Highest:  100 %        Lowest:  0 %"),
          QStringLiteral("Average Greens in Reg.:  35.2 %        Highest:  61.1 %        Lowest:  9.5 %")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    ASSERT_EQ(rec->pictures.size(), 4);
    // The printable width is in twips and the picture in pixels, hence the division by 4.8; a page
    // 2400 pixels wide gives 1800. Two pixels are allowed for rounding.
    EXPECT_NEAR(rec->pictures[0].rect.width(), 0.75 * rec->printableWidth / 4.8, 2); // 0.75 of the width
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());

    // A second Print prints the same page again.
    QTest::mouseClick(trend.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 2);
    // Documents are numbered from 1. The second must repeat all texts of the first in the same
    // order, so printing may not use up or alter the window's state.
    EXPECT_EQ(rec->TextsOf(2), texts);
}

TEST_F(TrendWindowTest, ReportOnPaper)
{
    frmtrend1 &trend = OpenTrend(StartWith(SampleRounds()));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("trend.pdf"));
    PrintToPdf(trend.cmdPrint, path);

    // Runs of blanks and line breaks become single blanks, so the expected texts below are written
    // with single blanks, unlike those for the recording printer.
    const QString text = PdfText(path).simplified();
    for (const QString &expected :
         {QStringLiteral("TREND SRP/PUTTS/FAIRWAY/GREENS Printed on Dec. 12, 2026"),
          QStringLiteral("For ALL COURSES from Apr. 06, 2024 to Jul. 04, 2024 5 Rounds"),
          QStringLiteral("Putting Average"), QStringLiteral("Average SRP : + 4 Highest: + 12 Lowest: - 2"),
          QStringLiteral("Average Putts: 1.909 Highest: 2.1 Lowest: 1.7"),
          QStringLiteral("Average Greens in Reg.: 35.2 % Highest: 61.1 % Lowest: 9.5 %")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(boxes.Count(), 0);
    // Has to happen inside the test, because the temporary folder and the PDF in it are deleted
    // when it ends.
    KeepShot(path, QStringLiteral("parvane-trend.pdf"));
}
