// The course window driven as a user drives it: its three modes, the grid and fields by key strokes, Save,
// Delete, Clear and Close with their questions, and the course file they write.
#include "golfers_courses/frmCourse.h"

#include "model/app_state.h"
#include "model/record_files.h"
#include "platform/help.h"
#include "platform/list_box.h"
#include "platform/masked_edit.h"
#include "support/case_name.h"
#include "support/msgbox_script.h"
#include "support/shots.h"
#include "support/user_edit_paths.h"
#include "support/wait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class frmFakeMain : public Form {};

CourseRecord MakeCourse(const QString &name, int holes, int parEach = 4)
{
    CourseRecord c;
    c.Name = name;
    c.Rating = 72;
    c.Slope = 113;
    c.Fee = 25;
    int done = 0;
    for (int g : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        if (done++ < holes) {
            c.Par[g] = int16_t(parEach);
            c.Yards[g] = 400;
            c.HoleHandicap[g] = int16_t(done);
        }
    c.TotalPar = int16_t(holes * parEach);
    c.TotalYards = int16_t(holes * 400);
    c.HoleCount = int16_t(holes);
    return c;
}

class CourseWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
        Forms::SetMain(&main);
        main.show();
    }
    void TearDown() override
    {
        Forms::Unload<frmCourse>();
        Forms::Unload<frmHelp>();
        Forms::FlushDeleted();
        Forms::SetMain(nullptr);
        ResetAppState();
    }

    void Store(const QList<CourseRecord> &courses)
    {
        gCourseCount = int16_t(courses.size());
        gCourses.Redim(gCourseCount + 2);
        for (int i = 0; i < courses.size(); ++i)
            gCourses[i + 1] = courses[i];
        ASSERT_TRUE(RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, gCourseCount).ok);
    }

    QByteArray FileBytes() const
    {
        QFile f(dir.filePath(kCourseFileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }

    static frmCourse &Window() { return Forms::Get<frmCourse>(); }

    // Keys typed at the control that has the focus, one stroke at a time, as a keyboard sends them.
    static void Type(const QString &keys)
    {
        for (QChar c : keys) {
            QWidget *w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            if (c == QLatin1Char('\r'))
                QTest::keyClick(w, Qt::Key_Return);
            else
                QTest::keyClick(w, c.toLatin1());
        }
    }
    static void Key(Qt::Key key)
    {
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, key);
    }
    static void Click(QWidget *w) { w->setFocus(Qt::MouseFocusReason); }

    QTemporaryDir dir;
    frmFakeMain main;
    TestMsgBoxes boxes;
};

