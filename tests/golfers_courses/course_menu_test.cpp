// The main window's Add, View and Edit > Course commands open the course window in its modes; the course
// window gives the main window back when it closes or when its last course is deleted.
#include "golfers_courses/frmCourse.h"
#include "platform/list_box.h"
#include "shell/form1.h"
#include "shell/shell_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CourseMenus : public ShellWindowTest {
protected:
    // Writes the settings and the course file before the main window is shown, so they are in
    // place when it starts. Messages from the start are cleared, so a test counts only its own.
    form1 &Main(const std::vector<CourseRecord> &courses)
    {
        writeSettings(2, 18);
        writeFile(QStringLiteral("Course.dat"), encoded(courses));
        form1 &m = Forms::Show<form1>();
        boxes.Clear();
        return m;
    }
    // A small record with a par on hole 1 alone; the tests tell the courses apart by name.
    static CourseRecord Course(const QString &name)
    {
        CourseRecord c;
        c.Name = name;
        c.Par[1] = 4;
        c.Rating = 36;
        c.Slope = 113;
        return c;
    }
};

TEST_F(CourseMenus, EachCommandOpensItsModeAndCloseGivesTheMainWindowBack)
{
    form1 &m = Main({Course(QStringLiteral("Aspen")), Course(QStringLiteral("Birch"))});
    struct Case {
        // Member pointers let one loop run the three menu commands through the same checks.
        void (form1::*command)();
        const char *caption;
        const char *name; // name field when the window opens
        bool pickerShown;
    } cases[] = {
        {&form1::mnuACourse_Click, "Course Detail Entry", "", false},
        {&form1::mnuVCourse_Click, "Course View/Edit", "Aspen", true},
        {&form1::mnuECourse_Click, "Course Edit", "Aspen", true},
    };
    for (const Case &c : cases) {
        (m.*c.command)();
        ASSERT_TRUE(Forms::IsLoaded<frmCourse>()) << c.caption;
        frmCourse &f = Forms::Get<frmCourse>();
        // Opening may finish in the event loop, so the fields are read once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f)) << c.caption;
        EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f.txtCNAME->text(), QString::fromUtf8(c.name)) << c.caption;
        EXPECT_EQ(f.CBOCNAME->isHidden(), !c.pickerShown) << c.caption;
        // The main window is disabled while the course window is open and must be enabled again
        // after Exit.
        EXPECT_FALSE(m.isEnabled()) << c.caption;
        f.cmdExit->click();
        EXPECT_FALSE(Forms::IsLoaded<frmCourse>()) << c.caption;
        EXPECT_TRUE(m.isEnabled()) << c.caption;
        // Runs the closed window's pending deletion now, so the next command does not meet the old
        // one.
        Forms::FlushDeleted();
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(CourseMenus, AfterTheLastCourseIsDeletedViewRefusesAndAddStartsAfresh)
{
    form1 &m = Main({Course(QStringLiteral("Aspen"))});
    m.mnuECourse_Click();
    frmCourse &f = Forms::Get<frmCourse>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The answer is queued before the click, because the question is asked and answered inside it.
    boxes.Answer(MsgAnswer::Yes);
    f.cmdDelete->click();
    // After the last course is deleted the window is hidden, and f is still read further down, so
    // no deletions may be flushed before then.
    EXPECT_TRUE(f.isHidden());
    EXPECT_TRUE(m.isEnabled());
    // Deleting the only record leaves an empty file, not a missing one.
    EXPECT_EQ(fileBytes(QStringLiteral("Course.dat")), QByteArray());

    boxes.Answer(MsgAnswer::Ok);
    m.mnuVCourse_Click();
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Warning"));
    EXPECT_TRUE(f.isHidden());

    m.mnuACourse_Click();
    // Pending deletions run before the window is fetched again; from here on f must not be used,
    // only fresh.
    Forms::FlushDeleted();
    frmCourse &fresh = Forms::Get<frmCourse>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    EXPECT_EQ(fresh.Caption(), QStringLiteral("Course Detail Entry"));
    EXPECT_FALSE(fresh.isHidden());
    EXPECT_FALSE(m.isEnabled());
}

} // namespace
