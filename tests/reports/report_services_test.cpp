// The shared report procedures: header, handicap notice, the print command run with copies and errors, and
// printing a graph into a rectangle.
#include "model/app_state.h"
#include "platform/form.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_messages.h"
#include "platform/printer_recording.h"
#include "reports/frmprt.h"
#include "reports/report_metafile.h"
#include "reports/report_services.h"
#include "support/msgbox_script.h"
#include "support/shots.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Tests of the report procedures that work on the global Printer. A recording device is installed
// before each test, and what the procedures print is read back through rec.
class ReportServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        gOwnerName = QStringLiteral(" Sam Snead ");
        auto device = std::make_unique<RecordingPrinterBackend>();
        // The raw pointer has to be taken before the move, which leaves device empty. Printer owns
        // the device from then on, and rec merely borrows it.
        rec = device.get();
        Printer().SetBackend(std::move(device));
    }
    void TearDown() override
    {
        SetPrintDialogResponder(nullptr);
        // Takes the recording device away from Printer, so rec must not be read after this line.
        Printer().SetBackend(nullptr);
        Forms::Unload<frmprt>();
        Forms::FlushDeleted();
        ResetAppState();
    }
    RecordingPrinterBackend *rec = nullptr;
};

TEST_F(ReportServicesTest, HeaderAlignsTheGolferOnThePageWidthAndLeavesArial8At230)
{
    gGolferCount = 1;
    // Golfers are numbered from 1 here, and gCurrentGolfer holds that number. With a golfer
    // selected, the header shows this name rather than the owner's.
    gGolfers[1].Name.set(QStringLiteral("Bob"));
    gCurrentGolfer = 1;
    // Starting from 14 bold shows that the header sets its own font and leaves it set: callers
    // find size 8, not bold, afterwards and must choose their font again.
    Printer().FontSize = 14;
    Printer().FontBold = true;
    PrintReportHeader();
    ASSERT_EQ(rec->texts.size(), 2);
    EXPECT_EQ(rec->texts[0].text, QStringLiteral("The Parvane - Sam Snead"));
    // The name is padded to 25 characters, so the text is 8 + 25 = 33 long whatever the name's
    // length up to 25.
    const QString golfer = QStringLiteral("Golfer: ") + QStringLiteral("Bob").leftJustified(25);
    EXPECT_EQ(rec->texts[1].text, golfer);
    // 33 characters take 2640 twips and the end lies at 0.94 * 12240 = 11505.6, so the text starts
    // at 8865.6. The title lines of the framed reports measure from the printable width of 11520
    // instead.
    EXPECT_DOUBLE_EQ(rec->texts[1].x + golfer.size() * 80, 0.94 * 12240); // the physical page width
    EXPECT_EQ(rec->texts[1].font, (PrinterFont{QStringLiteral("arial"), 8, false, false, false}));
    EXPECT_EQ(Printer().CurrentY(), 230);
    EXPECT_EQ(Printer().FontSize, 8);
    EXPECT_FALSE(Printer().FontBold);

    // A failure inside the header is swallowed.
    rec->failAtText = 3;
    // Two texts are already recorded, so failure at text 3 hits the first text of this second
    // header. The caller gets no exception and cannot tell that the header is incomplete.
    EXPECT_NO_THROW(PrintReportHeader());
    // Zero switches the planned failure off, so that the next header prints in full.
    rec->failAtText = 0;

    // A printable width narrower than 94 % of the page: the golfer ends at its edge.
    rec->texts.clear();
    // 94 % of the page is still 11505.6, which is beyond 11000, so the smaller limit must win and
    // the text starts at 11000 - 2640 = 8360.
    rec->printableWidth = 11000;
    PrintReportHeader();
    ASSERT_EQ(rec->texts.size(), 2);
    EXPECT_DOUBLE_EQ(rec->texts[1].x + golfer.size() * 80, 11000);
}

TEST_F(ReportServicesTest, HandicapNoticeOnlyWhenTheFeaturesAreOn)
{
    const QStringList &lines = HandicapNoticeLines();
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0],
              QStringLiteral(
                  "           The Tracking Handicap Index Feature included in \"The Parvane\" is for use solely by "
                  "golfers who seek to MONITOR their"));
    EXPECT_EQ(lines[2],
              QStringLiteral(
                  "           NOTE: This Product WILL NOT produce a valid USGA Handicap or a  USGA Handicap Index."));
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_TRUE(lines[8].isEmpty());
    EXPECT_EQ(
        lines[5],
        QStringLiteral("           Orvo is permitted , however, to use the USGA Handicap System Formulas in this"));
    EXPECT_EQ(lines[15], QStringLiteral("           and Course Rating are trademarks and service marks of the USGA. "));
    // The indexes leave out 3 and 8, the empty lines. The others must begin with eleven blanks,
    // which serve as the left margin because the notice is printed as plain text.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_TRUE(lines[i].startsWith(QString(11, QLatin1Char(' ')) + QChar(lines[i][11]))) << i;

    gHandicapEnabled = 0;
    Printer().FontSize = 12;
    PrintHandicapNotice();
    EXPECT_TRUE(rec->texts.isEmpty());
    // The font size changes to 8 even when the notice is switched off, so a caller must not count
    // on its earlier size after this call.
    EXPECT_EQ(Printer().FontSize, 8);

    gHandicapEnabled = 1;
    PrintHandicapNotice();
    Printer().EndDoc();
    EXPECT_EQ(rec->texts.size(), 14); // the empty lines draw nothing
    // The last line has index 15 and stands 15 lines of 8 * 24 twips down, at 2880. The two empty
    // lines therefore still move the position, although they record no text.
    EXPECT_EQ(rec->texts.last().y, 15 * 8 * 24);
}

