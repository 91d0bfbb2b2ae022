// The printed course card's layout, on the recording printer and on paper (a PDF).
#include "golfers_courses/course_card_print.h"
#include "platform/printer.h"
#include "platform/printer_qt.h"
#include "platform/printer_recording.h"
#include "reports/report_progress.h"
#include "support/pdf_text.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fills a card by grid item: 0 is the label, 1 to 9 and 11 to 19 are the holes, 10 is Out, 20 In
// and 21 Total. A 9-hole card keeps the labels of the back nine but leaves their other cells
// empty.
CourseCardTexts SampleCard(bool nineHoles)
{
    CourseCardTexts c;
    c.name = QStringLiteral("Pine Valley");
    c.address = QStringLiteral("1 Fairway Road");
    c.city = QStringLiteral("Clementon, NJ");
    c.country = QStringLiteral("USA");
    c.zip = QStringLiteral("08021");
    c.hole[0] = QStringLiteral("Hole");
    c.hcp[0] = QStringLiteral("Hcp");
    c.yrd[0] = QStringLiteral("Yards");
    c.par[0] = QStringLiteral("Par");
    int out = 0, in = 0;
    for (int g = 1; g <= 19; ++g) {
        if (g == 10)
            continue;
        // Item 10 is the Out row, so the hole number lags one behind after it: item 9 is hole 9,
        // item 11 hole 10, item 19 hole 18.
        const int hole = g < 10 ? g : g - 1;
        c.hole[g] = QString::number(hole);
        if (nineHoles && g > 10)
            continue;
        c.hcp[g] = QString::number(hole);
        c.yrd[g] = QString::number(300 + hole);
        c.par[g] = QStringLiteral("4");
        (g < 10 ? out : in) += 4;
    }
    c.hole[10] = QStringLiteral("Out");
    c.hole[20] = QStringLiteral("In");
    c.hole[21] = QStringLiteral("Total");
    c.par[10] = QString::number(out);
    // On a 9-hole card in is still 0 and the cell stays empty instead of showing "0"; the Total is
    // then 36 + 0 = 36. With 18 holes it is 36 + 36 = 72.
    c.par[20] = in ? QString::number(in) : QString();
    c.par[21] = QString::number(out + in);
    c.fee = QStringLiteral("45");
    c.rating = QStringLiteral("70.5");
    c.slope = QStringLiteral("125");
    c.phone1 = QStringLiteral("(609)555-0100 Ext.____");
    c.phone2 = QStringLiteral("(609)555-0101 Ext.____");
    c.phone3 = QStringLiteral("(___)___-____ Ext.____");
    // 13 characters repeated 12 times make 156, enough to force the notes onto a second line.
    c.notes = QStringLiteral("Bring water. ").repeated(12);
    return c;
}

// Keeps the bar widths in call order, so a test can check where the bar started and ended.
class RecordingProgress : public ReportProgress {
public:
    void SetBar(double w) override { bars.push_back(w); }
    void Show() override { ++shown; }
    double FullWidth() const override { return 1000; }
    std::vector<double> bars;
    int shown = 0;
};

