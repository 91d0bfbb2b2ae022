// The printed rounds list: its lines across a page break with the headings repeated, the summary block and
// the notice kept whole on a page, and the report printed from the window, on paper (a PDF) as well.
#include "rounds_list_fixture.h"

#include "pickers/frmFilter.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "reports/report_progress.h"
#include "reports/report_services.h"
#include "round_list/rounds_list_print.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"
#include "support/shots.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>

using namespace rounds_list_fixture;
using namespace rounds_list;

namespace {

// Stands in for the progress window and keeps each width it is given. With a full width of 1000 a
// share can be read off directly: 0.3 of the bar is 300.
class RecordingProgress : public ReportProgress {
public:
    void SetBar(double w) override { bars.push_back(w); }
    void Show() override { ++shown; }
    double FullWidth() const override { return 1000; }
    std::vector<double> bars;
    int shown = 0;
};

// A printout of n lines, one a round, over a golfer's 2n rounds (the list shows every other one).
RoundsListPrintout Printout(int n, bool handicap = true)
{
    // The texts are ready-made and do not depend on n, apart from the counts, so a test can choose
    // any number of lines and still know the summaries word for word.
    RoundsListPrintout data;
    for (int i = 1; i <= n; ++i) {
        data.lines.append(QStringLiteral("line %1").arg(i));
        // Line i stands for round 2i of 2n. The progress share is position over round count, so
        // mixing in a line number or the line count, such as 2 of 60 for the first line, gives a
        // different width.
        data.linePositions.push_back(2 * i);
    }
    data.roundCount = 2 * n;
    data.course = QStringLiteral(" ALL COURSES");
    data.from = QStringLiteral("Apr. 06, 2024");
    data.to = QStringLiteral("Jul. 04, 2024");
    data.count = QString::number(n);
    // The order of these strings decides where each is printed. They are the figures of
    // SampleRounds: relative scores of 5, -2, 12, 0 and 7 average 4.4, shown as "+ 4", and 2 saves
    // from 4 sand shots make 50.0. The second string, 2, is not among the summary lines expected
    // below.
    data.round = {QString::number(n),    QStringLiteral("2"),     QStringLiteral("+ 4"),  QStringLiteral("+ 12"),
                  QStringLiteral("- 2"), QStringLiteral("1.909"), QStringLiteral("52.9"), QStringLiteral("35.2"),
                  QStringLiteral("4"),   QStringLiteral("50.0"),  QStringLiteral("4"),    QStringLiteral("$75.00")};
    // The first two visits of the fixture added up: 30 + 10 drives, 40 + 20 irons and 7.50 + 5.00
    // in costs.
    data.range = {QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("$12.50")};
    data.handicapEnabled = handicap;
    return data;
}

// The texts of one page of the first document.
QVector<RecordedText> PageTexts(const RecordingPrinterBackend &rec, int page)
{
    // Keeps the order in which the texts were drawn, which lets the tests address headings and
    // lines by index. Pages and documents count from 1.
    QVector<RecordedText> out;
    for (const RecordedText &t : rec.texts)
        if (t.document == 1 && t.page == page)
            out.push_back(t);
    return out;
}

// Gives the page of the first exact match in whatever document it lies, or 0 if the text was not
// printed, which equals no real page and so fails the comparison.
int PageOf(const RecordingPrinterBackend &rec, const QString &text)
{
    for (const RecordedText &t : rec.texts)
        if (t.text == text)
            return t.page;
    return 0;
}

// Prints directly from a RoundsListPrintout, without a window. The recorder takes the output and
// the fixed clock supplies the date that the title is expected to show.
class RoundsListPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The owner's name is global state and goes into the page header. The reset before and
        // after keeps other tests from changing this header, and this name from reaching them.
        ResetAppState();
        gOwnerName = QStringLiteral("Sam Snead");
    }
    void TearDown() override { ResetAppState(); }
    void Print(const RoundsListPrintout &data)
    {
        PrintRoundsList(Printer(), data, progress);
        // Ending the document is left to the caller. The second printout further down, which does
        // not use this helper, has to do it too.
        Printer().EndDoc();
    }
    RecordingPrinter rec;
    RecordingProgress progress;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
};

} // namespace

