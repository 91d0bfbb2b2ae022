// The printed Tracking Handicap Index report on the recording printer and in a PDF file.
#include "handicap/handicap_procedures.h"
#include "handicap_views/index_report_print.h"
#include "handicap_views/index_window_lines.h"
#include "model/app_state.h"
#include "platform/printer.h"
#include "platform/printer_qt.h"
#include "reports/report_progress.h"
#include "support/pdf_text.h"
#include "support/recording_printer.h"

#include <QDate>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace handicap_views;

namespace {

// Dates are stored as days since 30 December 1899, so 1 March 2024 is 45352.
double Ole(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

class IndexReportPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings and rounds are globals shared by all tests in the program. They are cleared
        // first and then set, because a reset after the assignments would wipe them out, and
        // cleared again in TearDown for the next test.
        ResetAppState();
        gOwnerName = QStringLiteral("Sam Snead");
        gEscOption = 1;
        gHandicapEnabled = 1;
        gGolferSexCode = kSexMale;
        gHolesMode = 18;
    }
    void TearDown() override { ResetAppState(); }

    // Rounds of 90 at SLOPE 113 from 1 March 2024 with these differentials (tenths); the engine's index.
    void SetRounds(const std::vector<int> &tenths, const std::vector<int> &tournaments = {})
    {
        // Rounds are numbered from 1, so round i + 1 takes the differential at i; the positions in
        // tournaments are counted from 1 as well.
        gRounds.Redim(int(tenths.size()) + 2);
        for (size_t i = 0; i < tenths.size(); ++i) {
            RoundRecord &r = gRounds[int(i + 1)];
            r.Id = int16_t(101 + i);
            r.Date = TaggedValue::Date(Ole(2024, 3, 1) + double(i));
            r.CourseName = QStringLiteral("Pine Valley");
            r.TotalSrp = 18;
            r.Slope = 113;
            // The rating is worked back from the wanted differential: 150 tenths give 75.0, and 90
            // strokes less 75.0 at SLOPE 113 make 15.0. Rating and differential must be changed
            // together or the round contradicts itself.
            r.Rating = float(900 - tenths[i]) / 10.0f;
            r.Differential = float(tenths[i]) / 10.0f;
            r.Tournament = std::count(tournaments.begin(), tournaments.end(), int(i + 1)) ? 1.0f : 0.0f;
            // Slot 10 is not a hole, so the holes are slots 1 to 9 and 11 to 19. Eighteen holes of
            // 5 strokes make the 90 set below, and 18 holes of 1 make TotalSrp.
            for (int g = 1; g <= 19; ++g)
                if (g != 10) {
                    r.Par[g] = 4;
                    r.Strokes[g] = 5;
                    r.Srp[g - 1] = 1;
                }
            r.TotalStrokes = 90;
        }
        // The count must be in place before the engine runs, since the engine takes no arguments
        // and works from the globals. Page then reads the results it left there.
        gRoundCount = int16_t(tenths.size());
        CalcHandicapIndex18();
    }

    // Builds the page from the same window content the screen uses, so the printed list and title
    // can be compared with page.lines. The label is passed in as text and is not worked out from
    // the rounds.
    IndexReportPage Page(const QString &label)
    {
        const IndexWindowState state = IndexWindowStateFromApp(label);
        const IndexWindowContent content = BuildIndexWindow(state);
        IndexReportPage page;
        // A fixed clock makes the Printed on line the same on each run.
        page.now = QDateTime(QDate(2024, 9, 4), QTime(9, 30));
        page.panel3d2 = content.Panel3D2;
        for (const IndexListLine &l : content.lines)
            page.lines << l.text;
        page.indexLine = IndexReportIndexLine(state);
        page.tournament = content.indexFromTournaments == 1;
        return page;
    }
};

TEST_F(IndexReportPrint, LinesInOrderOnTheRecordingPrinter)
{
    SetRounds({150, 120, 160, 170, 130, 180});
    RecordingPrinter rec;
    NoReportProgress progress;
    const IndexReportPage page = Page(QStringLiteral(" 11.5"));
    ASSERT_EQ(page.lines.size(), 6);
    PrintIndexReport(page, progress);
    Printer().EndDoc();

    // Pieces printed at the same height are joined without a blank, which is why the heads run
    // together. The rules below the heads join to 57 dashes, one run for each of the six columns.
    QStringList expected = {
        QStringLiteral("The Parvane - Sam SneadGolfer: Sam Snead"),
        QStringLiteral(" Printed on Sep. 04, 2024"),
        QStringLiteral("   TRACKING HANDICAP INDEX CALCULATED FROM BEST 1 OF LAST  6 HANDICAP ROUNDS"),
        QStringLiteral(" #DateCourse NameTournament SRP Differential"),
        QString(4 + 7 + 19 + 10 + 5 + 12, QLatin1Char('-')),
    };
    expected += page.lines;
    // The date is that of the newest round, the sixth from 1 March, and not the day of printing.
    expected += QStringList{QStringLiteral("   Tracking Handicap Index as of Wednesday, March 06, 2024:    11.5")};
    EXPECT_EQ(rec->TextsOf(1), expected) << rec->TextsOf(1).join(QLatin1Char('\n')).toStdString();

    // Empty lines leave a gap: after the date, after the title and before the index line.
    auto yOf = [&](const QString &text) {
        for (const RecordedText &t : rec->texts)
            if (t.text == text)
                return t.y;
        return -1.0;
    };
    const double arial12 = 12 * 24; // the height of a line of Arial 12 on this device
    // The date line is 15 * 24 = 360 high and the empty Arial 12 line after it 288, so the title
    // starts 648 below the date. The next check does the same for a Courier line of 264.
    EXPECT_DOUBLE_EQ(yOf(expected[2]) - yOf(expected[1]), 15 * 24 + arial12);
    EXPECT_DOUBLE_EQ(yOf(expected.last()) - yOf(page.lines.last()), 11 * 24 + arial12);

    // Courier New 11 is 110 twips a column on this device: heads at columns 13 and 75, lines at 12.
    for (const RecordedText &t : rec->texts) {
        if (t.text == QStringLiteral(" #") || t.text == QStringLiteral("----")) {
            // Columns count from 1, so column 13 starts after twelve widths, at 1320.
            EXPECT_EQ(t.x, 12 * 110);
        }
        if (t.text == QStringLiteral("Differential")) {
            EXPECT_EQ(t.x, 74 * 110);
        }
        if (page.lines.contains(t.text)) {
            EXPECT_EQ(t.x, 11 * 110);
            EXPECT_EQ(t.font.name, QStringLiteral("courier new"));
        }
        if (t.text.contains(QStringLiteral("Printed on"))) {
            EXPECT_EQ(t.font, (PrinterFont{QStringLiteral("arial"), 15, true}));
        }
    }
    EXPECT_TRUE(page.lines[1].endsWith(QStringLiteral("12.0  <--"))); // round 2 made the index
}