TEST_F(CourseWindow, AddModeOpensEmptyAndSavesANineHoleCourse)
{
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.Caption(), QStringLiteral("Course Detail Entry"));
    EXPECT_EQ(f.HelpContextID, 415);
    EXPECT_TRUE(f.CBOCNAME->isHidden());
    EXPECT_FALSE(f.cmdPrint->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.Command3D1->isHidden());
    EXPECT_TRUE(f.cmdEdit->isHidden());
    EXPECT_TRUE(f.cmdDelete->isHidden());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(f.txtPhone1->Text(), QStringLiteral("(   )   -     Ext.    "));
    f.Command3D7->click();
    ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
    EXPECT_EQ(Forms::Get<frmHelp>().ShownContext(), 415);
    Forms::Unload<frmHelp>();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    Click(f.txtCNAME);
    Type(QStringLiteral("Pine Valley\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtAddress) << "Enter moves along the fields";
    Click(f.txtPhone1);
    f.txtPhone1->setCursorPosition(0);
    Type(QStringLiteral("55512345671234"));
    Click(f.par[1]);
    Type(QStringLiteral("434543435"));
    EXPECT_EQ(QApplication::focusWidget(), f.par[11]) << "each complete par moves on, hole 9 to hole 10";
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("35"));
    EXPECT_EQ(f.par[21]->text(), QStringLiteral("35"));
    Click(f.yrd[1]);
    Type(QStringLiteral("385150"));
    EXPECT_EQ(QApplication::focusWidget(), f.yrd[3]);
    EXPECT_EQ(f.yrd[10]->text(), QStringLiteral("535"));
    Click(f.txtFee);
    Type(QStringLiteral("12.5\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtRating);
    SaveShot(f, QStringLiteral("course_add"));

    boxes.Answer({MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok});
    f.cmdSave->click();
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Calls()[0].text, QStringLiteral("You have not selected a Rating value. Set the rating to 35.0?\n"));
    EXPECT_EQ(boxes.Calls()[1].text, QStringLiteral("You have not selected a SLOPE value. Set the SLOPE to 113?\n"));
    EXPECT_EQ(boxes.Calls()[2].text, QStringLiteral("Course saved"));
    EXPECT_EQ(boxes.Calls()[2].title, QStringLiteral("Save a Course"));
    EXPECT_EQ(boxes.Calls()[2].style, MsgStyle::OkOnly | MsgStyle::Information);

    const QByteArray bytes = FileBytes();
    ASSERT_EQ(bytes.size(), kCourseRecordLength);
    EXPECT_EQ(bytes.mid(0, 25), QByteArray("Pine Valley              "));
    EXPECT_EQ(bytes.mid(25, 22), QByteArray("(555)123-4567 Ext.1234"));
    EXPECT_EQ(bytes.mid(47, 22), QByteArray("(   )   -     Ext.    "));
    EXPECT_EQ(bytes.mid(431, 4).toHex(' '), QByteArray("00 00 48 41"));             // fee 12.5
    EXPECT_EQ(bytes.mid(435, 4).toHex(' '), QByteArray("04 00 03 00"));             // par 4, 3
    EXPECT_EQ(bytes.mid(473, 6).toHex(' '), QByteArray("81 01 96 00 00 00"));       // 385, 150, none
    EXPECT_EQ(bytes.mid(549, 8).toHex(' '), QByteArray("00 00 e2 42 00 00 0c 42")); // SLOPE 113, rating 35
    EXPECT_EQ(bytes.mid(557, 2).toHex(' '), QByteArray("23 00"));                   // total par 35
    EXPECT_EQ(bytes.mid(559, 2).toHex(' '), QByteArray("17 02"));                   // 535 yards
    EXPECT_EQ(bytes.mid(563, 2).toHex(' '), QByteArray("09 00"));                   // 9 holes
    EXPECT_EQ(gCourseCount, 1);

    // The window is empty again for the next course, and nothing is left unsaved.
    EXPECT_EQ(f.txtCNAME->text(), QString());
    EXPECT_EQ(f.par[1]->text(), QString());
    EXPECT_EQ(f.txtPhone1->Text(), QStringLiteral("(   )   -     Ext.    "));
    EXPECT_EQ(gDataChanged, 0);
    f.cmdExit->click();
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(CourseWindow, EighteenHoleCourseAddedAmongStoredOnesIsSortedIntoTheFile)
{
    Store({MakeCourse(QStringLiteral("Birch"), 18), MakeCourse(QStringLiteral("Oak"), 18)});
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Click(f.txtCNAME);
    Type(QStringLiteral("maple"));
    Click(f.par[1]);
    Type(QStringLiteral("444444444444444444"));
    EXPECT_EQ(QApplication::focusWidget(), f.par[1]) << "after hole 18 the par column starts again";
    EXPECT_EQ(f.par[21]->text(), QStringLiteral("72"));
    Click(f.hcp[1]);
    Type(QStringLiteral("1\r15"));
    EXPECT_EQ(f.hcp[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(f.hcp[2]->text(), QStringLiteral("15"));
    Click(f.txtRating);
    Type(QStringLiteral("71.5\r"));
    Type(QStringLiteral("130"));

    boxes.Answer(MsgAnswer::Ok);
    f.cmdSave->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Course saved"));

    const QByteArray bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 3 * kCourseRecordLength);
    EXPECT_EQ(bytes.mid(0, 5), QByteArray("Birch"));
    const QByteArray maple = bytes.mid(kCourseRecordLength, kCourseRecordLength);
    EXPECT_EQ(maple.mid(0, 25), QByteArray("maple                    "));
    EXPECT_EQ(maple.mid(435, 38).toHex(' '), QByteArray("04 00 04 00 04 00 04 00 04 00 04 00 04 00 04 00 04 00 00 00 "
                                                        "04 00 04 00 04 00 04 00 04 00 04 00 04 00 04 00 04 00"));
    EXPECT_EQ(maple.mid(511, 4).toHex(' '), QByteArray("01 00 0f 00"));
    EXPECT_EQ(maple.mid(549, 8).toHex(' '), QByteArray("00 00 02 43 00 00 8f 42")); // SLOPE 130, rating 71.5
    EXPECT_EQ(maple.mid(557, 2).toHex(' '), QByteArray("48 00"));
    EXPECT_EQ(maple.mid(563, 2).toHex(' '), QByteArray("12 00"));
    EXPECT_EQ(maple.mid(561, 2) + maple.mid(565, 62), QByteArray(64, '\0')) << "a new record's reserved bytes are zero";
    EXPECT_EQ(bytes.mid(2 * kCourseRecordLength, 3), QByteArray("Oak"));
}

TEST_F(CourseWindow, ViewModeShowsTheFirstCourseAndEditUnlocksIt)
{
    CourseRecord nine = MakeCourse(QStringLiteral("  Aspen"), 9);
    nine.PhoneMain = QStringLiteral("(555)123-4567 Ext.    ");
    nine.Rating = 69.5f;
    nine.Notes = QStringLiteral("Windy on the back nine.");
    Store({nine, MakeCourse(QStringLiteral("Birch"), 18, 5)});
    frmCourse::OpenForViewOrEdit(kModeViewCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    SaveShot(f, QStringLiteral("course_view"));

    EXPECT_EQ(f.Caption(), QStringLiteral("Course View/Edit"));
    EXPECT_EQ(f.HelpContextID, 425);
    EXPECT_FALSE(f.CBOCNAME->isHidden());
    EXPECT_EQ(f.CBOCNAME->ListCount(), 2);
    EXPECT_EQ(f.CBOCNAME->List(0), QStringLiteral("  Aspen").leftJustified(25)) << "listed as stored";
    EXPECT_EQ(gCurrentCourse, 1);
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Aspen"));
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("69.5"));
    EXPECT_EQ(f.txtSlope->text(), QStringLiteral("113"));
    EXPECT_EQ(f.txtFee->text(), QStringLiteral("25"));
    EXPECT_EQ(f.txtPhone1->Text(), QStringLiteral("(555)123-4567 Ext.    "));
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("36"));
    EXPECT_EQ(f.par[11]->text(), QString());
    EXPECT_EQ(f.par[20]->text(), QString());
    EXPECT_EQ(f.par[21]->text(), QStringLiteral("36"));
    EXPECT_TRUE(f.txtCNAME->isEnabled());
    EXPECT_FALSE(f.txtAddress->isEnabled());
    EXPECT_FALSE(f.txtPhone2->isEnabled());
    EXPECT_FALSE(f.par[1]->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isHidden());
    EXPECT_TRUE(f.cmdDelete->isHidden());
    EXPECT_TRUE(f.Command3D1->isHidden());
    EXPECT_TRUE(f.cmdPrint->isEnabled());
    f.Command3D7->click();
    ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
    EXPECT_EQ(Forms::Get<frmHelp>().ShownContext(), 425);
    Forms::Unload<frmHelp>();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    // Enter in the name field finds the next field disabled and stays, but counts as a change.
    Click(f.txtCNAME);
    Type(QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtCNAME);
    EXPECT_EQ(gDataChanged, 1);

    // Another course picked asks Close's question first; No drops the change and shows that course.
    boxes.Answer(MsgAnswer::No);
    f.SelectCourse(1);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Save Changes?"));
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Birch"));
    EXPECT_EQ(f.par[21]->text(), QStringLiteral("90"));
    EXPECT_EQ(gCurrentCourse, 2);

    f.cmdEdit->click();
    EXPECT_TRUE(f.txtAddress->isEnabled());
    EXPECT_TRUE(f.par[5]->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdEdit->isHidden());
    EXPECT_FALSE(f.cmdDelete->isHidden());
    EXPECT_EQ(f.Caption(), QStringLiteral("Course View/Edit"));
    EXPECT_EQ(gFormMode, kModeViewCourse);
    SaveShot(f, QStringLiteral("course_view_after_edit"));
}

TEST_F(CourseWindow, CloseAfterATypedNameAsksAndSavesAlthoughSaveIsDisabled)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18), MakeCourse(QStringLiteral("Birch"), 18)});
    frmCourse::OpenForViewOrEdit(kModeViewCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Click(f.txtCNAME);
    f.txtCNAME->end(false);
    Type(QStringLiteral("s"));
    EXPECT_EQ(gDataChanged, 1);

    boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
    f.cmdExit->click();
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Calls()[0].text, QStringLiteral("Save Changes?"));
    EXPECT_EQ(boxes.Calls()[0].title, QStringLiteral("Exit Course"));
    EXPECT_EQ(boxes.Calls()[0].style, MsgStyle::YesNo | MsgStyle::Critical);
    EXPECT_EQ(boxes.Calls()[1].text, QStringLiteral("Course saved"));
    EXPECT_TRUE(Forms::IsLoaded<frmCourse>()) << "the window stays open after the save";
    EXPECT_TRUE(f.cmdEdit->isHidden());
    EXPECT_TRUE(f.txtAddress->isEnabled());
    EXPECT_EQ(gCourses[1].Name.str().trimmed(), QStringLiteral("Aspens"));

    // The second Close closes without asking.
    f.cmdExit->click();
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());
}

