// The performance by differential window opened from the main menu: its figures and graph, the filter, a
// filter with too few rounds that have a differential, closing, and its report on the recording printer and
// on paper.
#include "round_list/rounds_list_fixture.h"

#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "reports/report_progress.h"
#include "session/app_events.h"
#include "statistics/frmGDif.h"
#include "statistics/graph_report_print.h"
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

#include <algorithm>

using namespace rounds_list_fixture;
using namespace statistics;

namespace {

std::vector<float> Values(const Graph *graph)
{
    std::vector<float> values;
    for (const GraphPoint &p : graph->DrawnPicture().points)
        values.push_back(p.set ? p.value : -999.0f);
    return values;
}

QStringList Figures(const frmGDif &dif)
{
    return {dif.pnlrounds->text(), dif.pnlhigh->text(), dif.pnllow->text(), dif.pnlavg->text()};
}

const QString kTooFew = QStringLiteral("There are insufficient Handicap Rounds in the Filter for Differential "
                                       "Graphing.\n                     You need at least 2 rounds...");

class DifferentialWindowTest : public RoundsListWindowTest {
protected:
    // Stats > Performance by Handicap Differential.
    frmGDif &OpenDif(form1 &m) { return OpenByMenu<frmGDif>(m.mnuGDif); }
    // The filter dialog from the window's Filter button, by its access key.
    frmFilter &OpenFilter(frmGDif &dif)
    {
        // A button's access key clicks it after a moment.
        QTest::keyClick(&dif, Qt::Key_F, Qt::AltModifier);
        frmFilter &filter = Forms::Get<frmFilter>();
        EXPECT_TRUE(QTest::qWaitFor([&filter] { return filter.isActiveWindow(); }));
        EXPECT_FALSE(dif.isEnabled());
        EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmGDif"));
        return filter;
    }
    void ChooseCourse(frmFilter &filter, Qt::Key key)
    {
        filter.Combo1->setFocus();
        QTest::keyClick(filter.Combo1, key);
    }
    void Apply(frmFilter &filter, frmGDif &dif)
    {
        QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dif));
        EXPECT_TRUE(dif.isEnabled());
    }
    // Prints the window's report on the recording printer by its access key, the dialog asking for two copies.
    void PrintRecorded(frmGDif &dif, const RecordingPrinter &rec)
    {
        SetPrintDialogResponder([] { return std::optional<int>(2); });
        QTest::keyClick(&dif, Qt::Key_P, Qt::AltModifier);
        EXPECT_SOON(rec->documentsEnded + rec->documentsAborted > 0);
    }
};

// Rounds on file whose differentials are given; 5000 is a round without one.
std::vector<RoundRecord> RoundsWithDifferentials(std::initializer_list<float> differentials)
{
    std::vector<RoundRecord> rounds;
    int day = 1;
    for (float d : differentials) {
        rounds.push_back(MakeRound(int16_t(day), {D(2024, 3, day), "Pine Valley", false, 4, d, 2, 50, 50, 0, 0, 0, 0}));
        ++day;
    }
    return rounds;
}

} // namespace

TEST_F(DifferentialWindowTest, FiguresAndGraphOfTheWholeHistory)
{
    form1 &m = StartWith(SampleRounds());
    frmGDif &dif = OpenDif(m);
    EXPECT_EQ(gFormMode, kModePerformanceByDifferential);
    EXPECT_EQ(dif.Caption(), QStringLiteral("Performance by Handicap Differential"));
    EXPECT_EQ(dif.HelpContextID, 460);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(gRefreshPending, 0);
    EXPECT_FALSE(dif.p1->isVisible());

    // 12.3, 8.4, 8.4 and 14.0; the round without a differential is neither plotted nor counted.
    // Average 43.1 / 4 = 10.775, to tenths 10.8.
    EXPECT_EQ(Figures(dif), QStringList({QStringLiteral("4"), QStringLiteral("14.0"), QStringLiteral("8.4"),
                                         QStringLiteral("10.8")}));
    EXPECT_EQ(Values(dif.grfDif), (std::vector<float>{12.3f, 8.4f, 8.4f, 14.0f}));
    EXPECT_EQ(dif.pnlCall->text(), QStringLiteral(" ALL COURSES"));
    EXPECT_EQ(dif.pnlfrom->text(), QStringLiteral("Apr. 06, 2024"));
    EXPECT_EQ(dif.pnlto->text(), QStringLiteral("Jul. 04, 2024"));
    EXPECT_EQ(dif.Label1->text(), QStringLiteral("Number of Indexed Rounds:"));
    EXPECT_EQ(dif.Label5->text(), QStringLiteral("Highest Differential:"));
    EXPECT_EQ(dif.Label4->text(), QStringLiteral("Lowest Differential:"));
    EXPECT_EQ(dif.Label3->text(), QStringLiteral("Average Differential:"));
    SaveShot(dif, QStringLiteral("parvane-frmGDif"));

    // The buttons in the order of the keyboard.
    dif.cmdfilter->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dif.cmdPrint);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dif.cmdcancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dif.Command3D1);
}