// Three copies mean three runs of the body and three finished documents. Anything the body counts
// or changes is carried from one copy to the next, as the counter here shows.
TEST_F(ReportServicesTest, EachCopyIsADocumentOfItsOwn)
{
    SetPrintDialogResponder([] { return std::optional<int>(3); });
    PrintDialog dialog;
    int copies = 0;
    RunReportPrint(dialog, nullptr, [&](ReportProgress &progress) {
        ++copies;
        progress.Show();
        progress.SetBar(progress.FullWidth() * 0.5);
        Printer().Print(QStringLiteral("copy ") + QString::number(copies));
    });
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(rec->documentsEnded, 3);
    // The second copy's text stands alone under number 2, so nothing of copy 1 shares its page.
    EXPECT_EQ(rec->TextsOf(2), QStringList({QStringLiteral("copy 2")}));
    EXPECT_EQ(dialog.Flags, 0x100000);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>()); // unloaded at the end
}

TEST_F(ReportServicesTest, CancelPrintsNothingAndSaysNothing)
{
    TestMsgBoxes boxes;
    SetPrintDialogResponder([] { return std::optional<int>(); });
    PrintDialog dialog;
    bool printed = false;
    RunReportPrint(dialog, nullptr, [&](ReportProgress &) { printed = true; });
    EXPECT_FALSE(printed);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(rec->documentsBegun, 0);
}

// The failure strikes in copy 2 of 3: copy 1 is already finished, copy 2 is aborted and copy 3
// must not start. That gives one document ended, one aborted and a body count of 2.
TEST_F(ReportServicesTest, AFailureInTheMiddleOfACopyEndsInPrinterErrorAndStopsTheCopies)
{
    struct Case {
        const char *name;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"the device fails", [this] { rec->failAtText = int(rec->texts.size()) + 1; }},
        {"the report fails otherwise", [] { throw std::runtime_error("unexpected"); }},
    };
    for (const Case &c : cases) {
        // Called again for each case so that the counters start at zero on a new device. The
        // lambdas in cases capture this, not rec, and so reach the device now installed.
        SetUp();
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Ok);
        SetPrintDialogResponder([] { return std::optional<int>(3); });
        PrintDialog dialog;
        int copies = 0;
        RunReportPrint(dialog, nullptr, [&](ReportProgress &) {
            ++copies;
            Printer().Print(QStringLiteral("first line"));
            if (copies == 2)
                c.fail();
            Printer().Print(QStringLiteral("second line"));
        });
        EXPECT_EQ(copies, 2) << c.name;
        EXPECT_EQ(rec->documentsEnded, 1) << c.name;
        EXPECT_EQ(rec->documentsAborted, 1) << c.name;
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(boxes.Last().text, QStringLiteral("Printer Error\n") + kPrinterSupportLine) << c.name;
        EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
        EXPECT_FALSE(Printer().DocumentOpen());
    }
}

// A cancelled dialog has an empty message, and error 380 has its own advice on resolution. Code 53
// stands for errors without a text of their own, which fall back to "Printer Error".
TEST_F(ReportServicesTest, PrinterErrorTexts)
{
    EXPECT_TRUE(PrinterErrorMessage(kErrPrintDialogCancel).isEmpty());
    EXPECT_TRUE(PrinterErrorMessage(kErrInvalidPropertyValue)
                    .startsWith(QStringLiteral("Please set printer to 300 dpi. (High Resolution)\n")));
    EXPECT_TRUE(PrinterErrorMessage(kErrPrinter).startsWith(QStringLiteral("Printer Error\n")));
    EXPECT_TRUE(PrinterErrorMessage(53).startsWith(QStringLiteral("Printer Error\n")));
}

