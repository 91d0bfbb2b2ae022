// The score distribution window opened from the main menu: its counts and graphs, the Details view, the filter
// with a selection without counted holes, closing, and its report on the recording printer and on paper.
#include "round_list/rounds_list_fixture.h"
#include "stat_fixtures.h"

#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "session/app_events.h"
#include "statistics/frmGpar.h"
#include "statistics/help_button.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"
#include "support/shots.h"
#include "support/wait.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace rounds_list_fixture;
using namespace statistics;

// Failures show texts as texts.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

RoundRecord Played(int16_t id, const QString &course, QDate date, std::initializer_list<stat_fixtures::Hole> holes,
                   bool tournament = false)
{
    RoundRecord r = stat_fixtures::Round(course, holes, 0, date);
    r.Id = id;
    r.Differential = 5000;
    r.Tournament = tournament ? 1.0f : 0.0f;
    return r;
}

// Four rounds, worked out by hand (category: 1 eagle or better, 2 birdie, 3 par, 4 bogey, 5 double, 6 worse):
//   Elm:         a par 6 and an unplayed par 4: no counted hole;
//   Pine Valley: birdie on a par 3 (2), par on a par 4 (3), double bogey on a par 5 (5), bogey on a par 4 (4);
//   Oak Hill:    ace on a par 3 (1), +4 on a par 4 (6), par on the par-5 11th (3);
//   Augusta:     par (3) and bogey (4) on par 4s, an unplayed par 3, a par 6, bogey on a par 3 (4).
// All of them: par 3 [1 1 0 1 0 0] of 3, par 4 [0 0 2 2 0 1] of 5, par 5 [0 0 1 0 1 0] of 2, all [1 1 3 3 1 1]
// of 10. Augusta alone has no par-5 hole: par 3 [0 0 0 1 0 0] of 1, par 4 [0 0 1 1 0 0] of 2, all of 3.
std::vector<RoundRecord> Rounds()
{
    return {
        Played(21, QStringLiteral("Elm"), QDate(2024, 3, 1), {{.hole = 1, .par = 6, .strokes = 6}, {.hole = 2}}),
        Played(22, QStringLiteral("Pine Valley"), QDate(2024, 4, 6),
               {{.hole = 1, .par = 3, .strokes = 2},
                {.hole = 2, .par = 4, .strokes = 4},
                {.hole = 3, .par = 5, .strokes = 7},
                {.hole = 4, .par = 4, .strokes = 5}}),
        Played(23, QStringLiteral("Oak Hill"), QDate(2024, 5, 11),
               {{.hole = 1, .par = 3, .strokes = 1},
                {.hole = 2, .par = 4, .strokes = 8},
                {.hole = 11, .par = 5, .strokes = 5}},
               true),
        Played(24, QStringLiteral("Augusta"), QDate(2024, 6, 15),
               {{.hole = 1, .par = 4, .strokes = 4},
                {.hole = 2, .par = 4, .strokes = 5},
                {.hole = 3, .par = 3, .strokes = 0},
                {.hole = 4, .par = 6, .strokes = 6},
                {.hole = 5, .par = 3, .strokes = 4}}),
    };
}

std::vector<float> Bars(const Graph *graph)
{
    std::vector<float> values;
    for (const GraphPoint &p : graph->DrawnPicture().points)
        values.push_back(p.set ? p.value : -999.0f);
    return values;
}

QStringList Lines(const ListBox *list)
{
    QStringList lines;
    for (int i = 0; i < list->ListCount(); ++i)
        lines << list->List(i);
    return lines;
}

QStringList SixLines(const std::array<int, 6> &counts, const std::array<const char *, 6> &percents)
{
    QStringList lines;
    for (size_t c = 0; c < 6; ++c)
        lines << kScoreCategoryCaptions[c] + QString::number(counts[c]).rightJustified(5) + QStringLiteral("  ") +
                     QString::fromLatin1(percents[c]) + QLatin1Char('%');
    return lines;
}

