// What the main window shows after the reload that ends a restore: the handicap menus and the index label
// follow the restored owner's settings.
#include "shell_fixture.h"

#include "session/backup_reload.h"
#include "shell/form1.h"

#include <QAction>
#include <QLabel>

namespace {

class MainWindowAfterRestore : public ShellWindowTest {};

TEST_F(MainWindowAfterRestore, HandicapMenusFollowTheRestoredSettings)
{
    writeSettings(2, 18, 1, 1);
    writeRounds(3);
    form1 &main = Forms::Show<form1>();
    auto menusEnabled = [&main] {
        int enabled = 0;
        for (QAction *a : {main.mnuGDif, main.mnuHdicap, main.mnucrshandi, main.mnucalc})
            enabled += a->isEnabled() ? 1 : 0;
        return enabled;
    };
    ASSERT_EQ(menusEnabled(), 4);

    // Each restore brings settings with the handicap features off or on; the menus start from what the
    // restore before left.
    const struct {
        int16_t handicap;
        int menus;
        bool indexShown;
    } restores[] = {{0, 0, false}, {1, 4, true}, {1, 4, true}, {0, 0, false}, {0, 0, false}, {1, 4, true}};
    for (const auto &r : restores) {
        writeSettings(3, 9, 1, r.handicap, 12.0f); // the restored licence.dat
        ASSERT_TRUE(ReloadOwnerDataAfterRestore());
        EXPECT_EQ(gHandicapEnabled, r.handicap);
        EXPECT_EQ(menusEnabled(), r.menus) << "handicap features " << r.handicap;
        EXPECT_EQ(main.pnlindex->isVisibleTo(&main), r.indexShown) << "handicap features " << r.handicap;
        EXPECT_EQ(main.pnlnumber->text(), QStringLiteral("9"));
    }
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
