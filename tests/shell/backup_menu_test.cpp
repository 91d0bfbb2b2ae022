// Backup Data and Restore Data from the main window: the main window disabled with its clock stopped while
// the window is open, and a restore's reload shown on the main window.
#include "shell_fixture.h"

#include "shell/CopydatD.h"
#include "shell/backup_files.h"
#include "shell/copydatC.h"
#include "shell/form1.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Opens the backup and the restore window from the main window's menu and checks what each does to
// the main window. main() writes the owner's settings before it shows form1, so a test starts from
// known values, and then clears the scripted message boxes. Triggering a menu item disables the
// main window and stops its clock; closing the opened window undoes both. The restore test goes on
// to the reload and compares labels, globals and the file on disk.
class BackupMenu : public ShellWindowTest {
protected:
    form1 &main()
    {
        writeSettings(2, 18, 1, 1, 10.0f);
        form1 &m = Forms::Show<form1>();
        boxes.Clear();
        return m;
    }
    QTemporaryDir backup;
};

TEST_F(BackupMenu, TheWindowsKeepTheMainWindowDisabledAndItsClockStoppedWhileOpen)
{
    form1 &m = main();
    ASSERT_TRUE(m.Timer1->isActive());
    struct Case {
        QAction *item;
        std::function<Form *()> window;
    };
    // Functions rather than pointers, because neither window exists until its item is triggered.
    // IfLoaded gives null for a window that is not loaded, which the check after the close relies
    // on.
    const Case cases[] = {
        {m.mnubackup, [] { return static_cast<Form *>(Forms::IfLoaded<copydatC>()); }},
        {m.mnuRestore, [] { return static_cast<Form *>(Forms::IfLoaded<CopydatD>()); }},
    };
    for (const Case &c : cases) {
        c.item->trigger();
        Form *window = c.window();
        ASSERT_NE(window, nullptr) << c.item->text().toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(Forms::MainEnabled());
        EXPECT_FALSE(m.Timer1->isActive());
        window->TitleBarClose(); // as the Close button
        Forms::FlushDeleted();
        EXPECT_FALSE(c.window());
        EXPECT_TRUE(Forms::MainEnabled());
        EXPECT_TRUE(m.Timer1->isActive());
    }
}

TEST_F(BackupMenu, RestoringSettingsWithTheHandicapFeaturesOffLeavesThemOnAsTheStartDoes)
{
    form1 &m = main();
    // Another name is put on the label first, so that finding gOwnerName there afterwards proves
    // that the reload wrote it.
    m.pnlgolfer->setText(QStringLiteral("Bob"));
    ASSERT_TRUE(m.mnucalc->isEnabled());
    // A backup whose owner has the handicap features off and plays 9 holes.
    OwnerSettingsRecord s;
    s.SexCode = 3;
    s.HolesMode = 9;
    s.HideTips = 1;
    QFile f(QDir(backup.path()).filePath(QStringLiteral("licence.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::vector<uint8_t> bytes = EncodeRecord(s);
    f.write(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    f.close();

    m.mnuRestore->trigger();
    CopydatD &window = Forms::Get<CopydatD>();
    window.SetDir2Path(backup.path());
    boxes.Answer(MsgAnswer::Yes);
    window.Command2_Click();
    EXPECT_EQ(window.lbl1->text(), QStringLiteral("Restore Successful.\nRestored from ") + backup.path());
    EXPECT_TRUE(m.pnlindex->isVisibleTo(&m));
    EXPECT_EQ(m.pnlgolfer->text(), gOwnerName);
    EXPECT_EQ(m.pnlnumber->text(), QStringLiteral("9"));
    EXPECT_EQ(gHandicapEnabled, 1);
    window.Command3_Click(); // Close enables the main window again
    ASSERT_TRUE(Forms::MainEnabled());
    for (QAction *item : {m.mnuGDif, m.mnuHdicap, m.mnucrshandi, m.mnucalc})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    EXPECT_EQ(gHolesMode, 9);
    // The features are on in memory only: the file on disk is still the backup's 14 bytes, so a
    // reload that saved the changed flag would fail here.
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), QByteArray(reinterpret_cast<const char *>(bytes.data()), 14));
}

} // namespace