TEST_F(CourseWindow, SaveInEditModeShowsTheCourseNowAtTheSamePlace)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18), MakeCourse(QStringLiteral("Birch"), 18),
           MakeCourse(QStringLiteral("Cedar"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.Caption(), QStringLiteral("Course Edit"));
    EXPECT_FALSE(f.cmdDelete->isHidden());
    EXPECT_TRUE(f.cmdEdit->isHidden());
    EXPECT_TRUE(f.par[1]->isEnabled());
    SaveShot(f, QStringLiteral("course_edit"));

    f.SelectCourse(2);
    Click(f.txtCNAME);
    f.txtCNAME->selectAll();
    Type(QStringLiteral(" Able"));
    boxes.Answer(MsgAnswer::Ok);
    f.cmdSave->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(f.CBOCNAME->List(0), QStringLiteral("Able").leftJustified(24)) << "refilled without leading blanks";
    EXPECT_EQ(f.CBOCNAME->ListIndex(), 2);
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Birch")) << "the course now third in the list";
    EXPECT_EQ(FileBytes().mid(0, 5), QByteArray(" Able"));
}

TEST_F(CourseWindow, RefusedSaveKeepsTheWindowAndItsFocus)
{
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Click(f.txtCNAME);
    Type(QStringLiteral("Pine"));
    Click(f.par[1]);
    Type(QStringLiteral("44444444"));
    boxes.Answer(MsgAnswer::Ok);
    f.cmdSave->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("Par values must be included for at least 9 holes to Save Course Details.\n"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly | MsgStyle::Information);
    EXPECT_EQ(FileBytes(), QByteArray("missing"));

    Type(QStringLiteral("4"));
    Click(f.txtRating);
    Type(QStringLiteral("50"));
    boxes.Answer(MsgAnswer::Ok);
    f.cmdSave->click();
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Rating"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtRating);
    EXPECT_EQ(gDataChanged, 1);

    // Close asks; No closes without saving.
    boxes.Answer(MsgAnswer::No);
    f.close(); // the title bar's close button asks as Close does
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Save Changes?"));
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());
    EXPECT_EQ(gCourseCount, 0);
}

TEST_F(CourseWindow, ClearAndDeleteAnsweredNoKeepTheUnsavedChanges)
{
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Click(f.txtCNAME);
    Type(QStringLiteral("Pine"));
    boxes.Answer(MsgAnswer::No);
    f.Command3D1->click();
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Clear Screen Data?"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Clear"));
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Pine"));
    EXPECT_EQ(gDataChanged, 1);
    boxes.Answer(MsgAnswer::Yes);
    f.Command3D1->click();
    EXPECT_EQ(f.txtCNAME->text(), QString());
    EXPECT_EQ(gDataChanged, 0);
    f.cmdExit->click();
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());

    Store({MakeCourse(QStringLiteral("Aspen"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &e = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    Click(e.txtCity);
    Type(QStringLiteral("x"));
    boxes.Answer(MsgAnswer::No);
    e.cmdDelete->click();
    EXPECT_EQ(boxes.Last().text, QStringLiteral("DELETE Course Entry?"));
    EXPECT_EQ(gCourseCount, 1);
    boxes.Answer(MsgAnswer::No);
    e.cmdExit->click();
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Save Changes?")) << "the change is still unsaved";
}

TEST_F(CourseWindow, DeletingTheOnlyCourseEmptiesTheFileAndHidesTheWindow)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_FALSE(main.isEnabled());
    boxes.Answer(MsgAnswer::Yes);
    f.cmdDelete->click();
    EXPECT_EQ(boxes.Last().style, MsgStyle::YesNo | MsgStyle::Critical);
    EXPECT_EQ(gCourseCount, 0);
    EXPECT_EQ(FileBytes(), QByteArray());
    EXPECT_FALSE(QFile::exists(dir.filePath(kCourseTempFileName)));
    EXPECT_TRUE(f.isHidden());
    EXPECT_TRUE(Forms::IsLoaded<frmCourse>());
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(CourseWindow, DeletingACourseInTheMiddleMovesTheLastIntoItsPlace)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18), MakeCourse(QStringLiteral("Birch"), 18),
           MakeCourse(QStringLiteral("Cedar"), 18), MakeCourse(QStringLiteral("Dogwood"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SelectCourse(1);
    boxes.Answer(MsgAnswer::Yes);
    f.cmdDelete->click();
    EXPECT_EQ(gCourseCount, 3);
    const QByteArray bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 3 * kCourseRecordLength);
    EXPECT_EQ(bytes.mid(0, 5) + bytes.mid(kCourseRecordLength, 5) + bytes.mid(2 * kCourseRecordLength, 7),
              QByteArray("AspenCedarDogwood"));
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Aspen")) << "the first course is shown";
    EXPECT_EQ(f.CBOCNAME->ListCount(), 3);
}

TEST_F(CourseWindow, AFailedWriteIsReportedAndChangesNothing)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18)});
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The course file cannot be replaced: a folder stands where the new file would be renamed.
    QFile::remove(dir.filePath(kCourseFileName));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kCourseFileName));
    Click(f.txtCNAME);
    Type(QStringLiteral("Birch"));
    Click(f.par[1]);
    Type(QStringLiteral("444444444"));
    Click(f.txtRating);
    Type(QStringLiteral("36\r113"));
    boxes.Answer(MsgAnswer::Ok);
    f.cmdSave->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text, QStringLiteral("Course saved"));
    EXPECT_TRUE(boxes.Last().text.contains(kCourseFileName)) << boxes.Last().text.toStdString();
    EXPECT_EQ(gCourseCount, 1);
    EXPECT_EQ(gCourses[1].Name.str().trimmed(), QStringLiteral("Aspen"));
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Birch")) << "the entry stays on screen to try again";
}