TEST_F(RoundsListPrint, ANewPageRepeatsTheHeadingsAndNothingElse)
{
    Print(Printout(60));
    ASSERT_EQ(rec->pagesPerDocument, QVector<int>({2}));

    // Page 1: header, title, filter line, the two headings and the rule, then 50 lines.
    const QVector<RecordedText> first = PageTexts(rec.backend(), 1);
    // The sum follows the order on the page: two header texts, title, filter line, two headings
    // and a rule, 50 lines. The first list line is therefore at index 7.
    ASSERT_EQ(first.size(), 2 + 1 + 1 + 3 + 50);
    EXPECT_EQ(first[0].text, QStringLiteral("The Parvane - Sam Snead"));
    EXPECT_EQ(first[2].text, kPrintTitle + QStringLiteral("Dec. 12, 2026"));
    EXPECT_EQ(first[3].text, QStringLiteral("For  ALL COURSES  from  Apr. 06, 2024  to  Jul. 04, 2024") +
                                 QString(14, QLatin1Char(' ')) + QStringLiteral("60 Rounds"));
    EXPECT_EQ(first[4].text, kPrintHeading1);
    EXPECT_EQ(first[4].font, (PrinterFont{QStringLiteral("courier new"), 8, true, false, false}));
    // Print columns count from 1 and are ten units wide per point of font size. Column 15 at size
    // 8 is 14 * 80 = 1120, and column 9 at size 10 is 8 * 100 = 800.
    EXPECT_DOUBLE_EQ(first[4].x, 14 * 80); // print column 15
    EXPECT_EQ(first[5].text, kPrintHeading2);
    EXPECT_EQ(first[6].text, kPrintRule);
    EXPECT_EQ(first[6].font, (PrinterFont{QStringLiteral("courier new"), 10, true, false, false}));
    EXPECT_DOUBLE_EQ(first[6].x, 8 * 100); // column 9
    EXPECT_EQ(first[7].text, QStringLiteral("line 1"));
    EXPECT_EQ(first[7].font, (PrinterFont{QStringLiteral("courier new"), 10, false, false, false}));
    EXPECT_DOUBLE_EQ(first[7].x, 10 * 100); // column 11
    EXPECT_EQ(first.last().text, QStringLiteral("line 50"));
    // The page was left once nine tenths of it were used.
    EXPECT_LE(first.last().y / 15120, 0.9);
    // A line is 240 high on a page of 15120, and nine tenths of that is 13608. The last line
    // starts at or above this mark and the next would start below it, so the page is neither left
    // early nor overrun.
    EXPECT_GT((first.last().y + 240) / 15120, 0.9);

    // Page 2: the headings and the rule at the top, then the rest of the lines.
    const QVector<RecordedText> second = PageTexts(rec.backend(), 2);
    // Three heading texts and ten lines have to be there before indexes up to 12 are read. More
    // may follow, as the summaries come after the list.
    ASSERT_GE(second.size(), 13);
    EXPECT_EQ(second[0].text, kPrintHeading1);
    // A heading at height 0 also shows that the page header, title and filter line are not
    // repeated.
    EXPECT_EQ(second[0].y, 0);
    EXPECT_EQ(second[1].text, kPrintHeading2);
    EXPECT_EQ(second[2].text, kPrintRule);
    EXPECT_EQ(second[3].text, QStringLiteral("line 51"));
    EXPECT_EQ(second[12].text, QStringLiteral("line 60"));

    // Every line once, in order.
    QStringList printed;
    for (const RecordedText &t : rec->texts)
        if (t.text.startsWith(QStringLiteral("line ")))
            printed.append(t.text);
    // Comparing the whole sequence catches a line lost or printed twice at the page break.
    EXPECT_EQ(printed, Printout(60).lines);

    // The progress: 0.3 before the lines, then the share of the golfer's rounds, full at the end.
    ASSERT_EQ(progress.bars.size(), 60u + 2);
    EXPECT_EQ(progress.shown, 1);
    EXPECT_DOUBLE_EQ(progress.bars.front(), 300);
    EXPECT_DOUBLE_EQ(progress.bars[1], 1000 * 0.88 * 2 / 120);
    EXPECT_DOUBLE_EQ(progress.bars[60], 1000 * 0.88);
    EXPECT_DOUBLE_EQ(progress.bars.back(), 1000);
}

