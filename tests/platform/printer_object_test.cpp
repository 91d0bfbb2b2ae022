// The printer object's placement rules, on the recording device.
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_qt.h"
#include "platform/printer_recording.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PrinterObjectTest : public ::testing::Test {
protected:
    RecordingPrinter rec;
};

TEST_F(PrinterObjectTest, ItemsOfOneStatementFollowEachOtherAndPrintEndsTheLine)
{
    PrinterObject &p = Printer();
    p.FontSize = 10; // 100 twips a character, 240 a line
    p.PrintInline(QStringLiteral("ab"));
    p.PrintInline(QStringLiteral("cde"));
    p.Print(QStringLiteral("f"));
    p.Print();
    p.Print(QStringLiteral("g"));
    ASSERT_EQ(rec->texts.size(), 4);
    EXPECT_EQ(rec->texts[0].x, 0);
    EXPECT_EQ(rec->texts[1].x, 200);
    EXPECT_EQ(rec->texts[2].x, 500);
    EXPECT_EQ(rec->texts[2].y, 0);
    EXPECT_EQ(rec->texts[3].y, 480); // the empty line in between
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 720);
    EXPECT_EQ(rec->TextsOf(1), QStringList({QStringLiteral("abcdef"), QStringLiteral("g")}));
}

TEST_F(PrinterObjectTest, PrintColumnsAreAverageCharacterWidthsAndAPassedColumnIsOnTheNextLine)
{
    struct Case {
        double startX;
        int column;
        double x;
        double y;
    };
    // Arial 12 on the recording device: 120 twips a character, 288 a line.
    const Case cases[] = {
        {0, 1, 0, 0},                                 // column 1 is the margin
        {0, 11, 1200, 0},                             // ten widths from the margin
        {1200, 11, 1200, 0},                          // standing on the column stays on the line
        {1201, 11, 1200, 288}, {1440, 11, 1200, 288}, // the course card's notes: x 1440 lies past column 11
        {5000, 8, 840, 288},
    };
    for (const Case &c : cases) {
        PrinterObject &p = Printer();
        p.Reset();
        p.FontSize = 12;
        p.SetCurrentX(c.startX);
        p.Tab(c.column);
        EXPECT_DOUBLE_EQ(p.CurrentX(), c.x) << c.startX << " -> " << c.column;
        EXPECT_DOUBLE_EQ(p.CurrentY(), c.y) << c.startX << " -> " << c.column;
    }
}

TEST_F(PrinterObjectTest, NumbersPrintedAsNumbersCarryTheirBlanks)
{
    const std::pair<double, const char *> cases[] = {{18, " 18 "},     {0, " 0 "},    {-3, "-3 "},     {113, " 113 "},
                                                     {12.5, " 12.5 "}, {0.5, " .5 "}, {-0.25, "-.25 "}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(PrinterObject::NumberText(value), QString::fromLatin1(text)) << value;
}

TEST_F(PrinterObjectTest, LineLeavesThePositionAtItsEndPointAndScalePixelsConvert)
{
    PrinterObject &p = Printer();
    p.Line(1100, 1000, 3220, 7160);
    EXPECT_EQ(p.CurrentX(), 3220);
    EXPECT_EQ(p.CurrentY(), 7160);
    ASSERT_EQ(rec->lines.size(), 1);
    EXPECT_EQ(rec->lines[0].x2, 3220);

    p.SetScaleMode(3); // 300 pixels an inch on the recording device
    EXPECT_DOUBLE_EQ(p.CurrentX(), 3220 * 300.0 / 1440);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11520 * 300.0 / 1440);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 15120 * 300.0 / 1440);
    EXPECT_EQ(p.Width(), 12240); // the page width stays in twips
    p.SetCurrentX(300);
    p.SetScaleMode(1);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 1440);
    EXPECT_THROW(p.SetScaleMode(7), PrinterError);
}