TEST_F(CourseWindow, RatingAndSlopeFieldsFilterFormatAndCheck)
{
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Click(f.txtRating);
    Type(QStringLiteral("7a2\r"));
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("72.0"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtSlope);
    Type(QStringLiteral("5.4"));
    EXPECT_EQ(f.txtSlope->text(), QStringLiteral("54")) << "the point is refused";
    ASSERT_EQ(boxes.Count(), 0);

    boxes.Answer(MsgAnswer::Ok);
    Type(QStringLiteral("\r"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("SLOPE value must be from 55 to 155."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("SLOPE"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
    EXPECT_EQ(QApplication::focusWidget(), f.txtSlope);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Type(QStringLiteral("155\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtCNote);

    Click(f.txtRating);
    f.txtRating->clear();
    Type(QStringLiteral("0.5"));
    Click(f.txtZip); // leaving the field formats it too
    EXPECT_EQ(f.txtRating->text(), QStringLiteral(".5"));
}

TEST_F(CourseWindow, GridKeysThroughTheWindow)
{
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Click(f.par[1]);
    Type(QStringLiteral("4"));
    EXPECT_EQ(QApplication::focusWidget(), f.par[2]);
    Key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.par[1]);
    Type(QStringLiteral("x"));
    EXPECT_EQ(f.par[1]->text(), QStringLiteral("x"));
    EXPECT_EQ(f.par[1]->palette().color(QPalette::Text), f.par[1]->palette().color(QPalette::Base))
        << "a refused character hides the cell's text";
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("4")) << "the key-up of a refused character is skipped";
    Key(Qt::Key_Shift);
    EXPECT_EQ(f.par[1]->text(), QStringLiteral("x")) << "a modifier key alone changes no cell";
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("4"));
    Key(Qt::Key_Delete); // a key without a character empties a par cell, and its key-up counts
    EXPECT_EQ(f.par[1]->text(), QString());
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("0"));
    Click(f.yrd[9]);
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.yrd[11]);
    Click(f.hcp[20]);
    EXPECT_EQ(QApplication::focusWidget(), f.yrd[1]) << "the In cell passes the focus on";
    Click(f.hcp[19]);
    Type(QStringLiteral("18"));
    EXPECT_EQ(QApplication::focusWidget(), f.yrd[1]);
    SaveShot(f, QStringLiteral("course_grid"));

    // F1 in a cell opens the window's help and leaves the cell as it was.
    Click(f.yrd[5]);
    Type(QStringLiteral("38"));
    Key(Qt::Key_F1);
    EXPECT_EQ(f.yrd[5]->text(), QStringLiteral("38"));
    ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
    EXPECT_EQ(Forms::Get<frmHelp>().ShownContext(), 415);
}

TEST_F(CourseWindow, ModifierKeysAndShortcutsInTheGridChangeNoCell)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_EQ(f.hcp[2]->text(), QStringLiteral("2"));

    // In cells that any other key would empty (a par, a yardage over 70) or move on from (a stroke index
    // of 2): modifier keys alone, a copy, and Alt+S, which saves.
    boxes.Answer(MsgAnswer::Ok);
    for (QLineEdit *cell : {f.par[1], f.yrd[1], f.hcp[2]}) {
        Click(cell);
        for (Qt::Key key : {Qt::Key_Alt, Qt::Key_Control, Qt::Key_Shift})
            Key(key);
        QTest::keyClick(cell, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), cell);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    for (int i = 0; i < 50 && boxes.Count() == 0; ++i)
        QTest::qWait(20); // a button pressed by its access key clicks a moment later
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, course_text::kSaved);

    const CourseRecord &c = gCourses[1];
    EXPECT_EQ(c.Par[1], 4);
    EXPECT_EQ(c.Yards[1], 400);
    EXPECT_EQ(c.HoleHandicap[2], 2);
    EXPECT_EQ(c.HoleCount, 18);
    EXPECT_EQ(c.TotalPar, 72);
    EXPECT_EQ(c.TotalYards, 7200);
    EXPECT_EQ(f.par[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(f.par[21]->text(), QStringLiteral("72"));

    // With Save disabled (view mode) the access key reaches the name field, and types nothing there.
    Forms::Unload<frmCourse>();
    Forms::FlushDeleted();
    frmCourse::OpenForViewOrEdit(kModeViewCourse);
    frmCourse &v = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    Click(v.txtCNAME);
    QTest::keyClick(v.txtCNAME, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(v.txtCNAME->text(), QStringLiteral("Aspen"));
    EXPECT_EQ(gDataChanged, 0);
}

TEST_F(CourseWindow, NoPastePutsTextIntoAGridCell)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Shift+Insert is a key to the grid's rules (which may empty the cell), never a paste; the middle
    // button and a drop bring nothing.
    QApplication::clipboard()->setText(QStringLiteral("9"));
    for (QLineEdit *cell : {f.par[1], f.yrd[1], f.hcp[2]}) {
        const QString before = cell->text();
        Click(cell);
        QTest::keyClick(cell, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(cell, Qt::MiddleButton);
        QMimeData dragged;
        dragged.setText(QStringLiteral("9"));
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        EXPECT_FALSE(cell->text().contains(QLatin1Char('9'))) << before.toStdString();
    }
}

TEST_F(CourseWindow, TabIntoAGridCellRunsItsKeyUp)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // A letter over the first par leaves the sums counting the 4 until the next key-up in the column.
    Click(f.par[1]);
    Type(QStringLiteral("x"));
    ASSERT_EQ(f.par[10]->text(), QStringLiteral("36"));
    // Tab from the yardage of hole 2 into its par: the key-up there finds a complete par, moves on and
    // counts the column again.
    Click(f.yrd[2]);
    QTest::keyPress(f.yrd[2], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.par[2]);
    QTest::keyRelease(f.par[2], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.par[3]);
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("32"));
    EXPECT_EQ(f.par[21]->text(), QStringLiteral("68"));
}