TEST_F(IndexReportPrint, TournamentNoteAndASecondPrintWithTheSameLines)
{
    std::vector<int> t(20, 200);
    // Index 17 is round 18 and index 18 is round 19, the two positions named as tournament rounds
    // in the call below.
    t[17] = 40;
    t[18] = 50;
    SetRounds(t, {18, 19});
    RecordingPrinter rec;
    NoReportProgress progress;
    const IndexReportPage page = Page(QStringLiteral(" 5.2"));
    // Both copies come from one page object, so anything the first print left behind in the page
    // or in the printer would make the second differ.
    for (int copy = 0; copy < 2; ++copy) {
        PrintIndexReport(page, progress);
        Printer().EndDoc();
    }
    const QStringList first = rec->TextsOf(1);
    EXPECT_EQ(rec->TextsOf(2), first);
    EXPECT_TRUE(first.contains(QStringLiteral("   TRACKING HANDICAP INDEX ")));
    EXPECT_TRUE(first.contains(QStringLiteral("        Calculated using Tournament Rounds")));
    EXPECT_TRUE(first.contains(QStringLiteral("   Tracking Handicap Index as of Wednesday, March 20, 2024:    5.2")));
    // Twenty rounds use ten differentials, so ten lines carry the mark.
    EXPECT_EQ(first.filter(QStringLiteral("<--")).size(), 10);
}

TEST_F(IndexReportPrint, ProgressRisesToTheLastLine)
{
    SetRounds({150, 120, 160, 170, 130, 180, 140});
    RecordingPrinter rec;
    struct Bars : ReportProgress {
        std::vector<double> widths;
        bool shown = false;
        // Widths are kept as a share of the full width, so a bar of 300 out of 1000 is compared as
        // 0.3.
        void SetBar(double w) override { widths.push_back(w / FullWidth()); }
        void Show() override { shown = true; }
        double FullWidth() const override { return 1000; }
    } bars;
    PrintIndexReport(Page(QStringLiteral(" 12.4")), bars);
    EXPECT_TRUE(bars.shown);
    // Seven lines give eight steps: one before the first line and one after each. The count is
    // asserted because front() and back() need a filled vector.
    ASSERT_EQ(bars.widths.size(), 8u);
    EXPECT_DOUBLE_EQ(bars.widths.front(), 0.3);
    EXPECT_DOUBLE_EQ(bars.widths.back(), 0.88);
    EXPECT_TRUE(std::is_sorted(bars.widths.begin(), bars.widths.end()));
}

TEST_F(IndexReportPrint, PdfHoldsTheListAndTheIndex)
{
    SetRounds({150, 120, 160, 170, 130, 180, 140, 110});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("index.pdf"));
    QPrinter &qprinter = SystemPrinter();
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(path);
    // With no backend set, printing goes to the system printer, which has just been pointed at the
    // PDF file.
    Printer().SetBackend(nullptr);
    NoReportProgress progress;
    PrintIndexReport(Page(QStringLiteral(" 10.5")), progress);
    Printer().EndDoc();
    // The file has to be finished before its text is read back.
    FinishPrinterFile();
    // The system printer is shared, so the file name is taken off again before the temporary
    // directory is removed at the end of the test.
    qprinter.setOutputFileName(QString());

    const QString text = PdfText(path);
    // Round 8 was played seven days after 1 March. The index line writes the same day as March 08,
    // 2024, so only the list line matches this form of the date.
    const QStringList round8 = text.split(QLatin1Char('\n')).filter(QStringLiteral("03-08-24"));
    ASSERT_EQ(round8.size(), 1) << text.toStdString();
    EXPECT_TRUE(round8[0].contains(QStringLiteral("Pine Valley")));
    EXPECT_TRUE(round8[0].contains(QStringLiteral("11.0")));
    EXPECT_TRUE(round8[0].contains(QStringLiteral("<--")));
    EXPECT_TRUE(text.contains(QStringLiteral("Course Name")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tracking Handicap Index as of Friday, March 08, 2024:")));
    // The copy is made while the temporary directory still exists. QFile::copy does not overwrite,
    // so an index.pdf already in the target directory stays as it was.
    if (qEnvironmentVariableIsSet("PARVANE_GRAPH_PNG"))
        QFile::copy(path, qEnvironmentVariable("PARVANE_GRAPH_PNG") + QStringLiteral("/index.pdf"));
}

} // namespace