TEST_F(DifferentialWindowTest, FilterOfOneCourseAndFilterWithTooFewRounds)
{
    form1 &m = StartWith(SampleRounds());
    frmGDif &dif = OpenDif(m);

    // Pine Valley: three rounds, two of them with a differential (12.3 and 14.0; 13.15 to the even 13.2).
    frmFilter &filter = OpenFilter(dif);
    ChooseCourse(filter, Qt::Key_Home);
    Apply(filter, dif);
    EXPECT_EQ(dif.pnlCall->text(), QStringLiteral("Pine Valley").leftJustified(25));
    EXPECT_EQ(Figures(dif), QStringList({QStringLiteral("2"), QStringLiteral("14.0"), QStringLiteral("12.3"),
                                         QStringLiteral("13.2")}));
    EXPECT_EQ(Values(dif.grfDif), (std::vector<float>{12.3f, 14.0f}));
    const auto drawn = dif.grfDif->DrawnPicture();

    // Augusta: one round with a differential. The message, then the filter again for this window, which stays
    // enabled and keeps its figures and graph.
    OpenFilter(dif);
    ChooseCourse(filter, Qt::Key_End);
    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, kTooFew);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Performance by Differential"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
    EXPECT_SOON(filter.isVisible());
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmGDif"));
    EXPECT_TRUE(dif.isEnabled());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(Figures(dif), QStringList({QStringLiteral("2"), QStringLiteral("14.0"), QStringLiteral("12.3"),
                                         QStringLiteral("13.2")}));
    EXPECT_EQ(dif.grfDif->DrawnPicture(), drawn);
    ASSERT_TRUE(dif.Performance());
    EXPECT_EQ(dif.Performance()->points, (std::vector<float>{12.3f, 14.0f}));

    // Tournament rounds of every course, from the dialog still open: 8.4 twice.
    QTest::mouseClick(filter.Command3d1, Qt::LeftButton);
    QTest::mouseClick(filter.cmdtournamen, Qt::LeftButton);
    ASSERT_EQ(gFilterTournamentOnly, 1);
    Apply(filter, dif);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(Figures(dif),
              QStringList({QStringLiteral("2"), QStringLiteral("8.4"), QStringLiteral("8.4"), QStringLiteral("8.4")}));
    EXPECT_EQ(Values(dif.grfDif), (std::vector<float>{8.4f, 8.4f}));
}