TEST_F(CourseWindow, NotesAndNamesHoldWhatTheirFieldsKeepPasteIncluded)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QString notes;
    for (int i = 0; notes.size() < 300; ++i)
        notes += QStringLiteral("Line %1 of the notes.\n").arg(i);
    QApplication::clipboard()->setText(notes);
    Click(f.txtCNote);
    QTest::keyClick(f.txtCNote, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtCNote->toPlainText(), notes.left(240));
    EXPECT_EQ(gDataChanged, 1) << "a paste by the keys is a change";
    Type(QStringLiteral("z\r"));
    EXPECT_EQ(f.txtCNote->toPlainText().size(), 240) << "a full box types nothing more";

    // The picker's text part goes into the name: it takes no more than the name keeps.
    QApplication::clipboard()->setText(QStringLiteral("A Very Long Course Name Indeed"));
    f.CBOCNAME->setFocus();
    f.CBOCNAME->lineEdit()->selectAll();
    QTest::keyClick(f.CBOCNAME->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("A Very Long Course Name I"));
    EXPECT_EQ(f.CBOCNAME->Text(), f.txtCNAME->text());
    SaveShot(f, QStringLiteral("course_notes"));

    boxes.Answer(MsgAnswer::Ok);
    f.cmdSave->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(gCourses[1].Notes.str().trimmed(), notes.left(240).trimmed()) << "saved as shown";
    EXPECT_EQ(gCourses[1].Name.str().trimmed(), QStringLiteral("A Very Long Course Name I"));
}

// A user's edit of a field, whichever way it comes, marks the window changed, and Close asks before the edit
// is lost. A course the program shows, picked in the picker, leaves the window unchanged.
TEST_F(CourseWindow, EveryWayTextComesIntoAFieldMarksTheWindowAndCloseAsks)
{
    using namespace user_edits;
    CourseRecord aspen = MakeCourse(QStringLiteral("Aspen"), 18), birch = MakeCourse(QStringLiteral("Birch"), 18);
    aspen.Rating = birch.Rating = 9.5f; // room for one more figure
    aspen.Slope = birch.Slope = 98;
    Store({aspen, birch});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The rating and SLOPE keys swallow what Ctrl+V and Ctrl+Z type, and with it their paste and undo; the key
    // still marks the window.
    const struct {
        const char *what;
        QWidget *field;
        const char *pasted;
        bool takesCtrlKeys;
    } fields[] = {{"name", f.txtCNAME, "Old ", true},
                  {"address", f.txtAddress, "1 Tee Road", true},
                  {"city", f.txtCity, "Springfield", true},
                  {"country", f.txtCountry, "USA", true},
                  {"zip", f.txtZip, "12345", true},
                  {"main phone", f.txtPhone1, "9", true},
                  {"tee-off phone", f.txtPhone2, "9", true},
                  {"other phone", f.txtPhone3, "9", true},
                  {"fee", f.txtFee, "3", true},
                  {"rating", f.txtRating, "6", false},
                  {"SLOPE", f.txtSlope, "1", false},
                  {"notes", f.txtCNote, "Windy\nand wet", true}};
    int course = 0;
    for (const auto &c : fields)
        for (EditPath path : kAllPaths) {
            SCOPED_TRACE(std::string(c.what) + ", " + PathName(path));
            course = 1 - course;
            if (gDataChanged == 1)
                boxes.Answer(MsgAnswer::No); // the picker asks first: the edit before is dropped
            f.SelectCourse(course);
            ASSERT_EQ(gDataChanged, 0) << "a course shown";
            c.field->setFocus();
            if (IsUndo(path)) {
                ReplaceAllByAKey(c.field);
                gDataChanged = 0; // as if saved since
            }
            const QString before = TextOf(c.field);
            if (!Edit(c.field, path, QString::fromLatin1(c.pasted))) {
                ASSERT_EQ(path, EditPath::MiddleButton) << "the context menu came with its command";
                gDataChanged = 0;
                continue; // this system has no selection to paste
            }
            const bool ctrlKey = path == EditPath::CtrlV || path == EditPath::CtrlZ;
            EXPECT_EQ(TextOf(c.field) != before, c.takesCtrlKeys || !ctrlKey);
            EXPECT_EQ(gDataChanged, 1);

            // Close asks; Escape keeps the window with its edit.
            const int asked = boxes.Count();
            boxes.Escape();
            f.cmdExit->click();
            ASSERT_EQ(boxes.Count(), asked + 1);
            EXPECT_EQ(boxes.Last().text, QStringLiteral("Save Changes?"));
            EXPECT_EQ(boxes.Last().title, QStringLiteral("Exit Course"));
            EXPECT_TRUE(Forms::IsLoaded<frmCourse>());
            EXPECT_EQ(gDataChanged, 1);
        }

    // A name pasted into the picker's own text part goes into the name field: an edit as well.
    boxes.Answer(MsgAnswer::No); // the picker's question about the last edit
    f.SelectCourse(0);
    ASSERT_EQ(gDataChanged, 0);
    QApplication::clipboard()->setText(QStringLiteral("Oak Hills"));
    f.CBOCNAME->setFocus();
    f.CBOCNAME->lineEdit()->selectAll();
    QTest::keyClick(f.CBOCNAME->lineEdit(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Oak Hills"));
    EXPECT_EQ(gDataChanged, 1);
    boxes.Answer(MsgAnswer::No);
    f.cmdExit->click();
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Save Changes?"));
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());
}

// The rating and SLOPE take what comes in otherwise than typed as their keys would, whole or not at all, and
// within their lengths (four and three characters): a pasted "7x1.5" used to stay in the rating, and "abc"
// until Save offered 70.0. Only what goes in marks the window changed; Ctrl+V stays a key their rules swallow.
TEST_F(CourseWindow, ARatingOrSlopeIsPastedWholeOrNotAtAll)
{
    using namespace user_edits;
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ExpectRatingAndSlopeHeldToTheirKeys(f.txtRating, f.txtSlope,
                                        {{"7x1.5", false, false},
                                         {"abc", false, false},
                                         {"71.5", true, false},
                                         {"125", true, true},
                                         {"1255", true, false},
                                         {"71.55", false, false},
                                         {"125\n", false, false}});
}

// Text moved with the mouse out of the course notes goes into a field whole, within its length, or stays in
// the notes (a move into a field too short for it used to take what fitted and the notes lost all of it).
TEST_F(CourseWindow, TextMovedOutOfTheNotesGoesInWholeOrStaysThere)
{
    using namespace user_edits;
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QString name(25, QLatin1Char('n'));
    ExpectMovedWholeOrNotAtAll(f.txtCNote, {{"name, filled", f.txtCNAME, name, true},
                                            {"name, one too many", f.txtCNAME, name + QLatin1Char('n'), false},
                                            {"zip code, one too many", f.txtZip, QStringLiteral("12345-6789X"), false},
                                            {"fee, filled", f.txtFee, QStringLiteral("123.50"), true},
                                            {"fee, one too many", f.txtFee, QStringLiteral("1234.50"), false},
                                            {"SLOPE, one too many", f.txtSlope, QStringLiteral("1255"), false}});
}

// What the window writes into its fields itself marks nothing: a course shown, Edit, the rating formatted as
// the focus leaves it, the fields emptied by Clear. Close then asks nothing.
TEST_F(CourseWindow, WhatTheWindowWritesItselfMarksNothing)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18), MakeCourse(QStringLiteral("Birch"), 18)});
    frmCourse::OpenForViewOrEdit(kModeViewCourse);
    frmCourse &v = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.SelectCourse(1);
    EXPECT_EQ(v.txtCNAME->text(), QStringLiteral("Birch"));
    v.cmdEdit->click();
    v.txtRating->setFocus();
    v.txtCNote->setFocus();
    EXPECT_EQ(v.txtRating->text(), QStringLiteral("72.0"));
    EXPECT_EQ(gDataChanged, 0);
    v.cmdExit->click();
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());
    EXPECT_EQ(boxes.Count(), 0);

    // A paste into a new course, taken away by Clear.
    frmCourse::OpenForAdd();
    frmCourse &a = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    a.txtCNote->setFocus();
    ASSERT_TRUE(user_edits::Edit(a.txtCNote, user_edits::EditPath::ShiftInsert, QStringLiteral("Windy")));
    EXPECT_EQ(gDataChanged, 1);
    boxes.Answer(MsgAnswer::Yes);
    a.Command3D1->click();
    EXPECT_EQ(a.txtCNote->toPlainText(), QString());
    EXPECT_EQ(a.txtPhone1->Text(), QStringLiteral("(   )   -     Ext.    "));
    EXPECT_EQ(gDataChanged, 0);
    a.cmdExit->click();
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());
    EXPECT_EQ(boxes.Count(), 1);
}