TEST_F(RoundsListPrint, SummariesAndNotice)
{
    Print(Printout(3));
    const QStringList texts = rec->TextsOf(1);
    // indexOf gives -1 when the title is missing, and the check after it stops the test before
    // summary - 1 is used as an index.
    const int summary = static_cast<int>(texts.indexOf(QStringLiteral("ROUNDS SUMMARY")));
    ASSERT_GT(summary, 0);
    EXPECT_EQ(texts[summary - 1], QStringLiteral("line 3"));
    const QStringList expected = {
        QStringLiteral("ROUNDS SUMMARY"),
        QStringLiteral("Number of Rounds:    3 "),
        QStringLiteral("Average Putts                :   1.909"),
        QStringLiteral("Average Fairway Hit %        :   52.9"),
        QStringLiteral("Average Greens in Regulation%:   35.2"),
        QStringLiteral("Sand - Save%                 :   4        50.0 %"),
        QStringLiteral("Penalty Strokes              :   4"),
        QStringLiteral("Average  SRP : + 4     Highest  SRP : + 12     Lowest  SRP : - 2"),
        QStringLiteral("Total Costs:   $75.00"),
        QStringLiteral("RANGE SUMMARY"),
        QStringLiteral("Drives: 40    Irons: 60    Total balls: 100"),
        QStringLiteral("Total Range Costs:   $12.50"),
    };
    // mid returns fewer texts if the printout is too short, so a missing line shows up as a
    // difference and not as a crash.
    EXPECT_EQ(texts.mid(summary, expected.size()), expected);
    const QStringList &notice = HandicapNoticeLines();
    EXPECT_EQ(texts.mid(summary + expected.size()).size(), 14); // its two empty lines draw nothing
    EXPECT_EQ(texts.last(), notice.last());

    for (const RecordedText &t : rec->texts) {
        if (t.text == QStringLiteral("ROUNDS SUMMARY") || t.text == QStringLiteral("RANGE SUMMARY")) {
            EXPECT_EQ(t.font.size, 15) << t.text.toStdString();
            EXPECT_TRUE(t.font.bold);
            // Column 9 at size 15 and column 11 at size 12 both come to 1200, so titles and
            // summary lines share a left edge. Changing a font size without its column would break
            // that.
            EXPECT_DOUBLE_EQ(t.x, 8 * 150);
        }
        if (t.text.startsWith(QStringLiteral("Number of Rounds"))) {
            EXPECT_EQ(t.font, (PrinterFont{QStringLiteral("Arial"), 12, false, false, false}));
            EXPECT_DOUBLE_EQ(t.x, 10 * 120);
        }
        if (t.text == notice.first()) {
            EXPECT_EQ(t.font, (PrinterFont{QStringLiteral("arial"), 8, false, false, false}));
        }
    }
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
}

// Page 1 takes 50 lines, so the two cases leave 35 and 25 lines on page 2. The first leaves no
// room for the summaries, the second room for them but not for the notice.
TEST_F(RoundsListPrint, BlocksThatDoNotFitStartANewPage)
{
    // 85 lines: the summaries would run past the second page; they start the third one, at its top.
    Print(Printout(85));
    EXPECT_EQ(PageOf(rec.backend(), QStringLiteral("line 85")), 2);
    EXPECT_EQ(PageOf(rec.backend(), QStringLiteral("ROUNDS SUMMARY")), 3);
    EXPECT_EQ(PageTexts(rec.backend(), 3).first().text, QStringLiteral("ROUNDS SUMMARY"));
    EXPECT_EQ(PageTexts(rec.backend(), 3).first().y, 0);
    EXPECT_EQ(PageOf(rec.backend(), QStringLiteral("Total Range Costs:   $12.50")), 3);
    EXPECT_EQ(PageOf(rec.backend(), HandicapNoticeLines().last()), 3);

    // 75 lines: the summaries fit below the list, the notice does not: it starts a page of its own.
    RecordingPrinter again;
    PrintRoundsList(Printer(), Printout(75), progress);
    Printer().EndDoc();
    EXPECT_EQ(PageOf(again.backend(), QStringLiteral("ROUNDS SUMMARY")), 2);
    EXPECT_EQ(PageOf(again.backend(), QStringLiteral("Total Range Costs:   $12.50")), 2);
    EXPECT_EQ(PageOf(again.backend(), HandicapNoticeLines().first()), 3);
    // First and last line on the same page show that the notice was moved as a whole and not
    // split.
    EXPECT_EQ(PageOf(again.backend(), HandicapNoticeLines().last()), 3);
}

