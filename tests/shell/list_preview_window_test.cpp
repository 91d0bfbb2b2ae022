// The list preview window: filled by the View menu's commands, printing its report per copy, closing.
#include "model/app_state.h"
#include "model/clock.h"
#include "model/ole_date.h"
#include "platform/form.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_qt.h"
#include "platform/printer_recording.h"
#include "round_list/frmpnotes.h"
#include "shell/frmprint.h"
#include "shell/report_test_support.h"
#include "support/msgbox_script.h"
#include "support/pdf_text.h"
#include "support/shots.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The slope, rating and phone set here come back as literal text in the PDF test below, so a
// change here must be made there too.
CourseRecord Course(const QString &name)
{
    CourseRecord c = SampleCourse(name, QStringLiteral("Fast greens, water on the back nine."));
    c.PhoneTeeOff.set(QStringLiteral("(609)555-0101 Ext.____"));
    c.Fee = 45;
    c.Slope = 125;
    c.Rating = 70.5f;
    c.TotalYards = 6412;
    return c;
}

// The tests share global state: the course and round arrays, the report kind, the printer backend,
// the print dialog's responder and the loaded windows. SetUp gives each test the same two courses
// and owner, and TearDown undoes whatever a test left behind.
class ListPreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        gOwnerName = QStringLiteral("Sam Snead");
        // Four slots for two courses: gCourseCount, not the size of the array, says how many
        // records are in use.
        gCourses.Redim(4);
        gCourses[1] = Course(QStringLiteral("Pine Valley"));
        gCourses[2] = Course(QStringLiteral("Shinnecock Hills"));
        gCourseCount = 2;
    }
    void TearDown() override
    {
        // The responder may hold a reference to a local variable of the finished test, so it must
        // not outlive that test.
        SetPrintDialogResponder(nullptr);
        Printer().SetBackend(nullptr);
        Forms::Unload<frmprint>();
        Forms::Unload<frmpnotes>();
        Forms::FlushDeleted();
        ResetAppState();
    }
    // Puts a recording backend in place of the real printer and returns a pointer to look into it.
    // The printer owns the backend, so the pointer is good only until the next SetBackend call.
    RecordingPrinterBackend *Record()
    {
        auto device = std::make_unique<RecordingPrinterBackend>();
        // Taken before the move, which leaves device empty.
        RecordingPrinterBackend *rec = device.get();
        Printer().SetBackend(std::move(device));
        return rec;
    }
    // No test uses this member by name, yet the expected "Printed on Dec. 05, 1998" rests on its
    // date. As a member it lives through the whole test, TearDown included.
    FixedClock clock{QDateTime(QDate(1998, 12, 5), QTime(10, 0))};
};

TEST_F(ListPreviewWindowTest, CourseListPreviewPrintsEachCopyAndCloses)
{
    ShowCourseListPreview();
    frmprint &preview = Forms::Get<frmprint>();
    EXPECT_EQ(gReportKind.toInt(), 1);
    EXPECT_EQ(preview.HelpContextID, 517);
    // Stops the test here if the list is too short: item(3) below would be null. Items 0 to 2 are
    // the heading, and item 3 is the first course.
    ASSERT_GT(preview.List1->count(), 3);
    EXPECT_EQ(
        preview.List1->item(0)->text(),
        QStringLiteral("         COURSE LIST                                             Printed on Dec. 05, 1998"));
    EXPECT_EQ(preview.List1->item(3)->text(), QStringLiteral("          Pine Valley"));
    SaveShot(preview, QStringLiteral("frmprint"));

    RecordingPrinterBackend *rec = Record();
    // The dialog's answer is the number of copies. Two copies come out as two separate documents,
    // each starting with its own heading lines.
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    QTest::mouseClick(preview.Command3D1, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 2);
    for (int doc = 1; doc <= 2; ++doc) {
        const QStringList lines = rec->TextsOf(doc);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], QStringLiteral("The Parvane - Sam SneadGolfer: Sam Snead"));
        EXPECT_EQ(lines[1],
                  QStringLiteral("COURSE LIST                                             Printed on Dec. 05, 1998"));
    }
    EXPECT_TRUE(Forms::IsLoaded<frmprint>()); // the preview stays open

    QTest::mouseClick(preview.CMDEXIT, Qt::LeftButton);
    // The window's deletion may still be pending after the click, so it is completed before
    // IsLoaded is asked.
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmprint>());
    EXPECT_EQ(gReportKind.toInt(), 0);
}

TEST_F(ListPreviewWindowTest, PrintingWithoutAReportKindDoesNothing)
{
    Forms::Get<frmprint>();
    gReportKind = TaggedValue(0);
    RecordingPrinterBackend *rec = Record();
    // The responder would accept one copy, so if the zero report kind did not stop the command
    // before the dialog, both checks below would fail.
    bool asked = false;
    SetPrintDialogResponder([&] {
        asked = true;
        return std::optional<int>(1);
    });
    Forms::Get<frmprint>().Command3D1_Click();
    EXPECT_FALSE(asked);
    EXPECT_EQ(rec->documentsBegun, 0);
}

