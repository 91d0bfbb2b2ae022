// The main window's Add > Range and View > Range: the range window opens over the disabled main window, ready
// to date the next visit from the keyboard, and Close gives the main window back.
#include "golfers_courses/frmRange.h"
#include "pickers/calendar_logic.h"
#include "pickers/frmCal.h"
#include "shell/form1.h"
#include "shell/shell_fixture.h"
#include "support/shots.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class RangeMenus : public ShellWindowTest {};

TEST_F(RangeMenus, BothCommandsOpenTheWindowWithTheFocusOnItsCalendarButton)
{
    writeSettings(2, 18);
    form1 &m = Forms::Show<form1>();
    boxes.Clear();
    for (QAction *command : {m.mnuARange, m.mnuVRange}) {
        const std::string name = command->objectName().toStdString();
        command->trigger();
        frmRange *range = Forms::IfLoaded<frmRange>();
        ASSERT_NE(range, nullptr) << name;
        ASSERT_TRUE(QTest::qWaitForWindowActive(range)) << name;
        EXPECT_FALSE(m.isEnabled()) << name;
        EXPECT_EQ(QApplication::focusWidget(), range->Command3D5) << name;
        SaveShot(*range, QStringLiteral("range-opened-from-the-menu"));

        // Space presses the focused button: the calendar opens on the visit's date, and the day picked there
        // dates the visit and sends the focus on to the drives box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        frmCal &cal = Forms::Get<frmCal>();
        ASSERT_TRUE(cal.isVisible()) << name;
        const int panel = calendar::PanelOfDay(cal.Layout(), 3);
        ASSERT_GE(panel, 0) << name;
        QTest::mouseClick(cal.pnlday[static_cast<size_t>(panel)], Qt::LeftButton);
        EXPECT_EQ(range->pnlDate->text(), QStringLiteral("Dec. 03, 2026")) << name;
        EXPECT_EQ(QApplication::focusWidget(), range->txtDrives) << name;

        QTest::mouseClick(range->cmdcancel, Qt::LeftButton);
        Forms::FlushDeleted();
        EXPECT_FALSE(Forms::IsLoaded<frmRange>()) << name;
        EXPECT_TRUE(m.isEnabled()) << name;
    }
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