TEST_F(ReportServicesTest, PrintMetafileDrawsIntoItsRectangleInPixels)
{
    int16_t left = 100, top = 200, right = 1100, height = 600;
    QRectF drawnInto;
    const int16_t result =
        PrintMetafile([&](QPainter &, const QRectF &target) { drawnInto = target; }, left, top, right, height);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rec->TextsOf(1), QStringList({QStringLiteral(" ")})); // a blank line opened the page
    ASSERT_EQ(rec->pictures.size(), 1);
    // The fourth argument is a height, not a bottom edge: 600 arrives unchanged although top is
    // 200. The same rectangle must reach both the device and the drawing callback.
    EXPECT_EQ(rec->pictures[0].rect, QRectF(100, 200, 800, 600));
    EXPECT_EQ(drawnInto, QRectF(100, 200, 800, 600));
    // The scale mode is still 3 after the call, so a caller that prints in other units must set
    // its own mode again.
    EXPECT_EQ(Printer().ScaleMode(), 3);
}

TEST_F(ReportServicesTest, PrintMetafileOverflowShowsItsMessageAndGoesOn)
{
    TestMsgBoxes boxes;
    boxes.Answer(MsgAnswer::Ok);
    // From -30000 to 30000 is 60000, more than the 32767 an int16_t can hold. This must be
    // reported as error 6 before the graph is drawn, not wrap round to a false width.
    int16_t left = -30000, top = 0, right = 30000, height = 100;
    bool drawn = false;
    // The result is 0 here just as after a successful drawing, so callers cannot use it to detect
    // a failure; the message box is the sign.
    EXPECT_EQ(PrintMetafile([&](QPainter &, const QRectF &) { drawn = true; }, left, top, right, height), 0);
    EXPECT_FALSE(drawn);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("Function PrintMetafile has failed with error number 6 - recheck your parameters"));
    EXPECT_EQ(boxes.Last().title, kAppTitle);
    EXPECT_TRUE(Printer().DocumentOpen()); // left open for the caller
}

// Exceptions from the drawing callback must not leave PrintMetafile. They become a number in the
// message: a PrinterError keeps its own code, bad_alloc gives 7 and the runtime_error gives 440.
TEST_F(ReportServicesTest, PrintMetafileAnyFailureOfTheGraphRestoresThePainterAndShowsItsMessage)
{
    struct Case {
        const char *name;
        std::function<void()> fail;
        int number;
    };
    const Case cases[] = {
        {"graph error", [] { throw std::runtime_error("the graph has no points"); }, 440},
        {"out of memory", [] { throw std::bad_alloc(); }, 7},
        {"printer error", [] { throw PrinterError(kErrPrinter); }, 482},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Ok);
        // One override cursor is pushed as a caller would do. The later nullptr check proves that
        // the failure path pops it, since Qt keeps these cursors on a stack.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        int16_t left = 100, top = 200, right = 1100, height = 600;
        EXPECT_EQ(PrintMetafile(
                      [&](QPainter &dc, const QRectF &) {
                          // The painter is moved and given a thick red pen before the failure, so
                          // leftovers would show in the checks below. Without a restore, later
                          // text on the same page would be shifted by 40 and 50.
                          dc.translate(40, 50);
                          dc.setPen(QPen(Qt::red, 7));
                          c.fail();
                      },
                      left, top, right, height),
                  0);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, QStringLiteral("Function PrintMetafile has failed with error number %1 - recheck "
                                                    "your parameters")
                                         .arg(c.number));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(Printer().DocumentOpen());
        QPainter *dc = Printer().hDC();
        EXPECT_TRUE(dc->transform().isIdentity()) << "what is printed after the graph stands where it belongs";
        EXPECT_NE(dc->pen().color(), QColor(Qt::red));
    }
}

} // namespace

namespace {
// Has no fixture, so it resets the state and unloads the window itself. No report is run here: the
// window and its progress object are driven directly.
TEST(PrintingWindow, LoadSetsTheFullBarWidthAndTheBarStaysInItsTrack)
{
    ResetAppState();
    frmprt &w = Forms::Get<frmprt>();
    EXPECT_EQ(w.Caption(), QStringLiteral("Printing"));
    // At 15 twips a pixel, 4680 / 15 = 312 and 675 / 15 = 45.
    EXPECT_EQ(w.size(), QSize(312, 45)); // 4680 x 675 twips
    EXPECT_DOUBLE_EQ(gPrintProgressWidth.toDouble(), w.FullBarWidth());
    EXPECT_EQ(w.BarWidth(), 1);
    PrintingWindowProgress progress;
    progress.Show();
    progress.SetBar(progress.FullWidth() * 0.5);
    EXPECT_DOUBLE_EQ(w.BarWidth(), gPrintProgressWidth.toDouble() * 0.5);
    // A width far beyond the full bar must be cut off, so that the right edge of the bar does not
    // pass that of Label1.
    progress.SetBar(1e9);
    EXPECT_LE(w.panel3d2->geometry().right(), w.Label1->geometry().right());
    // A picture is saved on request through the environment. It has to happen before the unload
    // below, after which w must not be used.
    if (qEnvironmentVariableIsSet("PARVANE_SHOTS")) {
        progress.SetBar(progress.FullWidth() * 0.6);
        SaveShot(w, QStringLiteral("frmprt"));
    }
    Forms::Unload<frmprt>();
    Forms::FlushDeleted();
}
} // namespace