TEST_F(ListPreviewWindowTest, NoteListReadsTheRoundNotesWindowsCourseAndGivesItBackItsInput)
{
    gRounds.Redim(1);
    gRounds[1].Id = 1;
    gRounds[1].CourseName.set(QStringLiteral("Pine Valley"));
    gRounds[1].Date = TaggedValue::Date(ToOleDate(QDate(1998, 5, 5)));
    gRounds[1].Notes.set(QStringLiteral("Windy."));
    gRoundCount = 1;
    frmpnotes &notes = Forms::Get<frmpnotes>();
    // The caption carries trailing blanks while the round's course name has none. The round is
    // found all the same, and the printed heading keeps the blanks between the name and "NOTE
    // LIST".
    notes.pnlcourse->setText(QStringLiteral("Pine Valley              "));
    notes.Show();
    // Puts the notes window in the state that closing the preview must end; the last check expects
    // it enabled again.
    notes.setEnabled(false);
    gReportKind = TaggedValue(3);
    frmprint &preview = Forms::Get<frmprint>();
    preview.HelpContextID = 442;
    preview.Show();

    RecordingPrinterBackend *rec = Record();
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    preview.Command3D1_Click();
    const QStringList lines = rec->TextsOf(1);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("   Pine Valley              NOTE LIST Printed on Dec. 05, 1998")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Windy.")));

    preview.CMDEXIT_Click();
    EXPECT_TRUE(notes.isEnabled());
}

TEST_F(ListPreviewWindowTest, ReportsPrintedToPdf)
{
    QTemporaryDir dir;
    struct Case {
        const char *file;
        void (*open)();
        std::vector<const char *> expected;
    };
    const Case cases[] = {
        {"courses.pdf",
         ShowCourseListPreview,
         {"The Parvane - Sam Snead", "Golfer: Sam Snead", "COURSE LIST", "Printed on Dec. 05, 1998", "Pine Valley",
          "Shinnecock Hills", "Rating: 70.5", "SLOPE: 125", "Fast greens, water on the back nine."}},
        {"phones.pdf",
         ShowPhoneNumbersPreview,
         {"PHONE NUMBERS", "CourseName", "Tee Off", "Shinnecock Hills", "(609)555-0101 Ext.____"}},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QLatin1String(c.file));
        // Format and file name are set before printing starts, and the null backend below sends
        // the report to this system printer instead of a recorder.
        SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
        SystemPrinter().setOutputFileName(path);
        Printer().SetBackend(nullptr);
        c.open();
        SetPrintDialogResponder([] { return std::optional<int>(1); });
        Forms::Get<frmprint>().Command3D1_Click();
        // The file has to be finished before PdfText reads it; the name is then cleared so that
        // later printing does not go to this path.
        FinishPrinterFile();
        SystemPrinter().setOutputFileName(QString());
        // Closes this preview so that the next case opens its own with the other report.
        Forms::Get<frmprint>().CMDEXIT_Click();
        Forms::FlushDeleted();

        const QString text = PdfText(path);
        for (const char *expected : c.expected)
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << c.file << ": " << expected << "\n"
                                                                << text.toStdString();
        KeepShot(path, QLatin1String(c.file));
    }
}

TEST_F(ListPreviewWindowTest, NoteListPrintedToPdf)
{
    gRounds.Redim(1);
    // The Id, not the position in the array, ties the hole note to its round: the round sits at
    // index 1, but the note's RoundId is 4.
    gRounds[1].Id = 4;
    gRounds[1].CourseName.set(QStringLiteral("Pine Valley"));
    gRounds[1].Date = TaggedValue::Date(ToOleDate(QDate(1998, 5, 5)));
    gRounds[1].TotalSrp = 5;
    gRounds[1].Notes.set(QStringLiteral("Windy all day."));
    // Index 10 here and GridIndex 11 below belong to the same hole, which the report prints as
    // "HOLE # 18" with "Hole SRP : + 2".
    gRounds[1].Srp[10] = 2;
    gRoundCount = 1;
    gHoleNoteRecords.Redim(1);
    gHoleNoteRecords[1].RoundId = 4;
    gHoleNoteRecords[1].GridIndex = 11;
    gHoleNoteRecords[1].Text.set(QStringLiteral("Drive left of the oak."));
    gHoleNoteCount = 1;
    // Neither window is shown in this test: the report needs only the course name in this panel
    // and the report kind, both set before the print command runs.
    Forms::Get<frmpnotes>().pnlcourse->setText(QStringLiteral("Pine Valley"));
    gReportKind = TaggedValue(3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.pdf"));
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(path);
    Printer().SetBackend(nullptr);
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    Forms::Get<frmprint>().Command3D1_Click();
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());

    const QString text = PdfText(path);
    // Runs of white space are collapsed on both sides, so the spacing of the extracted PDF text
    // does not matter. The date checks the weekday too: 5 May 1998 was a Tuesday.
    for (const char *expected : {"NOTE LIST", "HOLE NOTES", "HOLE # 18", "Tuesday, May 05, 1998", "Hole SRP : + 2",
                                 "Drive left of the oak.", "ROUND NOTES", "Round SRP : +5", "Windy all day."})
        EXPECT_TRUE(text.simplified().contains(QString::fromLatin1(expected).simplified())) << expected << "\n"
                                                                                            << text.toStdString();
    KeepShot(path, QStringLiteral("notes.pdf"));
}

} // namespace
