// The printed trend report's page on the recording printer and in a PDF file.
#include "model/app_state.h"
#include "platform/graph.h"
#include "platform/printer.h"
#include "platform/printer_qt.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "statistics/trend_report_print.h"
#include "support/pdf_text.h"
#include "support/recording_printer.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace statistics;

namespace {

// Prints one trend report page and checks what reached the printer, first through a recording
// printer and then in a PDF read back as text. The fixture computes a trend from three made-up
// rounds, draws its four graphs and gathers titles, caption, figures and graph pointers in a page.
// A test may change that page, passes it to the print functions, ends the document and only then
// reads the results. A progress recorder notes how far the bar had moved when the progress display
// was first shown.
struct RecordedProgress : ReportProgress {
    std::vector<double> bars;
    int shownAfterBars = -1;
    void SetBar(double width) override { bars.push_back(width / FullWidth()); }
    void Show() override
    {
        // Only the first call counts: -1 means not shown yet, and later calls leave the stored
        // number alone.
        if (shownAfterBars < 0)
            shownAfterBars = int(bars.size());
    }
    double FullWidth() const override { return 4000; }
};

// The trend of three rounds, its four graphs drawn as the window draws them.
class TrendReportPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before as well as after each test, so that state left by an earlier test cannot
        // enter the computation.
        ResetAppState();
        std::vector<RoundRecord> rounds(3);
        const int srp[] = {14, 9, 17};
        const float putts[] = {1.8f, 1.7f, 1.9f};
        const float fairway[] = {50, 64.28571f, 42.85714f};
        const float greens[] = {33.33333f, 50, 27.77778f};
        for (int i = 0; i < 3; ++i) {
            rounds[size_t(i)].TotalSrp = int16_t(srp[i]);
            rounds[size_t(i)].PuttsPerHole = putts[i];
            rounds[size_t(i)].FairwayPercent = fairway[i];
            rounds[size_t(i)].GreensPercent = greens[i];
        }
        // The predicate accepts each round, so all three count; the result is dereferenced
        // unchecked, which relies on this data yielding a trend.
        trend = *ComputeTrend(rounds, [](const RoundRecord &) { return true; });
        for (TrendGraph g : {TrendGraph::Greens, TrendGraph::Putts, TrendGraph::Fairway, TrendGraph::Score}) {
            Graph &graph = graphs[size_t(g)];
            graph.Reset();
            graph.SetPointCount(TrendPointCount(trend.rounds));
            for (size_t k = 0; k < trend.Series(g).size(); ++k) {
                // Points are numbered from 1 while the series is indexed from 0, hence k + 1.
                graph.SetCurrentPoint(int(k + 1));
                graph.SetValue(trend.Series(g)[k]);
            }
            graph.Draw();
            // The page only borrows the graphs. Both are fixture members, so the pointers hold for
            // the whole test.
            page.graphs[size_t(g)] = &graph;
        }
        // A fixed date, so that the expected title does not depend on the day of the run.
        page.title = TrendReportTitle(QDate(2024, 9, 4));
        page.filterLine = TrendReportFilterLine(QStringLiteral(" ALL COURSES"), QStringLiteral("Mar. 01, 2024"),
                                                QStringLiteral("Sep. 04, 2024"), QStringLiteral("3"));
        page.srpCaption = TrendWindowTexts(trend).panel3d4;
        page.figures = trend.figures;
    }
    void TearDown() override { ResetAppState(); }

    TrendResult trend;
    std::array<Graph, 4> graphs;
    TrendReportPage page;
};