// Returns the first exact match in print order, or null. A text printed twice, such as the par sum
// "36", is found at its earlier place.
const RecordedText *Find(const RecordingPrinterBackend &rec, const QString &text)
{
    for (const RecordedText &t : rec.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

TEST(CourseCard, LayoutOnTheRecordingPrinter)
{
    auto device = std::make_unique<RecordingPrinterBackend>();
    // Taken before the move below, because the unique_ptr is empty afterwards while the device
    // lives on in the printer.
    RecordingPrinterBackend &rec = *device;
    Printer().SetBackend(std::move(device));
    RecordingProgress progress;
    // The owner is passed with spaces around it, and the header is expected without them.
    PrintCourseCard(Printer(), SampleCard(true), QStringLiteral("  Sam Snead "), QStringLiteral("Bob"), progress);
    Printer().EndDoc();

    // Header: owner at the margin, the golfer ending at 94 % of the printable width, Arial 8, one line.
    ASSERT_GE(rec.texts.size(), 2);
    EXPECT_EQ(rec.texts[0].text, QStringLiteral("The Parvane - Sam Snead"));
    EXPECT_EQ(rec.texts[0].x, 0);
    EXPECT_EQ(rec.texts[1].text, QStringLiteral("Golfer: Bob"));
    // The text has 11 characters of 80 units each, so it starts at 0.94 * 11520 - 880 = 9948.8 to
    // end on the 94 % mark.
    EXPECT_DOUBLE_EQ(rec.texts[1].x + 11 * 80, 0.94 * 11520);
    EXPECT_EQ(rec.texts[1].y, 0);
    EXPECT_EQ(rec.texts[1].font.size, 8);

    struct Expect {
        QString text;
        double x, y, size;
        bool bold;
    };
    const double half = 12240 / 2.0;
    const double line12 = 12 * 24; // an Arial 12 line on the recording printer
    const double fees = 7160 + 2 * line12;
    // A table row's text lies at 1000 + 280 * item + 50: item 1 at 1330, Out at 3850, Total at
    // 6930. The address lines step by 288 from 1800, so the country, two lines down, is at 2376.
    const Expect expected[] = {
        {QStringLiteral("Pine Valley"), half, 1500, 15, true},
        {QStringLiteral("1 Fairway Road"), half, 1800, 12, false},
        {QStringLiteral("USA"), half, 1800 + 2 * line12, 12, false},
        {QStringLiteral("08021"), half, 1800 + 3 * line12, 12, false},
        {QStringLiteral("Course Card"), 1440, 500, 15, true},
        {QStringLiteral("Hole"), 1150, 1050, 8.25, true},
        {QStringLiteral("Hcp"), 1680, 1050, 8.25, true},
        {QStringLiteral("1"), 1150, 1330, 8.25, true},
        {QStringLiteral("301"), 2210, 1330, 8.25, false},
        {QStringLiteral("Out"), 1150, 1000 + 280 * 10 + 50, 8.25, true},
        {QStringLiteral("36"), 2740, 1000 + 280 * 10 + 50, 8.25, true}, // Out par
        {QStringLiteral("Total"), 1150, 1000 + 280 * 21 + 50, 8.25, true},
        {QStringLiteral("Fees: $45        Course Rating: 70.5        SLOPE: 125"), 1440, fees, 12, false},
        {QStringLiteral("Main Number:   (609)555-0100 Ext.____"), 1440, fees + 2 * line12, 12, false},
        {QStringLiteral("Other:                (___)___-____ Ext.____"), 1440, fees + 4 * line12, 12, false},
        {QStringLiteral("Course Notes"), 1440, fees + 7 * line12, 15, true},
    };
    for (const Expect &e : expected) {
        const RecordedText *t = Find(rec, e.text);
        ASSERT_NE(t, nullptr) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(t->x, e.x) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(t->y, e.y) << e.text.toStdString();
        EXPECT_EQ(t->font.size, e.size) << e.text.toStdString();
        EXPECT_EQ(t->font.bold, e.bold) << e.text.toStdString();
    }
    // A 9-hole course: the rows 10 to 18 show only their labels, the Total repeats the Out.
    const RecordedText *totalPar = nullptr;
    // The total par is looked up by its position, because Find would return the Out par, which has
    // the same text.
    for (const RecordedText &t : rec.texts)
        if (t.x == 2740 && t.y == 1000 + 280 * 21 + 50)
            totalPar = &t;
    ASSERT_NE(totalPar, nullptr);
    EXPECT_EQ(totalPar->text, QStringLiteral("36"));
    // The band from 4080 to 6600 holds the texts of items 11 (4130) to 19 (6370) and stops short
    // of the In row at 6650. The x limit leaves out the hole labels at 1150.
    for (const RecordedText &t : rec.texts)
        if (t.y > 1000 + 280 * 11 && t.y < 1000 + 280 * 20 && t.x > 1600)
            ADD_FAILURE() << "a cell of the back nine printed " << t.text.toStdString();

    // The notes: the first line one line under the heading's next line, at print column 11 (10 widths).
    const double headingY = fees + 7 * line12 + 15 * 24;
    int noteLines = 0;
    for (const RecordedText &t : rec.texts) {
        // The heading's next line is at 7736 + 2016 + 360 = 10112, below the size 12 lines for
        // fees and phones, so what passes here is notes text: first at 10400, then at 10688.
        if (t.y > headingY - 1 && t.font.size == 12) {
            EXPECT_EQ(t.x, 10 * 120);
            EXPECT_EQ(t.y, headingY + line12 * (noteLines + 1));
            ++noteLines;
        }
    }
    EXPECT_EQ(noteLines, 2); // 156 characters

    // Lines: 22 row lines and 4 doubles, 5 column lines and 2 doubles; the bottom edge at 7165 only.
    EXPECT_EQ(rec.lines.size(), 33);
    // Counts horizontal lines at both heights, so a bottom edge drawn at 7160 as well as at 7165
    // would be noticed.
    int at7160 = 0, at7165 = 0;
    for (const RecordedLine &l : rec.lines) {
        if (l.y1 == l.y2 && l.y1 == 7160)
            ++at7160;
        if (l.y1 == l.y2 && l.y1 == 7165)
            ++at7165;
    }
    EXPECT_EQ(at7160, 0);
    EXPECT_EQ(at7165, 1);
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(progress.bars.front(), 1);
    // The last width is 908 of a full 1000: printing the card does not fill the bar.
    EXPECT_EQ(progress.bars.back(), 900 + 8);
    Printer().SetBackend(nullptr);
}

// Prints the 18-hole card through the system printer. The output format and file name are set
// before printing starts, and the document is ended and the file finished before its text is read
// back.
TEST(CourseCard, PrintedToPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pdf"));
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(path);
    Printer().SetBackend(nullptr);
    NoReportProgress progress;
    PrintCourseCard(Printer(), SampleCard(false), QStringLiteral("Sam Snead"), QStringLiteral("Sam Snead"), progress);
    Printer().EndDoc();
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());

    const QString text = PdfText(path);
    for (const char *expected : {"The Parvane - Sam Snead", "Golfer: Sam Snead", "Course Card", "Pine Valley",
                                 "Fees: $45", "Course Rating: 70.5", "SLOPE: 125", "Course Notes", "Total"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // The temporary directory is deleted with the test, so a PDF to look at must be copied out
    // here. QFile::copy does not overwrite an existing file.
    if (qEnvironmentVariableIsSet("PARVANE_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("PARVANE_KEEP_PDF"));
}

} // namespace
