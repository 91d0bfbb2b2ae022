// The frame of the printed reports of the list and analysis windows: one pass whatever the copies, the
// title and filter lines, and the printer's failures.
#include "model/app_state.h"
#include "model/clock.h"
#include "platform/form.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_messages.h"
#include "reports/frmprt.h"
#include "reports/report_frame.h"
#include "reports/report_progress.h"
#include "support/msgbox_script.h"
#include "support/recording_printer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Tests of RunFramedReport and the two line printers, run against a recording printer. Reports are
// passed in as lambdas, and the tests read back from rec which texts, fonts and positions reached
// the device.
class ReportFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        // The blanks around the name are deliberate: the title line must drop them ("The Parvane -
        // Sam Snead"), while the golfer line must keep them ("Golfer:  Sam Snead ").
        gOwnerName = QStringLiteral(" Sam Snead ");
    }
    void TearDown() override
    {
        // The responder is cleared so that no lambda of one test answers the dialog of the next.
        // The form is unloaded and flushed here because a failed test may leave it loaded, and
        // later IsLoaded checks would then see it.
        SetPrintDialogResponder(nullptr);
        Forms::Unload<frmprt>();
        Forms::FlushDeleted();
        ResetAppState();
    }
    RecordingPrinter rec;
    // Fixes today at 12 December 2026, so that the date at the end of the report title can be
    // compared as plain text.
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
};

// The dialog answers 2 copies, yet the report body must run once and give one document.
// RunReportPrint behaves differently: it runs the body once for each copy.
TEST_F(ReportFrameTest, TwoCopiesChosenPrintOnce)
{
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    PrintDialog dialog;
    Form window;
    int passes = 0;
    bool busyWhilePrinting = false;
    const bool whole = RunFramedReport(dialog, &window, [&](ReportProgress &progress) {
        ++passes;
        // The cursor is sampled inside the body because it is back to the arrow by the time
        // RunFramedReport returns.
        busyWhilePrinting = window.cursor().shape() == Qt::WaitCursor;
        progress.SetBar(progress.FullWidth() * 0.3);
        progress.Show();
        EXPECT_TRUE(Forms::IsLoaded<frmprt>());
        Printer().Print(QStringLiteral("body"));
    });
    EXPECT_TRUE(whole);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(busyWhilePrinting);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor); // the arrow again
    EXPECT_EQ(rec->documentsBegun, 1);
    EXPECT_EQ(rec->documentsEnded, 1);
    EXPECT_EQ(dialog.Flags, 0x100000);
    EXPECT_TRUE(dialog.CancelError);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
}

TEST_F(ReportFrameTest, CancelInTheDialogPrintsNothingAndSaysNothing)
{
    TestMsgBoxes boxes;
    // An empty optional is how the responder plays the Cancel button; a number means the dialog
    // was accepted with that many copies.
    SetPrintDialogResponder([] { return std::optional<int>(); });
    PrintDialog dialog;
    bool printed = false;
    EXPECT_FALSE(RunFramedReport(dialog, nullptr, [&](ReportProgress &) { printed = true; }));
    EXPECT_FALSE(printed);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(rec->documentsBegun, 0);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
}