TEST_F(PrinterObjectTest, PagesAndDocuments)
{
    PrinterObject &p = Printer();
    p.EndDoc(); // nothing printed: no document
    EXPECT_EQ(rec->documentsBegun, 0);
    EXPECT_EQ(rec->documentsEnded, 0);

    p.FontSize = 10; // 240 twips a line; 15120 / 240 = 63 lines a page
    for (int i = 0; i < 64; ++i)
        p.Print(QString::number(i));
    EXPECT_EQ(p.Page(), 2);
    EXPECT_EQ(rec->texts[62].page, 1);
    EXPECT_EQ(rec->texts[63].page, 2);
    EXPECT_EQ(rec->texts[63].y, 0);
    p.NewPage();
    p.Print(QStringLiteral("x"));
    p.EndDoc();
    p.Print(QStringLiteral("second"));
    p.EndDoc();
    EXPECT_EQ(rec->documentsEnded, 2);
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({3, 1}));
    EXPECT_EQ(rec->texts.last().document, 2);
}

TEST_F(PrinterObjectTest, AFailingDeviceRaisesPrinterError)
{
    rec->failAtText = 2;
    PrinterObject &p = Printer();
    p.Print(QStringLiteral("one"));
    try {
        p.Print(QStringLiteral("two"));
        FAIL() << "no error";
    } catch (const PrinterError &e) {
        EXPECT_EQ(e.number(), kErrPrinter);
    }
    p.EndDocAfterError();
    EXPECT_EQ(rec->documentsAborted, 1);
    EXPECT_FALSE(p.DocumentOpen());

    rec->failBegin = true;
    EXPECT_THROW(p.Print(QStringLiteral("x")), PrinterError);
}

TEST(PrintDialogTest, CopiesAndCancel)
{
    PrintDialog dialog;
    dialog.CancelError = true;
    SetPrintDialogResponder([] { return std::optional<int>(3); });
    dialog.SetAction(5);
    EXPECT_EQ(dialog.Copies, 3);
    SetPrintDialogResponder([] { return std::optional<int>(); });
    try {
        dialog.SetAction(5);
        FAIL() << "Cancel raised nothing";
    } catch (const PrinterError &e) {
        EXPECT_EQ(e.number(), kErrPrintDialogCancel);
    }
    dialog.CancelError = false;
    EXPECT_NO_THROW(dialog.SetAction(5));
    EXPECT_EQ(dialog.Copies, 3);
    SetPrintDialogResponder(nullptr);
}

TEST(QtPrinterTest, CopiesPrintedIntoAFileAreItsPagesAndTheFileIsFinishedAfterTheCommand)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QPrinter &qprinter = SystemPrinter();
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(path);
    Printer().SetBackend(nullptr); // the system printer
    PrinterObject &p = Printer();
    for (int copy = 1; copy <= 2; ++copy) {
        p.FontName = QStringLiteral("arial");
        p.FontSize = 12;
        p.Print(QStringLiteral("Copy number ") + QString::number(copy));
        p.Tab(11);
        p.Print(QStringLiteral("Tabbed"));
        p.Line(1100, 3000, 3220, 3000);
        p.EndDoc();
    }
    EXPECT_GT(p.Width(), 11000); // Letter or A4
    EXPECT_LT(p.ScaleWidth(), p.Width());
    FinishPrinterFile();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Copy number 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Copy number 2")));
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2); // two pages
    qprinter.setOutputFileName(QString());
}

TEST(QtPrinterTest, PrintColumnsAreTheWeightedAverageOfTheLowerCaseLettersAndTheBlank)
{
    // Arial's lower-case letters and blank weighted by how often each stands in text average 904.5 of its 2048
    // units to the em (the average of all its glyphs is 1187); every glyph of Courier New is 1229 units wide.
    QtPrinterBackend device(SystemPrinter());
    const PrinterFont arial{QStringLiteral("arial"), 12};
    const PrinterFont courier{QStringLiteral("courier new"), 10};
    EXPECT_NEAR(device.AverageCharWidth(arial), 904.463 / 2048 * 12 * 20, 0.5);
    EXPECT_NEAR(device.AverageCharWidth(courier), 1229.0 / 2048 * 10 * 20, 0.5);
}