class ScoreDistributionWindowTest : public RoundsListWindowTest {
protected:
    form1 &Start(const std::vector<RoundRecord> &rounds = Rounds()) { return StartWith(rounds, false); }
    // Stats > Score Distribution by Par.
    frmGpar &OpenGpar(form1 &m) { return OpenByMenu<frmGpar>(m.mnuHTrend); }
    // The filter dialog from the window's Filter button, by its shortcut.
    frmFilter &OpenFilter(frmGpar &gpar)
    {
        QTest::keyClick(&gpar, Qt::Key_F, Qt::AltModifier); // the button clicks a moment later
        frmFilter &filter = Forms::Get<frmFilter>();
        EXPECT_TRUE(QTest::qWaitFor([&filter] { return filter.isVisible(); }));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&filter));
        EXPECT_FALSE(gpar.isEnabled());
        EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmGpar"));
        return filter;
    }
    // One course of the dialog's list (Home: Elm, the first played; End: Augusta, the last), applied.
    void ApplyCourse(frmGpar &gpar, Qt::Key key)
    {
        frmFilter &filter = OpenFilter(gpar);
        filter.Combo1->setFocus();
        QTest::keyClick(filter.Combo1, key);
        QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    }
};

} // namespace

TEST_F(ScoreDistributionWindowTest, CountsAndGraphsOfTheWholeHistory)
{
    form1 &m = Start();
    frmGpar &gpar = OpenGpar(m);
    EXPECT_EQ(gFormMode, kModeScoreDistribution);
    EXPECT_EQ(gpar.Caption(), QStringLiteral("Score Distribution by Par"));
    EXPECT_EQ(gpar.HelpContextID, 450);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(gRefreshPending, 0);
    EXPECT_FALSE(gpar.p1->isVisible());

    EXPECT_EQ(gpar.pnlcall->text(), QStringLiteral(" ALL COURSES"));
    EXPECT_EQ(gpar.pnlfrom->text(), QStringLiteral("Mar. 01, 2024"));
    EXPECT_EQ(gpar.pnlto->text(), QStringLiteral("Jun. 15, 2024"));
    EXPECT_EQ(gpar.pnlrounds->text(), QStringLiteral("4")); // Elm's round counts, without a counted hole

    const float third = 100.0f / 3;
    EXPECT_EQ(Bars(gpar.Graph3), (std::vector<float>{third, third, 0, third, 0, 0}));
    EXPECT_EQ(Bars(gpar.Graph4), (std::vector<float>{0, 0, 40, 40, 0, 20}));
    EXPECT_EQ(Bars(gpar.Graph5), (std::vector<float>{0, 0, 50, 0, 50, 0}));
    EXPECT_EQ(Bars(gpar.GraphAll), (std::vector<float>{10, 10, 30, 30, 10, 10}));
    EXPECT_EQ(gpar.Graph3->DrawnPicture().title, QStringLiteral("  Par 3's -  3 Holes Played"));
    EXPECT_EQ(gpar.Graph4->DrawnPicture().title, QStringLiteral("  Par 4's -  5 Holes Played"));
    EXPECT_EQ(gpar.Graph5->DrawnPicture().title, QStringLiteral("  Par 5's -  2 Holes Played"));
    EXPECT_EQ(gpar.GraphAll->DrawnPicture().title, QStringLiteral("  All Holes -  10 Holes Played"));
    EXPECT_EQ(gpar.Graph3->Style().barLabels,
              QStringList({QStringLiteral("<-1"), QStringLiteral("-1"), QStringLiteral("Par"), QStringLiteral("+1"),
                           QStringLiteral("+2"), QStringLiteral(">+2")}));

    // The graphs view first.
    EXPECT_EQ(gpar.Command3d2->text(), QStringLiteral("&Details"));
    for (ListBox *list : {gpar.List1, gpar.List2, gpar.List3, gpar.List4})
        EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(HelpButtonClearOfGraphs(gpar, gpar.Command3D1));
    SaveShot(gpar, QStringLiteral("parvane-frmGpar-graphs"));
}

