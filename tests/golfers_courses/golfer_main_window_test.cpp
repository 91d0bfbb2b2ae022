// The golfer commands of the main window and what a switch shows there.
#include "shell/shell_fixture.h"

#include "golfers_courses/frmRange.h"
#include "golfers_courses/frmgolfer.h"
#include "pickers/frmCal.h"
#include "shell/form1.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Adds nothing to the shell fixture; it gives these tests a suite name of their own.
class GolferMainWindow : public ShellWindowTest {};
} // namespace

TEST_F(GolferMainWindow, ApplyingAGolferShowsHimInTheMainWindow)
{
    writeSettings(2, 18);
    GolferRecord bea;
    bea.Name.set(QStringLiteral("Bea"));
    // The number differs from the golfer's position, 1, so a mix-up of the two would show in the
    // file name below.
    bea.Number = 7;
    bea.SexCode = TaggedValue::Integer(3);
    bea.HolesMode = 9;
    writeFile(QStringLiteral("Golfer.dat"), encoded(std::vector<GolferRecord>{bea}));
    form1 &m = Forms::Show<form1>();
    ASSERT_TRUE(Forms::IsLoaded<frmCal>()); // loaded hidden at start-up
    // Switched off by hand, so that finding it enabled later proves the switch did it.
    m.mnuGDif->setEnabled(false);

    m.mnusagolfer_Click();
    frmgolfer &window = Forms::Get<frmgolfer>();
    EXPECT_FALSE(m.isEnabled());
    // Option 0 is the owner; golfers on file start at 1.
    QRadioButton *option = window.optbutton[1];
    // Aims at the round indicator near the left edge, since the middle of a wide button may lie
    // beyond its clickable part.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    QTest::mouseClick(window.cmdapply, Qt::LeftButton);
    Forms::FlushDeleted();

    EXPECT_FALSE(Forms::IsLoaded<frmgolfer>());
    EXPECT_FALSE(Forms::IsLoaded<frmCal>());
    EXPECT_TRUE(m.isEnabled());
    // The panel shows the full 25-character field: 3 letters and 22 blanks.
    EXPECT_EQ(m.pnlgolfer->text(), QStringLiteral("Bea") + QString(22, QLatin1Char(' ')));
    EXPECT_EQ(m.pnlnumber->text(), QStringLiteral("9"));
    EXPECT_TRUE(m.mnuGDif->isEnabled());
    // No round file was written above, so the switch itself must have created it.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("r7.dat"))));
    EXPECT_EQ(gCurrentGolfer, 1);

    // The range commands disable the main window until the range window closes.
    m.mnuVRange_Click();
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(gFormMode, 50);
    QTest::mouseClick(Forms::Get<frmRange>().cmdcancel, Qt::LeftButton);
    EXPECT_TRUE(m.isEnabled());
}