TEST_F(ReportFrameTest, AFailureShowsItsMessageAndSendsWhatWasPrinted)
{
    struct Case {
        const char *name;
        // Runs between the two printed lines. It may throw at once, or only arm the device so that
        // the next print fails.
        std::function<void(RecordingPrinterBackend &)> fail;
        QString message;
    };
    const Case cases[] = {
        {"error 380", [](RecordingPrinterBackend &) { throw PrinterError(kErrInvalidPropertyValue); },
         QStringLiteral("Please set printer to 300 dpi. (High Resolution)\n") + kPrinterSupportLine},
        {"the device fails (482)",
         [](RecordingPrinterBackend &device) { device.failAtText = int(device.texts.size()) + 1; },
         QStringLiteral("Printer Error\n") + kPrinterSupportLine},
        // Any other failure says so too, rather than ending in silence.
        {"any other failure", [](RecordingPrinterBackend &) { throw std::out_of_range("subscript"); },
         QStringLiteral("Printer Error\n") + kPrinterSupportLine},
    };
    for (const Case &c : cases) {
        // A fresh device for each case keeps the counters at zero, so the one aborted document and
        // the texts of page 1 belong to this case alone.
        RecordingPrinter local;
        RecordingPrinterBackend *device = &local.backend();
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Ok);
        SetPrintDialogResponder([] { return std::optional<int>(1); });
        PrintDialog dialog;
        // With the device case, one text is recorded when fail runs, so failAtText becomes 2 and
        // "second line" trips it. The other cases throw before that line is reached. In all three
        // the page must hold just "first line".
        const bool whole = RunFramedReport(dialog, nullptr, [&](ReportProgress &progress) {
            progress.Show();
            Printer().Print(QStringLiteral("first line"));
            c.fail(*device);
            Printer().Print(QStringLiteral("second line"));
        });
        EXPECT_FALSE(whole) << c.name;
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(boxes.Last().text, c.message) << c.name;
        EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly) << c.name;
        EXPECT_EQ(boxes.Last().title, kAppTitle) << c.name;
        EXPECT_EQ(device->documentsAborted, 1) << c.name;
        EXPECT_EQ(device->TextsOf(1), QStringList({QStringLiteral("first line")})) << c.name;
        EXPECT_FALSE(Printer().DocumentOpen()) << c.name;
        // The progress window was shown before the failure, so this proves that the error path
        // unloads it too.
        EXPECT_FALSE(Forms::IsLoaded<frmprt>()) << c.name;
    }
}

TEST_F(ReportFrameTest, HeaderTitleAndFilterLines)
{
    PrinterObject &p = Printer();
    // The last argument is the font size of the title. The call also prints the owner and golfer
    // lines above it and appends the date to "Printed on ", which is why two calls give four
    // texts.
    PrintReportTitle(p, QStringLiteral("ROUNDS LIST") + QString(44, QLatin1Char(' ')) + QStringLiteral("Printed on "),
                     15);
    PrintReportFilterLine(p, QStringLiteral(" ALL COURSES"), QStringLiteral("May. 02, 1998"),
                          QStringLiteral("Mar. 01, 2024"), QStringLiteral("6"));
    p.EndDoc();
    const auto &t = rec->texts;
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].text, QStringLiteral("The Parvane - Sam Snead"));
    EXPECT_EQ(t[0].font, (PrinterFont{QStringLiteral("arial"), 8, false, false, false}));
    EXPECT_EQ(t[0].x, 0);
    // The golfer ends at 94 % of the printable width (the recording device: 80 twips a character at size 8).
    const QString golfer = QStringLiteral("Golfer:  Sam Snead "); // the owner's name as the main window shows it
    EXPECT_EQ(t[1].text, golfer);
    // The golfer text has 19 characters, so it is 19 * 80 = 1520 twips wide. Its end belongs at
    // 0.94 * 11520 = 10828.8, which puts its start at 9308.8.
    EXPECT_DOUBLE_EQ(t[1].x + golfer.size() * 80, 0.94 * 11520);
    EXPECT_EQ(t[1].y, t[0].y);
    // The title at print column 9 in Arial 15 bold, with today's date.
    EXPECT_EQ(t[2].text, QStringLiteral("ROUNDS LIST") + QString(44, QLatin1Char(' ')) +
                             QStringLiteral("Printed on Dec. 12, 2026"));
    EXPECT_EQ(t[2].font, (PrinterFont{QStringLiteral("Arial"), 15, true, false, false}));
    // Column 9 has eight columns before it, and a character at size 15 is 150 twips wide on this
    // device, so x is 1200.
    EXPECT_DOUBLE_EQ(t[2].x, 8 * 150);
    // Owner and golfer share one line of size 8, so the title starts just one such line down, at 8
    // * 24 = 192.
    EXPECT_DOUBLE_EQ(t[2].y, 8 * 24);
    // The filter line at column 11 in Arial 12 bold.
    EXPECT_EQ(t[3].text, QStringLiteral("For  ALL COURSES  from  May. 02, 1998  to  Mar. 01, 2024") +
                             QString(14, QLatin1Char(' ')) + QStringLiteral("6 Rounds"));
    EXPECT_EQ(t[3].font, (PrinterFont{QStringLiteral("Arial"), 12, true, false, false}));
    EXPECT_DOUBLE_EQ(t[3].x, 10 * 120);
    // Below the size 8 line (192) and the size 15 title (360), so y is 552.
    EXPECT_DOUBLE_EQ(t[3].y, 8 * 24 + 15 * 24);
}

} // namespace
