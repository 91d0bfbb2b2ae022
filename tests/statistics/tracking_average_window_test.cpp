// The tracking average window opened from the main menu: the course averages it plots, its figures with
// ties, the filter and a filter without rounds, closing, and its report on the recording printer and on
// paper.
#include "round_list/rounds_list_fixture.h"

#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "session/app_events.h"
#include "statistics/frmaverage.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"
#include "support/shots.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace rounds_list_fixture;

namespace {

std::vector<float> Values(const Graph *graph)
{
    std::vector<float> values;
    for (const GraphPoint &p : graph->DrawnPicture().points)
        values.push_back(p.set ? p.value : -999.0f);
    return values;
}

// Four rounds whose course averages tie: Pine Valley's three rounds all stand at 2 (its second round at the
// first's 2, its third at the mean 2.5 of 2 and 3, to the even 2), Oak Hill's one at its own 1. The file's
// stored averages are stale; the menu recomputes them.
std::vector<RoundRecord> TiedRounds()
{
    std::vector<RoundRecord> rounds;
    const struct {
        double date;
        const char *course;
        int16_t srp;
    } figures[] = {{D(2024, 4, 6), "Pine Valley", 2},
                   {D(2024, 5, 11), "Pine Valley", 3},
                   {D(2024, 6, 1), "Pine Valley", 9},
                   {D(2024, 6, 15), "Oak Hill", 1}};
    int16_t id = 21;
    for (const auto &f : figures) {
        RoundRecord r = MakeRound(id++, {f.date, f.course, false, f.srp, 10.0f, 2, 50, 50, 0, 0, 0, 0});
        r.CourseAverageSrp = 77;
        rounds.push_back(r);
    }
    return rounds;
}

class TrackingAverageWindowTest : public RoundsListWindowTest {
protected:
    // Stats > Tracking Average.
    frmaverage &OpenAverage(form1 &m) { return OpenByMenu<frmaverage>(m.mnuaverage); }
    frmFilter &OpenFilter(frmaverage &average) { return OpenFilterBy(average, average.cmdfilter); }
    QStringList Labels(const frmaverage &a) const
    {
        return {a.pnlrounds->text(), a.pnlhigh->text(), a.pnllow->text(), a.pnlavg->text()};
    }
};

} // namespace

TEST_F(TrackingAverageWindowTest, FiguresOfTiedCourseAverages)
{
    form1 &m = StartWith(TiedRounds());
    frmaverage &average = OpenAverage(m);
    EXPECT_EQ(gFormMode, kModeTrackingAverage);
    EXPECT_EQ(average.Caption(), QStringLiteral("Tracking Average SRP (Score Relative to Par)"));
    EXPECT_EQ(average.HelpContextID, 457);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(gRefreshPending, 0);
    EXPECT_FALSE(average.p1->isVisible());
    EXPECT_TRUE(average.Command3D1->isVisible());

    // The menu computed every round's course average before the window read them.
    std::vector<float> stored;
    for (int i = 1; i <= gRoundCount; ++i)
        stored.push_back(gRounds[i].CourseAverageSrp);
    EXPECT_EQ(stored, (std::vector<float>{2, 2, 2, 1}));

    // Highest 2 three times, the mean 1.75 to the even tenth 1.8.
    EXPECT_EQ(Labels(average), QStringList({QStringLiteral("4"), QStringLiteral("+ 2"), QStringLiteral("+ 1"),
                                            QStringLiteral("+ 1.8")}));
    EXPECT_EQ(Values(average.grfDif), (std::vector<float>{2, 2, 2, 1}));
    EXPECT_EQ(average.pnlCall->text(), QStringLiteral(" ALL COURSES"));
    EXPECT_EQ(average.pnlfrom->text(), QStringLiteral("Apr. 06, 2024"));
    EXPECT_EQ(average.pnlto->text(), QStringLiteral("Jun. 15, 2024"));
    SaveShot(average, QStringLiteral("parvane-frmaverage"));

    // The keyboard: Tab from Filter to Print; Alt+F opens the filter for this window (the button's click
    // follows the key a moment later).
    average.cmdfilter->setFocus();
    QTest::keyClick(average.cmdfilter, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), average.cmdPrint);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return Forms::Get<frmFilter>().isVisible(); }));
    EXPECT_FALSE(average.isEnabled());
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmaverage"));
}