TEST_F(ScoreDistributionWindowTest, DetailsShowCountsAndPercentages)
{
    frmGpar &gpar = OpenGpar(Start());
    QTest::keyClick(&gpar, Qt::Key_D, Qt::AltModifier); // the button clicks a moment later
    EXPECT_SOON_EQ(gpar.Command3d2->text(), QStringLiteral("Graphs"));
    EXPECT_EQ(Lines(gpar.List2), SixLines({1, 1, 0, 1, 0, 0}, {"33.3", "33.3", "0.0", "33.3", "0.0", "0.0"}));
    EXPECT_EQ(Lines(gpar.List3), SixLines({0, 0, 2, 2, 0, 1}, {"0.0", "0.0", "40.0", "40.0", "0.0", "20.0"}));
    EXPECT_EQ(Lines(gpar.List4), SixLines({0, 0, 1, 0, 1, 0}, {"0.0", "0.0", "50.0", "0.0", "50.0", "0.0"}));
    EXPECT_EQ(Lines(gpar.List1), SixLines({1, 1, 3, 3, 1, 1}, {"10.0", "10.0", "30.0", "30.0", "10.0", "10.0"}));
    EXPECT_EQ(Lines(gpar.List1).at(2), QStringLiteral("Pars:               3  30.0%"));
    for (ListBox *list : {gpar.List1, gpar.List2, gpar.List3, gpar.List4})
        EXPECT_TRUE(list->isVisible());
    SaveShot(gpar, QStringLiteral("parvane-frmGpar-details"));

    // Back to the graphs by the keyboard; the button has lost its shortcut.
    gpar.Command3d2->setFocus();
    QTest::keyClick(gpar.Command3d2, Qt::Key_Return);
    EXPECT_FALSE(gpar.List1->isVisible());
    EXPECT_EQ(gpar.Command3d2->text(), QStringLiteral("Details"));
    // Tab goes along the buttons.
    for (QPushButton *next : {gpar.cmdCancel, gpar.cmdprint, gpar.Command1, gpar.Command3D1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->text().toStdString();
    }

    // The Filter button puts the graphs back before the dialog opens. Augusta has no par-5 hole: that graph
    // shows six zero bars and 0 holes, and the all-holes percentages divide by the 3 holes counted.
    QTest::mouseClick(gpar.Command3d2, Qt::LeftButton);
    ASSERT_TRUE(gpar.List1->isVisible());
    ApplyCourse(gpar, Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gpar));
    EXPECT_EQ(gpar.Command3d2->text(), QStringLiteral("Details"));
    EXPECT_FALSE(gpar.List1->isVisible());
    EXPECT_EQ(gpar.pnlcall->text(), QStringLiteral("Augusta").leftJustified(25));
    EXPECT_EQ(gpar.pnlrounds->text(), QStringLiteral("1"));
    EXPECT_EQ(Bars(gpar.Graph5), (std::vector<float>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gpar.Graph5->DrawnPicture().title, QStringLiteral("  Par 5's -  0 Holes Played"));
    EXPECT_EQ(gpar.GraphAll->DrawnPicture().title, QStringLiteral("  All Holes -  3 Holes Played"));
    EXPECT_FLOAT_EQ(Bars(gpar.GraphAll)[3], 200.0f / 3);

    QTest::mouseClick(gpar.Command3d2, Qt::LeftButton);
    EXPECT_EQ(Lines(gpar.List4), SixLines({0, 0, 0, 0, 0, 0}, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(Lines(gpar.List1), SixLines({0, 0, 1, 2, 0, 0}, {"0.0", "0.0", "33.3", "66.7", "0.0", "0.0"}));
    SaveShot(gpar, QStringLiteral("parvane-frmGpar-details-augusta"));
}

TEST_F(ScoreDistributionWindowTest, SelectionWithoutCountedHolesKeepsTheLastFiguresAndOffersTheFilterAgain)
{
    frmGpar &gpar = OpenGpar(Start());
    const auto distribution = gpar.Distribution();
    ASSERT_TRUE(distribution);
    const GraphPicture drawn = gpar.GraphAll->DrawnPicture();

    // Elm's round is selected, but it has no scored hole of par 3, 4 or 5.
    boxes.Answer(MsgAnswer::Ok);
    ApplyCourse(gpar, Qt::Key_Home);
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are no rounds in the Filter for Score by Par Analysis.\n"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Score by Par"));
    EXPECT_EQ(boxes.Last().style, 0);
    frmFilter &filter = Forms::Get<frmFilter>();
    EXPECT_SOON(filter.isVisible());
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmGpar"));
    EXPECT_TRUE(gpar.isEnabled());
    EXPECT_EQ(gpar.pnlcall->text(), QStringLiteral("Elm").leftJustified(25));
    EXPECT_EQ(gpar.pnlrounds->text(), QStringLiteral("4"));
    EXPECT_EQ(gpar.Distribution(), distribution);
    EXPECT_EQ(gpar.GraphAll->DrawnPicture(), drawn);
    EXPECT_FALSE(gpar.p1->isVisible());

    // Cancel: the window keeps its display, and Details lists what the graphs show.
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gpar));
    QTest::mouseClick(gpar.Command3d2, Qt::LeftButton);
    EXPECT_EQ(Lines(gpar.List1).at(2), QStringLiteral("Pars:               3  30.0%"));
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(ScoreDistributionWindowTest, FirstComputationWithoutCountedHolesLeavesNoFiguresToShowOrPrint)
{
    form1 &m = Start({Rounds().front()});
    boxes.Answer(MsgAnswer::Ok);
    m.mnuHTrend->trigger();
    frmGpar &gpar = Forms::Get<frmGpar>();
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are no rounds in the Filter for Score by Par Analysis.\n"));
    frmFilter &filter = Forms::Get<frmFilter>();
    EXPECT_SOON(filter.isVisible());
    EXPECT_TRUE(gpar.isEnabled());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_TRUE(gpar.p1->isVisible()); // the cover stays until the dialog is cancelled
    EXPECT_EQ(gpar.pnlrounds->text(), QStringLiteral(""));
    EXPECT_FALSE(gpar.Distribution());

    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gpar));
    EXPECT_FALSE(gpar.p1->isVisible());
    EXPECT_EQ(boxes.Count(), 1);

    // Details: four empty lists.
    QTest::mouseClick(gpar.Command3d2, Qt::LeftButton);
    for (ListBox *list : {gpar.List1, gpar.List2, gpar.List3, gpar.List4}) {
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->ListCount(), 0);
    }

    // Print: the title, the filter line and the empty graphs; no figure.
    RecordingPrinter rec;
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    QTest::mouseClick(gpar.cmdprint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 1);
    const QStringList texts = rec->TextsOf(1);
    EXPECT_TRUE(texts.contains(
        QStringLiteral("HOLE DISTRIBUTION BY PAR                                Printed on Dec. 12, 2026")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("For  ALL COURSES  from  Mar. 01, 2024  to  Mar. 01, 2024               Rounds")));
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains(QLatin1Char('%'))) << text.toStdString();
    EXPECT_EQ(rec->pictures.size(), 4);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(ScoreDistributionWindowTest, CloseAndNewRoundsUnloadTheWindowAndEnableTheMainWindow)
{
    form1 &m = Start();
    ExpectEveryCloseUnloads(m, m.mnuHTrend, &frmGpar::Command1);
}