// An empty list still gets its headings and both summaries. The notice depends on handicapEnabled
// alone, so with it off the range costs are the last text.
TEST_F(RoundsListPrint, WithoutHandicapFeaturesAndWithoutLines)
{
    Print(Printout(0, false));
    const QStringList texts = rec->TextsOf(1);
    EXPECT_TRUE(texts.contains(kPrintHeading2));
    EXPECT_TRUE(texts.contains(QStringLiteral("Number of Rounds:    0 ")));
    EXPECT_EQ(texts.last(), QStringLiteral("Total Range Costs:   $12.50")); // no notice
    EXPECT_FALSE(texts.contains(HandicapNoticeLines().first()));
}

namespace {
class RoundsListPrintFromWindow : public RoundsListWindowTest {
protected:
    void TearDown() override
    {
        // TearDown also runs when a fatal assertion has ended the test early, so the responder
        // does not stay set for the next one.
        SetPrintDialogResponder(nullptr);
        RoundsListWindowTest::TearDown();
    }
};
} // namespace

TEST_F(RoundsListPrintFromWindow, PrintsTheLinesTheWindowShowsOnce)
{
    RecordingPrinter rec;
    frmRList &list = OpenList(StartWith(SampleRounds()));
    // Tournament rounds only.
    QTest::mouseClick(list.CmdFilter, Qt::LeftButton);
    frmFilter &filter = Forms::Get<frmFilter>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    QTest::mouseClick(filter.cmdtournamen, Qt::LeftButton);
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    // Two of the five sample rounds are tournaments, Oak Hill and Augusta. Printing all the rounds
    // instead of the filtered list would give five lines and fail below.
    ASSERT_EQ(list.lstLRound->ListCount(), 2);

    // The answer 2 must still lead to one document that holds the lines once.
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    QTest::mouseClick(list.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 1);
    QStringList printed;
    // Font picks out the list lines: the headings and the rule are bold, and the summaries and the
    // notice are in Arial.
    for (const RecordedText &t : rec->texts)
        if (t.font.name == QStringLiteral("courier new") && !t.font.bold)
            printed.append(t.text);
    EXPECT_EQ(printed, list.PrintLines());
    EXPECT_TRUE(rec->TextsOf(1).contains(QStringLiteral("Number of Rounds:    2 ")));
    EXPECT_TRUE(rec->TextsOf(1).contains(HandicapNoticeLines().first()));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
}

TEST_F(RoundsListPrintFromWindow, OnPaper)
{
    frmRList &list = OpenList(StartWith(SampleRounds()));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("rounds-list.pdf"));
    PrintToPdf(list.cmdPrint, path);

    // pdftotext gives the page's words; runs of blanks are compared as one.
    const QString text = PdfText(path).simplified();
    // The range totals leave out the third visit: it is dated August 1, after the last round on
    // July 4, and its 99 drives would show at once. The second list line is taken from the window
    // itself, so paper and window are compared directly.
    for (const QString &expected :
         {QStringLiteral("ROUNDS LIST Printed on Dec. 12, 2026"),
          QStringLiteral("For ALL COURSES from Apr. 06, 2024 to Jul. 04, 2024 5 Rounds"),
          QStringLiteral("Handicap Average"),
          QStringLiteral("Rnd# Date Course Name Tourn. SRP Differential Putts FH% GR%"),
          list.PrintLines().at(1).simplified(), QStringLiteral("ROUNDS SUMMARY Number of Rounds: 5"),
          QStringLiteral("Sand - Save% : 4 50.0 %"),
          QStringLiteral("Average SRP : + 4 Highest SRP : + 12 Lowest SRP : - 2"),
          QStringLiteral("RANGE SUMMARY Drives: 40 Irons: 60 Total balls: 100 Total Range Costs: $12.50"),
          QStringLiteral("and Course Rating are trademarks and service marks of the USGA.")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(boxes.Count(), 0);
    KeepShot(path, QStringLiteral("parvane-rounds-list.pdf"));
}