TEST_F(TrendReportPrint, PageOnTheRecordingPrinter)
{
    RecordingPrinter rec;
    RecordedProgress progress;
    PrinterObject &p = Printer();
    PrintTrendReportTitleLines(p, page);
    PrintTrendReportBody(p, page, progress);
    p.EndDoc();

    // Arial 12: 120 twips a column on this device; pixels are 300 an inch, 4.8 twips each.
    auto find = [&](const QString &text) -> const RecordedText * {
        // Looks for the exact text and returns the first match, or null, so callers assert before
        // they dereference. The pointer leads into the recorder's own list and is used only after
        // printing has ended.
        for (const RecordedText &t : rec->texts)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    const RecordedText *title = find(QStringLiteral("TREND   SRP/PUTTS/FAIRWAY/GREENS   Printed on Sep. 04, 2024"));
    ASSERT_TRUE(title);
    // Eight columns to the left of the title: 8 * 120 = 960 twips, the ninth column when counting
    // from 1.
    EXPECT_EQ(title->x, 8 * 120);
    EXPECT_TRUE(title->font.bold);
    const RecordedText *filter =
        find(QStringLiteral("For  ALL COURSES  from  Mar. 01, 2024  to  Sep. 04, 2024              3 Rounds"));
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->x, 10 * 120);
    EXPECT_GT(filter->y, title->y);

    // The four graphs where the report's rectangles put them: 2400 x 3150 pixels of printable page.
    const auto blocks = TrendReportBlocks(2400, 3150);
    ASSERT_EQ(rec->pictures.size(), 4);
    for (size_t i = 0; i < 4; ++i) {
        const TrendReportBlock &b = blocks[i];
        // Pictures are compared in pixels, texts in twips. A graph takes 0.8 of its block's width,
        // so a block 2250 pixels wide gives a picture of 1800.
        EXPECT_EQ(rec->pictures[int(i)].rect, QRectF(b.left, b.top, (b.right - b.left) * 0.8, b.height)) << i;
        const RecordedText *t = find(b.title);
        ASSERT_TRUE(t) << b.title.toStdString();
        EXPECT_EQ(t->x, 10 * 120);
        // Not every block need carry a title height; without one, only the title's text and column
        // are checked.
        if (b.titleY) {
            EXPECT_DOUBLE_EQ(t->y, *b.titleY * 4.8);
        }
    }
    EXPECT_EQ(rec->pictures[0].rect, QRectF(150, 300, 1800, 945)); // the SRP graph, 0.75 of the width

    // The summary lines, not bold, at their heights.
    const auto lines = TrendReportSummaryLines(page.srpCaption, page.figures, 3150);
    ASSERT_EQ(lines.size(), 4u);
    for (const TrendReportLine &line : lines) {
        const RecordedText *t = find(line.text);
        ASSERT_TRUE(t) << line.text.toStdString();
        EXPECT_FALSE(t->font.bold);
        EXPECT_DOUBLE_EQ(t->y, line.y * 4.8);
        // Line columns count from 1, so column 1 lies at x = 0.
        EXPECT_EQ(t->x, (line.column - 1) * 120.0);
    }
    // The average comes from the fixture's putts: (1.8 + 1.7 + 1.9) / 3 = 1.8. The blank at the
    // end belongs to the text.
    EXPECT_TRUE(find(QStringLiteral("Average Putts:  1.8         Highest:  1.9         Lowest:  1.7 ")));

    // Fractions of the full width, compared exactly: a bar of 1160 out of 4000 is recorded as
    // 0.29.
    EXPECT_EQ(progress.bars, std::vector<double>({0.29, 0.59, 0.89, 0.95, 1.0}));
    EXPECT_EQ(progress.shownAfterBars, 1); // shown after the first block
    EXPECT_EQ(rec->documentsEnded, 1);
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
}

TEST_F(TrendReportPrint, WithoutAComputationThatFoundRoundsNoFiguresArePrinted)
{
    RecordingPrinter rec;
    NoReportProgress progress;
    // Takes away the figures that SetUp filled in, and below the caption that carries numbers; the
    // graphs stay and must still be printed.
    page.figures.reset();
    page.srpCaption = QStringLiteral("Round SRP (Score Relative to Par)");
    PrintTrendReportBody(Printer(), page, progress);
    Printer().EndDoc();
    for (const RecordedText &t : rec->texts) {
        EXPECT_FALSE(t.text.contains(QStringLiteral("Highest"))) << t.text.toStdString();
        EXPECT_FALSE(t.text.contains(QStringLiteral("1000")));
    }
    EXPECT_EQ(rec->pictures.size(), 4);
}

TEST_F(TrendReportPrint, PdfPageHoldsTheGraphsAndFigures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trend.pdf"));
    QPrinter &qprinter = SystemPrinter();
    // Format and file name are set before anything is printed, so the whole document goes to the
    // PDF.
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(path);
    Printer().SetBackend(nullptr);
    PrinterObject &p = Printer();
    NoReportProgress progress;
    p.FontName = QStringLiteral("arial");
    p.FontSize = 8;
    PrintHeaderLine(p, QStringLiteral("Owner"), QStringLiteral("Golfer"), p.ScaleWidth());
    PrintTrendReportTitleLines(p, page);
    PrintTrendReportBody(p, page, progress);
    p.EndDoc();
    // The file is read only after the document has ended and been finished; a PDF is not complete
    // before that.
    FinishPrinterFile();
    // Drops the path from the printer, which outlives this test, before the temporary folder is
    // deleted.
    qprinter.setOutputFileName(QString());

    const QString text = PdfText(path);
    // pdftotext joins runs of blanks.
    for (const char *expected :
         {"TREND SRP/PUTTS/FAIRWAY/GREENS", "Round SRP", "Putting Average", "Fairway Hit %", "Green's in Regulation%",
          "Average Putts:", "Average Fairway Hits:", "Average Greens in Reg.:"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // pdftotext closes each page with a form feed, so counting them counts the pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1); // one page
    // Keeps a copy for viewing when the variable names a folder. QFile::copy does not overwrite,
    // so an existing trend.pdf there stays as it is.
    if (qEnvironmentVariableIsSet("PARVANE_GRAPH_PNG"))
        QFile::copy(path, qEnvironmentVariable("PARVANE_GRAPH_PNG") + QStringLiteral("/trend.pdf"));
}

} // namespace