// Another course picked while the course shown holds edits: Close's question first, whichever way the course is
// picked. Yes saves the course shown and then shows the course picked (found again after the save sorted the
// courses); No drops the edits and shows it; Escape, or a Yes whose save is refused, keeps the course shown with
// its edits, and the picker names it again.
struct PickWithEditsCase {
    const char *what;
    enum class Reply { Yes, YesRefused, No, Escape } reply;
};

const PickWithEditsCase kPicksWithEdits[] = {
    {"Yes", PickWithEditsCase::Reply::Yes},
    {"Yes, the save refused", PickWithEditsCase::Reply::YesRefused},
    {"No", PickWithEditsCase::Reply::No},
    {"Escape", PickWithEditsCase::Reply::Escape},
};

void PrintTo(const PickWithEditsCase &c, std::ostream *os)
{
    *os << c.what;
}

class PickWithEdits : public CourseWindow, public testing::WithParamInterface<PickWithEditsCase> {
protected:
    enum class Way { DownKey, KeysInTheList, MouseInTheList };

    // Entry 1 of the picker, which shows entry 0, chosen as a user chooses it.
    static void PickTheSecondCourse(ComboBox *picker, Way way)
    {
        picker->setFocus();
        if (way == Way::DownKey) {
            Key(Qt::Key_Down);
            return;
        }
        QAbstractItemView *list = picker->view();
        if (way == Way::KeysInTheList) {
            Key(Qt::Key_F4);
            ASSERT_TRUE(list->isVisible());
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            return;
        }
        // The drop-down button at the picker's right end, then the entry. The list takes no click for a moment
        // after it opens (a double click's time), so the click is repeated until the list has taken one.
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
        ASSERT_TRUE(list->isVisible());
        const QPoint entry = list->visualRect(list->model()->index(1, 0)).center();
        EXPECT_SOON((QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry), !list->isVisible()));
    }
};