TEST_F(ScoreDistributionWindowTest, ReportOnTheRecordingPrinter)
{
    RecordingPrinter rec;
    frmGpar &gpar = OpenGpar(Start());
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    QTest::keyClick(&gpar, Qt::Key_P, Qt::AltModifier);
    EXPECT_SOON_EQ(rec->documentsEnded, 1); // one copy whatever the dialog said
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());

    const QStringList texts = rec->TextsOf(1);
    EXPECT_TRUE(texts.contains(
        QStringLiteral("HOLE DISTRIBUTION BY PAR                                Printed on Dec. 12, 2026")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("For  ALL COURSES  from  Mar. 01, 2024  to  Jun. 15, 2024              4 Rounds")));

    // The page in pixels (300 per inch): 2400 x 3150. The graphs down the left half: left 2400 / 16, right
    // 2400 / 2 (so 0.8 x 1050 wide), 0.18 x 3150 high, at 3150 / 18, / 3.5, / 1.91 and / 1.34.
    ASSERT_EQ(rec->pictures.size(), 4);
    const int tops[] = {175, 900, 1649, 2351};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rec->pictures[i].rect, QRectF(150, tops[i], 840, 567)) << i;

    // The tables from (2400 / 1.71, 3150 / 8.8) = (1404, 358) pixels, in Courier New 12 bold, one line of
    // 288 twips apart: par 3 on lines 0 to 5, par 4 from line 12, par 5 from 26, all holes from 40.
    QVector<RecordedText> lines;
    for (const RecordedText &t : rec->texts)
        if (t.font.name == QStringLiteral("Courier New"))
            lines << t;
    ASSERT_EQ(lines.size(), 24);
    const double top = 358 * 4.8;
    const int firstLine[] = {0, 12, 26, 40};
    const std::array<QStringList, 4> blocks = {
        SixLines({1, 1, 0, 1, 0, 0}, {"33.3", "33.3", "0.0", "33.3", "0.0", "0.0"}),
        SixLines({0, 0, 2, 2, 0, 1}, {"0.0", "0.0", "40.0", "40.0", "0.0", "20.0"}),
        SixLines({0, 0, 1, 0, 1, 0}, {"0.0", "0.0", "50.0", "0.0", "50.0", "0.0"}),
        SixLines({1, 1, 3, 3, 1, 1}, {"10.0", "10.0", "30.0", "30.0", "10.0", "10.0"}),
    };
    for (int b = 0; b < 4; ++b)
        for (int c = 0; c < 6; ++c) {
            const RecordedText &t = lines[b * 6 + c];
            EXPECT_EQ(t.text, blocks[size_t(b)][c]);
            EXPECT_NEAR(t.x, 1404 * 4.8, 0.01);
            EXPECT_NEAR(t.y, top + (firstLine[b] + c) * 288, 0.01) << b << " " << c;
            EXPECT_TRUE(t.font.bold);
            EXPECT_EQ(t.font.size, 12);
        }

    // A second Print prints the same page again.
    QTest::mouseClick(gpar.cmdprint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 2);
    EXPECT_EQ(rec->TextsOf(2), texts);
}

TEST_F(ScoreDistributionWindowTest, ReportOnPaper)
{
    frmGpar &gpar = OpenGpar(Start());
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("gpar.pdf"));
    PrintToPdf(gpar.cmdprint, path);

    const QString text = PdfText(path).simplified();
    for (const QString &expected : {QStringLiteral("HOLE DISTRIBUTION BY PAR Printed on Dec. 12, 2026"),
                                    QStringLiteral("For ALL COURSES from Mar. 01, 2024 to Jun. 15, 2024 4 Rounds"),
                                    QStringLiteral("Par 3's - 3 Holes Played"),
                                    QStringLiteral("All Holes - 10 Holes Played"), QStringLiteral("< 1 under: 1 33.3%"),
                                    QStringLiteral("Pars: 3 30.0%"), QStringLiteral("> Double Bogie: 1 20.0%")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(boxes.Count(), 0);
    KeepShot(path, QStringLiteral("parvane-gpar.pdf"));
}