TEST_F(TrackingAverageWindowTest, FilterToOneRoundThenToNone)
{
    form1 &m = StartWith(TiedRounds());
    frmaverage &average = OpenAverage(m);

    // Oak Hill's single round: two points, the second unset.
    frmFilter &filter = OpenFilter(average);
    filter.Combo1->setFocus();
    QTest::keyClick(filter.Combo1, Qt::Key_End);
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&average));
    EXPECT_EQ(average.pnlCall->text(), QStringLiteral("Oak Hill").leftJustified(25));
    EXPECT_EQ(Labels(average),
              QStringList({QStringLiteral("1"), QStringLiteral("+ 1"), QStringLiteral("+ 1"), QStringLiteral("+ 1")}));
    EXPECT_EQ(Values(average.grfDif), (std::vector<float>{1, -999}));
    const GraphPicture drawn = average.grfDif->DrawnPicture();

    // Tournament rounds only, chosen in the dialog and cancelled: the flag stays for the computation that
    // follows, which another analysis window's closing asks for. No round passes: the message, the filter
    // again for this window, which stays enabled and keeps its labels and its drawn graph.
    OpenFilter(average);
    QTest::mouseClick(filter.cmdtournamen, Qt::LeftButton);
    ASSERT_EQ(gFilterTournamentOnly, 1);
    boxes.Answer(MsgAnswer::Ok);
    gRefreshPending = 1;
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Count() == 1; }));
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are no Rounds in the Filter for Tracking Average.\n"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Tracking Average"));
    EXPECT_EQ(boxes.Last().style, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return filter.isVisible(); }));
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmaverage"));
    EXPECT_TRUE(average.isEnabled());
    EXPECT_EQ(Labels(average),
              QStringList({QStringLiteral("1"), QStringLiteral("+ 1"), QStringLiteral("+ 1"), QStringLiteral("+ 1")}));
    EXPECT_EQ(average.grfDif->DrawnPicture(), drawn);

    // Cancel again: the window comes back without recomputing and uncovered.
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !filter.isVisible(); }));
    average.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&average));
    EXPECT_FALSE(average.p1->isVisible());
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(gRefreshPending, 0);
    EXPECT_FALSE(m.isEnabled());
    gFilterTournamentOnly = 0;
}

TEST_F(TrackingAverageWindowTest, FewerThanTwoRoundsOnFile)
{
    form1 &m = StartWith({TiedRounds().front()});
    // The menu refuses; shown anyway, the window says so and computes nothing.
    boxes.Answer({MsgAnswer::Ok, MsgAnswer::Ok});
    m.mnuaverage->trigger();
    EXPECT_FALSE(Forms::IsLoaded<frmaverage>());
    frmaverage &average = Forms::Show<frmaverage>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Count() == 2; }));
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are insufficient Rounds for Average Tracking.\n"
                                                "            You need at least 2 rounds..."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Trend Analysis"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly | MsgStyle::Information);
    EXPECT_EQ(average.pnlrounds->text(), QStringLiteral(""));
    EXPECT_FALSE(average.grfDif->DrawnPicture().points.size());
    EXPECT_FALSE(average.Command3D1->isVisible());
}

TEST_F(TrackingAverageWindowTest, CloseAndNewRoundsUnloadTheWindow)
{
    form1 &m = StartWith(TiedRounds());
    ExpectEveryCloseUnloads(m, m.mnuaverage, &frmaverage::cmdcancel);
}

TEST_F(TrackingAverageWindowTest, ReportOnTheRecordingPrinter)
{
    RecordingPrinter rec;
    frmaverage &average = OpenAverage(StartWith(TiedRounds()));
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    QTest::mouseClick(average.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 1); // one copy whatever the dialog said
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
    const QStringList texts = rec->TextsOf(1);
    const QString summary =
        QStringLiteral("Tracking Average:+ 1.8             Highest: + 2                Lowest: + 1");
    for (const QString &expected :
         {QStringLiteral("TRACKING AVERAGE                        Printed on Dec. 12, 2026"),
          QStringLiteral("For  ALL COURSES  from  Apr. 06, 2024  to  Jun. 15, 2024              4 Rounds"), summary})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();

    // The graph: W = 2400 and H = 3150 pixels at 300 per inch; left 150, top 300, 0.8 x (2400 - 150) wide,
    // 0.4 x H high. The summary line half way down the page, at print column 18 of Arial 12.
    ASSERT_EQ(rec->pictures.size(), 1);
    EXPECT_EQ(rec->pictures[0].rect, QRectF(150, 300, 1800, 1260));
    const auto line =
        std::find_if(rec->texts.begin(), rec->texts.end(), [&](const RecordedText &t) { return t.text == summary; });
    ASSERT_NE(line, rec->texts.end());
    EXPECT_DOUBLE_EQ(line->y, 7560);
    EXPECT_DOUBLE_EQ(line->x, 17 * 120);
    EXPECT_TRUE(line->font.bold);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());

    // A second Print prints the same page again.
    QTest::mouseClick(average.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 2);
    EXPECT_EQ(rec->TextsOf(2), texts);
}

TEST_F(TrackingAverageWindowTest, ReportOnPaper)
{
    frmaverage &average = OpenAverage(StartWith(TiedRounds()));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("average.pdf"));
    PrintToPdf(average.cmdPrint, path);

    const QString text = PdfText(path).simplified();
    for (const QString &expected : {QStringLiteral("TRACKING AVERAGE Printed on Dec. 12, 2026"),
                                    QStringLiteral("For ALL COURSES from Apr. 06, 2024 to Jun. 15, 2024 4 Rounds"),
                                    QStringLiteral("Tracking Average:+ 1.8 Highest: + 2 Lowest: + 1")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(boxes.Count(), 0);
    KeepShot(path, QStringLiteral("parvane-average.pdf"));
}