TEST_F(DifferentialWindowTest, FirstComputationWithoutEnoughRoundsKeepsTheCoverAndPrintsNoFigures)
{
    // Two rounds on file, neither with a differential: the filter selects both and plots none.
    form1 &m = StartWith(RoundsWithDifferentials({5000, 5000}));
    boxes.Answer(MsgAnswer::Ok);
    m.mnuGDif->trigger();
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, kTooFew);
    frmGDif &dif = Forms::Get<frmGDif>();
    frmFilter &filter = Forms::Get<frmFilter>();
    EXPECT_SOON(filter.isVisible());
    EXPECT_TRUE(dif.isVisible());
    EXPECT_TRUE(dif.isEnabled());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_TRUE(dif.p1->isVisible());
    EXPECT_FALSE(dif.Performance());

    // Cancel: the activation that follows computes nothing and takes the cover away.
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    EXPECT_SOON(!dif.p1->isVisible());
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(Figures(dif),
              QStringList({QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}));
    SaveShot(dif, QStringLiteral("parvane-frmGDif-empty"));

    // Its report prints the filter and the empty graph, and no figure.
    RecordingPrinter rec;
    PrintRecorded(dif, rec);
    EXPECT_EQ(rec->documentsEnded, 1);
    const QStringList texts = rec->TextsOf(1);
    EXPECT_TRUE(
        texts.contains(QStringLiteral("For  ALL COURSES  from  Mar. 01, 2024  to  Mar. 02, 2024               Rounds")))
        << texts.join(QLatin1Char('\n')).toStdString();
    for (const QString &text : texts) {
        EXPECT_FALSE(text.contains(QStringLiteral("Differential:"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("1000"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("-30"))) << text.toStdString();
    }
    EXPECT_EQ(rec->pictures.size(), 1);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(DifferentialWindowTest, CloseAndNewRoundsUnloadTheWindowAndEnableTheMainWindow)
{
    form1 &m = StartWith(SampleRounds());
    frmGDif &dif = OpenDif(m);
    QTest::mouseClick(dif.cmdcancel, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmGDif>());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(gRefreshPending, 1);

    frmGDif &again = OpenDif(m);
    EXPECT_FALSE(m.isEnabled());
    QTest::keyClick(&again, Qt::Key_C, Qt::AltModifier);
    EXPECT_SOON(!Forms::IsLoaded<frmGDif>());
    EXPECT_TRUE(m.isEnabled());

    frmGDif &third = OpenDif(m);
    third.close(); // the title bar's close is the Close button
    EXPECT_SOON(!Forms::IsLoaded<frmGDif>());
    EXPECT_TRUE(m.isEnabled());

    frmGDif &fourth = OpenDif(m);
    fourth.cmdcancel->setFocus();
    QTest::keyClick(fourth.cmdcancel, Qt::Key_Return);
    EXPECT_SOON(!Forms::IsLoaded<frmGDif>());
    EXPECT_TRUE(m.isEnabled());

    OpenDif(m);
    emit AppEvents::instance().roundsChanged();
    EXPECT_FALSE(Forms::IsLoaded<frmGDif>());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(DifferentialWindowTest, ReportOnTheRecordingPrinter)
{
    RecordingPrinter rec;
    frmGDif &dif = OpenDif(StartWith(SampleRounds()));
    PrintRecorded(dif, rec);
    EXPECT_EQ(rec->documentsEnded, 1); // one copy whatever the dialog said
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
    struct Expected {
        QString text;
        double x, y; // twips
    };
    // Title at column 9 and the filter line at column 11 in Arial 12 bold (120 twips a character on this
    // printer); the summary line at column 18, at half the printable height.
    const Expected expected[] = {
        {QStringLiteral("PERFORMANCE BY DIFFERENTIAL                        Printed on Dec. 12, 2026"), 960, 192},
        {QStringLiteral("For  ALL COURSES  from  Apr. 06, 2024  to  Jul. 04, 2024              4 Rounds"), 1200, 480},
        {QStringLiteral("Average Differential: 10.8             Highest: 14.0                Lowest: 8.4"), 2040,
         15120 / 2},
    };
    for (const Expected &e : expected) {
        const auto found = std::find_if(rec->texts.begin(), rec->texts.end(),
                                        [&e](const RecordedText &t) { return t.text == e.text; });
        ASSERT_NE(found, rec->texts.end()) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(found->x, e.x) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(found->y, e.y) << e.text.toStdString();
        EXPECT_EQ(found->font.size, 12);
        EXPECT_TRUE(found->font.bold);
    }
    // The graph in printer pixels (300 a inch, 2400 x 3150 printable): left W / 16, top H / 10.5, 0.8 of
    // (W - left) wide and 0.4 H high, so that it ends above the summary line.
    ASSERT_EQ(rec->pictures.size(), 1);
    EXPECT_EQ(rec->pictures[0].rect, QRectF(150, 300, 1800, 1260));

    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
}

TEST_F(DifferentialWindowTest, ReportOnPaper)
{
    frmGDif &dif = OpenDif(StartWith(SampleRounds()));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("differential.pdf"));
    PrintToPdf(dif.cmdPrint, path);

    const QString text = PdfText(path).simplified();
    for (const QString &expected : {QStringLiteral("PERFORMANCE BY DIFFERENTIAL Printed on Dec. 12, 2026"),
                                    QStringLiteral("For ALL COURSES from Apr. 06, 2024 to Jul. 04, 2024 4 Rounds"),
                                    QStringLiteral("Average Differential: 10.8 Highest: 14.0 Lowest: 8.4")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(boxes.Count(), 0);
    KeepShot(path, QStringLiteral("parvane-differential.pdf"));
}

TEST(DifferentialReport, PrintingWindowBar)
{
    struct RecordedProgress : ReportProgress {
        std::vector<double> bars;
        int shownAfterBars = -1;
        void SetBar(double width) override { bars.push_back(width / FullWidth()); }
        void Show() override
        {
            if (shownAfterBars < 0)
                shownAfterBars = int(bars.size());
        }
        double FullWidth() const override { return 4000; }
    } progress;
    RecordingPrinter rec;
    GraphReportPage page;
    PrintGraphReport(Printer(), page, progress);
    Printer().EndDoc();
    EXPECT_EQ(progress.bars, (std::vector<double>{0.3, 0.5, 1.0}));
    EXPECT_EQ(progress.shownAfterBars, 1);
    EXPECT_TRUE(rec->pictures.empty());
}