TEST(QtPrinterTest, ThePrintableAreaKeepsAQuarterInchFromEveryEdge)
{
    QPrinter &qprinter = SystemPrinter();
    const QPageLayout before = qprinter.pageLayout();
    QtPrinterBackend device(qprinter);
    // The margins on the paper, in points, once the device has told its printable area.
    const auto margins = [&] {
        device.PrintableWidth();
        return qprinter.pageLayout().margins(QPageLayout::Point);
    };
    for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        qprinter.setPageSize(QPageSize(paper));
        qprinter.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        EXPECT_EQ(margins(), QMarginsF(18, 18, 18, 18));
        // A printer's own wider margins stay.
        qprinter.setPageMargins(QMarginsF(36, 20, 36, 20), QPageLayout::Point);
        EXPECT_EQ(margins(), QMarginsF(36, 20, 36, 20));
    }
    qprinter.setPageLayout(before);
}

TEST(QtPrinterTest, ReportsAreLaidOutOnEightInchesAndNarrowerPaperDrawsThemSmaller)
{
    QPrinter &qprinter = SystemPrinter();
    const QPageLayout before = qprinter.pageLayout();
    QtPrinterBackend device(qprinter);
    // Letter within its quarter-inch margins is eight inches wide: drawn as laid out.
    qprinter.setPageSize(QPageSize(QPageSize::Letter));
    EXPECT_EQ(device.PaperScale(), 1);
    EXPECT_NEAR(device.PrintableWidth(), 8 * 1440, 0.01);
    EXPECT_NEAR(device.PageWidth(), 8.5 * 1440, 0.01);
    EXPECT_NEAR(device.PrintableHeight(), 10.5 * 1440, 0.01);
    // A4 is narrower: the same eight inches, drawn smaller, and the page's other sizes in proportion.
    qprinter.setPageSize(QPageSize(QPageSize::A4));
    const QSizeF a4 = QPageSize(QPageSize::A4).sizePoints();
    const double scale = (a4.width() - 36) / 576;
    EXPECT_NEAR(device.PaperScale(), scale, 1e-9);
    EXPECT_NEAR(device.PrintableWidth(), 8 * 1440, 0.01);
    EXPECT_NEAR(device.PageWidth(), a4.width() * 20 / scale, 0.01);
    EXPECT_NEAR(device.PrintableHeight(), (a4.height() - 36) * 20 / scale, 0.01);

    // On A4, a title centred on the printable width is centred on the paper, and a text that ends at the
    // printable width ends at the paper's right margin, on every page.
    QTemporaryDir dir;
    Printer().SetBackend(nullptr);
    PrintIntoPdf(dir.filePath(QStringLiteral("a4.pdf")), [] {
        PrinterObject &p = Printer();
        p.FontSize = 12;
        for (int page = 1; page <= 2; ++page) {
            const QString title = QStringLiteral("Title");
            p.SetCurrentX((p.ScaleWidth() - p.TextWidth(title)) / 2);
            p.Print(title);
            const QString last = QStringLiteral("_____");
            p.SetCurrentX(p.ScaleWidth() - p.TextWidth(last));
            p.Print(last);
            if (page == 1)
                p.NewPage();
        }
        p.EndDoc();
    });
    qprinter.setPageLayout(before);
    const std::vector<PdfWord> words = PdfWords(dir.filePath(QStringLiteral("a4.pdf")));
    ASSERT_EQ(words.size(), 4u);
    for (const PdfWord &w : words) {
        if (w.text == QLatin1String("Title"))
            EXPECT_NEAR((w.xMin + w.xMax) / 2, a4.width() / 2, 1) << w.page;
        else
            EXPECT_NEAR(w.xMax, a4.width() - 18, 0.5) << w.page;
    }
}

TEST(QtPrinterTest, AnUnwritableFileIsAPrinterError)
{
    QPrinter &qprinter = SystemPrinter();
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
    Printer().SetBackend(nullptr);
    try {
        Printer().Print(QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const PrinterError &e) {
        EXPECT_EQ(e.number(), kErrPrinter);
    }
    Printer().EndDocAfterError();
    qprinter.setOutputFileName(QString());
}

} // namespace