TEST_P(PickWithEdits, AnotherCoursePickedAsksCloseQuestionFirst)
{
    using Reply = PickWithEditsCase::Reply;
    const PickWithEditsCase &c = GetParam();
    for (Way way : {Way::DownKey, Way::KeysInTheList, Way::MouseInTheList}) {
        SCOPED_TRACE(way == Way::DownKey         ? "the Down key"
                     : way == Way::KeysInTheList ? "F4, Down and Enter in the list"
                                                 : "the mouse in the list");
        CourseRecord aspen = MakeCourse(QStringLiteral("Aspen"), 18);
        if (c.reply == Reply::YesRefused)
            aspen.Slope = 40; // Save refuses the SLOPE
        Store({aspen, MakeCourse(QStringLiteral("Birch"), 18), MakeCourse(QStringLiteral("Cedar"), 18)});
        const QByteArray before = FileBytes();
        frmCourse::OpenForViewOrEdit(kModeEditCourse);
        frmCourse &f = Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Aspen renamed, so that a save sorts it after the course picked, and given an address.
        Click(f.txtCNAME);
        f.txtCNAME->selectAll();
        Type(QStringLiteral("Dogwood"));
        Click(f.txtAddress);
        Type(QStringLiteral("1 Tee Road"));
        ASSERT_EQ(gDataChanged, 1);

        boxes.Clear();
        if (c.reply == Reply::Escape)
            boxes.Escape();
        else if (c.reply == Reply::No)
            boxes.Answer(MsgAnswer::No);
        else
            boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
        PickTheSecondCourse(f.CBOCNAME, way);
        ASSERT_GE(boxes.Count(), 1);
        EXPECT_EQ(boxes.Calls()[0].text, QStringLiteral("Save Changes?"));
        EXPECT_EQ(boxes.Calls()[0].title, QStringLiteral("Exit Course"));
        EXPECT_EQ(boxes.Calls()[0].style, MsgStyle::YesNo | MsgStyle::Critical);
        EXPECT_TRUE(boxes.Calls()[0].keepsWork);

        switch (c.reply) {
        case Reply::Yes:
            ASSERT_EQ(boxes.Count(), 2);
            EXPECT_EQ(boxes.Last().text, course_text::kSaved);
            EXPECT_EQ(FileBytes().size(), 3 * kCourseRecordLength);
            EXPECT_EQ(FileBytes().mid(0, 5), QByteArray("Birch"));
            EXPECT_EQ(FileBytes().mid(2 * kCourseRecordLength, 7), QByteArray("Dogwood"));
            EXPECT_TRUE(FileBytes().contains("1 Tee Road"));
            EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Birch"));
            EXPECT_EQ(f.CBOCNAME->ListIndex(), 0) << "Birch, first in the file now";
            EXPECT_EQ(gCurrentCourse, 1);
            EXPECT_EQ(gDataChanged, 0);
            break;
        case Reply::No:
            ASSERT_EQ(boxes.Count(), 1);
            EXPECT_EQ(FileBytes(), before);
            EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Birch"));
            EXPECT_EQ(f.txtAddress->text(), QString());
            EXPECT_EQ(f.CBOCNAME->ListIndex(), 1);
            EXPECT_EQ(gCurrentCourse, 2);
            EXPECT_EQ(gDataChanged, 0);
            break;
        case Reply::YesRefused:
        case Reply::Escape:
            ASSERT_EQ(boxes.Count(), c.reply == Reply::YesRefused ? 2 : 1);
            if (c.reply == Reply::YesRefused) {
                EXPECT_EQ(boxes.Last().text, course_text::kSlopeRange);
            }
            EXPECT_EQ(FileBytes(), before);
            EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Dogwood"));
            EXPECT_EQ(f.txtAddress->text(), QStringLiteral("1 Tee Road"));
            EXPECT_EQ(f.CBOCNAME->ListIndex(), 0) << "the picker names the course shown again";
            EXPECT_EQ(gCurrentCourse, 1);
            EXPECT_EQ(gDataChanged, 1);
            break;
        }
        EXPECT_EQ(f.CBOCNAME->Text(), f.CBOCNAME->List(f.CBOCNAME->ListIndex()));
        EXPECT_FALSE(f.CBOCNAME->view()->isVisible());
        if (way == Way::MouseInTheList)
            SaveShot(f, QStringLiteral("course_picked_with_edits_") +
                            QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('_')));

        if (gDataChanged == 1)
            boxes.Answer(MsgAnswer::No);
        f.cmdExit->click();
        Forms::FlushDeleted();
        ASSERT_FALSE(Forms::IsLoaded<frmCourse>());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PickWithEdits, testing::ValuesIn(kPicksWithEdits),
                         CaseName<&PickWithEditsCase::what>());

// A stored course's name typed into the picker goes to that course: the typing is the search for it, not a
// new name for the course shown. With nothing edited it shows the course typed at once, with no question (the
// course shown here has a rating off its par, which a save would refuse). With the fee edited after Edit the
// question comes for the fee: Yes stores it under the course's own name, No drops it, and Escape keeps it on
// the course shown, named as before. Course.dat keeps every name. Enter picks the course typed, and so does
// opening the list after the typing.
struct NameTypedCase {
    const char *what;
    bool feeEdited;
    MsgAnswer reply; // Cancel stands for Escape
};

const NameTypedCase kNamesTyped[] = {
    {"nothing edited, Yes", false, MsgAnswer::Yes},
    {"nothing edited, No", false, MsgAnswer::No},
    {"nothing edited, Escape", false, MsgAnswer::Cancel},
    {"fee edited, Yes", true, MsgAnswer::Yes},
    {"fee edited, No", true, MsgAnswer::No},
    {"fee edited, Escape", true, MsgAnswer::Cancel},
};

void PrintTo(const NameTypedCase &c, std::ostream *os)
{
    *os << c.what;
}

class NameTypedIntoThePicker : public CourseWindow, public testing::WithParamInterface<NameTypedCase> {};

