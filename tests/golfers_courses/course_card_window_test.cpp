// The course window's Print: the card of the course on screen, as shown, once per copy.
#include "golfers_courses/course_card_print.h"
#include "golfers_courses/frmCourse.h"
#include "model/app_state.h"
#include "platform/form.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/msgbox_script.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts with one 9-hole course stored as record 1 and a recording device in place of a
// real printer.
class CourseCardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        // The data folder is a temporary one, so whatever a window saves there goes away with the
        // test.
        gDataFolder = dir.path();
        gOwnerName = QStringLiteral("Sam Snead");
        CourseRecord c;
        c.Name.set(QStringLiteral("Pine Valley"));
        c.Address.set(QStringLiteral("1 Fairway Road"));
        c.PhoneMain.set(QStringLiteral("(609)555-0100 Ext.12  "));
        c.Rating = 70.5f;
        c.Slope = 125;
        c.Fee = 45;
        for (int g = 1; g <= 9; ++g)
            c.Par[g] = 4;
        c.TotalPar = 36;
        c.HoleCount = 9;
        gCourses.Redim(3);
        gCourses[1] = c;
        gCourseCount = 1;
        auto device = std::make_unique<RecordingPrinterBackend>();
        // The printer owns the device after the move; this plain pointer is good until TearDown
        // replaces the backend.
        rec = device.get();
        Printer().SetBackend(std::move(device));
    }
    void TearDown() override
    {
        SetPrintDialogResponder(nullptr);
        Printer().SetBackend(nullptr);
        // The windows are unloaded and their pending deletions run before the state is reset, so
        // none of them outlives the data it was opened on.
        Forms::UnloadAll();
        Forms::FlushDeleted();
        ResetAppState();
    }
    QTemporaryDir dir;
    RecordingPrinterBackend *rec = nullptr;
};

TEST_F(CourseCardWindowTest, PrintsTheCardAsShownOncePerCopy)
{
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &window = Forms::Get<frmCourse>();
    ASSERT_EQ(window.txtCNAME->text(), QStringLiteral("Pine Valley"));
    // Makes the window differ from the stored record, so the printed address shows which of the
    // two was used.
    window.txtAddress->setText(QStringLiteral("2 Changed Lane")); // typed, not saved

    const CourseCardTexts card = window.CardTexts();
    EXPECT_EQ(card.hole[10], QStringLiteral("Out"));
    EXPECT_EQ(card.par[10], QStringLiteral("36"));
    EXPECT_EQ(card.par[21], QStringLiteral("36"));
    EXPECT_EQ(card.par[11], QString()); // an empty cell prints empty
    // The 22 characters include the two spaces after "Ext.12": the phone text is not trimmed.
    EXPECT_EQ(card.phone1.size(), 22);

    // Answers the dialog with two copies, and each copy is expected as a document of its own.
    SetPrintDialogResponder([] { return std::optional<int>(2); });
    QTest::mouseClick(window.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(rec->documentsEnded, 2);
    for (int doc = 1; doc <= 2; ++doc) {
        const QStringList lines = rec->TextsOf(doc);
        ASSERT_FALSE(lines.isEmpty());
        // The owner and the golfer are separate texts on the same line, so they come back joined
        // without a space.
        EXPECT_EQ(lines[0], QStringLiteral("The Parvane - Sam SneadGolfer: Sam Snead"));
        EXPECT_TRUE(lines.contains(QStringLiteral("2 Changed Lane")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Course Card")));
    }
}

// An empty optional stands for a cancelled dialog: no document is begun, and no message appears.
TEST_F(CourseCardWindowTest, CancelPrintsNothing)
{
    TestMsgBoxes boxes;
    frmCourse::OpenForViewOrEdit(kModeViewCourse);
    SetPrintDialogResponder([] { return std::optional<int>(); });
    Forms::Get<frmCourse>().cmdPrint_Click();
    EXPECT_EQ(rec->documentsBegun, 0);
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