TEST_P(NameTypedIntoThePicker, GoesToThatCourseAndRenamesNone)
{
    const NameTypedCase &c = GetParam();
    const QStringList names = {QStringLiteral("Course 001"), QStringLiteral("Course 002"),
                               QStringLiteral("Course 003")};
    for (bool throughTheList : {false, true}) {
        SCOPED_TRACE(throughTheList ? "the list opened after the typing, then closed" : "Enter in the picker");
        const bool stays = c.feeEdited && c.reply == MsgAnswer::Cancel;
        CourseRecord first = MakeCourse(names[0], 18);
        if (!c.feeEdited)
            first.Rating = 85; // par 72: a save of this course would show the rating message
        Store({first, MakeCourse(names[1], 18), MakeCourse(names[2], 18)});
        const QByteArray before = FileBytes();
        frmCourse::OpenForViewOrEdit(kModeViewCourse);
        frmCourse &f = Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        if (c.feeEdited) {
            f.cmdEdit->click();
            Click(f.txtFee);
            f.txtFee->selectAll();
            Type(QStringLiteral("40"));
            ASSERT_EQ(gDataChanged, 1);
        }

        boxes.Clear();
        if (c.reply == MsgAnswer::Cancel)
            boxes.Escape();
        else
            boxes.Answer({c.reply, MsgAnswer::Ok}); // the question's answer, then "Course saved"
        Click(f.CBOCNAME);
        Key(Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
        Type(QStringLiteral("Course 003"));
        if (throughTheList) {
            // The list opening picks the course the text names; it then stands on the course the picker names.
            Key(Qt::Key_F4);
            ASSERT_TRUE(f.CBOCNAME->view()->isVisible());
            EXPECT_EQ(f.CBOCNAME->view()->currentIndex().row(), stays ? 0 : 2);
            Key(Qt::Key_Escape);
        } else {
            Key(Qt::Key_Return);
            SaveShot(f, QStringLiteral("course_name_typed_") + QString::fromLatin1(c.what)
                                                                   .replace(QLatin1String(", "), QLatin1String("_"))
                                                                   .replace(QLatin1Char(' '), QLatin1Char('_')));
        }
        EXPECT_FALSE(f.CBOCNAME->view()->isVisible());

        if (!c.feeEdited) {
            EXPECT_EQ(boxes.Count(), 0) << "nothing edited: no question";
        } else {
            ASSERT_GE(boxes.Count(), 1);
            EXPECT_EQ(boxes.Calls()[0].text, course_text::kCloseQuestion);
            EXPECT_EQ(boxes.Count(), c.reply == MsgAnswer::Yes ? 2 : 1);
            EXPECT_EQ(boxes.Last().text, c.reply == MsgAnswer::Yes ? course_text::kSaved : course_text::kCloseQuestion);
        }
        if (stays) {
            EXPECT_EQ(f.txtCNAME->text(), names[0]) << "the name the course shown had before the typing";
            EXPECT_EQ(f.txtFee->text(), QStringLiteral("40"));
            EXPECT_EQ(gCurrentCourse, 1);
            EXPECT_EQ(f.CBOCNAME->ListIndex(), 0) << "the picker names the course shown again";
            EXPECT_EQ(gDataChanged, 1);
        } else {
            EXPECT_EQ(f.txtCNAME->text(), names[2]);
            EXPECT_EQ(f.txtFee->text(), QStringLiteral("25"));
            EXPECT_EQ(gCurrentCourse, 3);
            EXPECT_EQ(f.CBOCNAME->ListIndex(), 2);
            EXPECT_EQ(gDataChanged, 0);
        }
        const bool saved = c.feeEdited && c.reply == MsgAnswer::Yes;
        if (!saved) {
            EXPECT_EQ(FileBytes(), before);
        }

        boxes.Clear(); // the answers no question took
        if (gDataChanged == 1)
            boxes.Answer(MsgAnswer::No);
        f.cmdExit->click();
        Forms::FlushDeleted();
        ASSERT_FALSE(Forms::IsLoaded<frmCourse>());

        // Course.dat as the program reads it: every course under its own name, the fee where it was stored.
        ASSERT_TRUE(LoadCourses().ok);
        ASSERT_EQ(gCourseCount, 3);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(gCourses[i].Name.str().trimmed(), names[i - 1]);
        EXPECT_EQ(gCourses[1].Fee, saved ? 40.0f : 25.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NameTypedIntoThePicker, testing::ValuesIn(kNamesTyped),
                         CaseName<&NameTypedCase::what>());

// The list opened after a part of a name was typed stands on the first course the part begins, and Enter there
// shows that course: a search as well, which asks nothing and keeps nothing of the typing.
TEST_F(CourseWindow, TheListOpenedAfterAPartOfANameFollowsTheTyping)
{
    Store({MakeCourse(QStringLiteral("Course 001"), 18), MakeCourse(QStringLiteral("Course 002"), 18),
           MakeCourse(QStringLiteral("Course 003"), 18)});
    frmCourse::OpenForViewOrEdit(kModeViewCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SelectCourse(2);
    Click(f.CBOCNAME);
    Key(Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
    Type(QStringLiteral("Course 00"));
    Key(Qt::Key_Delete); // the rest the completion offered
    ASSERT_EQ(f.CBOCNAME->Text(), QStringLiteral("Course 00"));
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Course 00"));
    Key(Qt::Key_F4);
    ASSERT_TRUE(f.CBOCNAME->view()->isVisible());
    EXPECT_EQ(f.CBOCNAME->view()->currentIndex().row(), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(gCurrentCourse, 1);
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Course 001"));
    EXPECT_EQ(gDataChanged, 0);
}

// In add mode the picker's text is the new course's name: the name field takes it, and Save stores the course
// under it beside the stored ones. The picker is hidden in add mode; the keys go to its text part directly.
TEST_F(CourseWindow, AddModeTakesThePickersTextAsTheNewName)
{
    Store({MakeCourse(QStringLiteral("Course 001"), 18), MakeCourse(QStringLiteral("Course 003"), 18)});
    frmCourse::OpenForAdd();
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClicks(f.CBOCNAME->lineEdit(), QStringLiteral("Course 002"));
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Course 002"));
    EXPECT_EQ(gDataChanged, 1);
    Click(f.par[1]);
    Type(QStringLiteral("444444444"));

    boxes.Answer({MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok}); // the rating and SLOPE offers, "Course saved"
    f.cmdSave->click();
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Last().text, course_text::kSaved);
    f.cmdExit->click();
    Forms::FlushDeleted();
    ASSERT_TRUE(LoadCourses().ok);
    ASSERT_EQ(gCourseCount, 3);
    EXPECT_EQ(gCourses[1].Name.str().trimmed(), QStringLiteral("Course 001"));
    EXPECT_EQ(gCourses[2].Name.str().trimmed(), QStringLiteral("Course 002"));
    EXPECT_EQ(gCourses[2].HoleCount, 9);
    EXPECT_EQ(gCourses[3].Name.str().trimmed(), QStringLiteral("Course 003"));
}

TEST_F(CourseWindow, DeleteActsOnTheCourseShownWhateverThePickerHolds)
{
    Store({MakeCourse(QStringLiteral("Aspen"), 18), MakeCourse(QStringLiteral("Birch"), 18)});
    frmCourse::OpenForViewOrEdit(kModeEditCourse);
    frmCourse &f = Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SelectCourse(1);
    // Text typed into the picker's own text part leaves it without a selected row.
    f.CBOCNAME->setFocus();
    f.CBOCNAME->lineEdit()->selectAll();
    QTest::keyClicks(f.CBOCNAME->lineEdit(), QStringLiteral("Zz"));
    EXPECT_EQ(f.CBOCNAME->ListIndex(), -1);
    EXPECT_EQ(f.txtCNAME->text(), QStringLiteral("Zz")) << "the picker's text is copied into the name field";
    boxes.Answer(MsgAnswer::Yes);
    f.cmdDelete->click();
    ASSERT_EQ(gCourseCount, 1);
    EXPECT_EQ(gCourses[1].Name.str().trimmed(), QStringLiteral("Aspen"));
    EXPECT_EQ(FileBytes().size(), kCourseRecordLength);
}

} // namespace
