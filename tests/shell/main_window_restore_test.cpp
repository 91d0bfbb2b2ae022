// What the main window shows after the reload that ends a restore: restoring the data the program already shows
// changes nothing it shows; the handicap features are on after a restore as after the start.
#include "shell_fixture.h"

#include "session/backup_reload.h"
#include "shell/form1.h"

#include <QAction>
#include <QLabel>

#include <ostream>

namespace {

class MainWindowAfterRestore : public ShellWindowTest {
protected:
    // Six rounds of the owner with differentials, enough for an index.
    void writeRoundsWithIndex()
    {
        std::vector<RoundRecord> rounds(6);
        for (int i = 0; i < 6; ++i) {
            RoundRecord &r = rounds[std::size_t(i)];
            r.Id = int16_t(i + 1);
            r.Differential = 10.0f + float(i);
            r.Date = TaggedValue::Date(45000.0 + i);
        }
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
    }
};

// What the user sees of the handicap features in the main window.
struct HandicapView {
    QString index;
    bool indexShown = false;
    bool titleShown = false;
    std::vector<bool> menus; // the four handicap entries of the Stats menu

    bool operator==(const HandicapView &) const = default;
};

void PrintTo(const HandicapView &v, std::ostream *os)
{
    *os << "index \"" << v.index.toStdString() << "\"" << (v.indexShown ? " shown" : " hidden") << ", title"
        << (v.titleShown ? " shown" : " hidden") << ", menus";
    for (bool on : v.menus)
        *os << (on ? " on" : " off");
}

HandicapView Seen(form1 &m)
{
    HandicapView v{m.pnlindex->text(), m.pnlindex->isVisibleTo(&m), m.pnlt->isVisibleTo(&m), {}};
    for (QAction *a : {m.mnuGDif, m.mnuHdicap, m.mnucrshandi, m.mnucalc})
        v.menus.push_back(a->isEnabled());
    return v;
}

TEST_F(MainWindowAfterRestore, RestoringTheSameDataChangesNothingShown)
{
    // An owner who never opened the enable-handicap window: his settings hold the features off, and the start
    // switches them on all the same.
    writeSettings(2, 18, 1, 0, 0);
    writeRoundsWithIndex();
    form1 &main = Forms::Show<form1>();
    const HandicapView atStart = Seen(main);
    ASSERT_FALSE(atStart.index.trimmed().isEmpty());
    ASSERT_EQ(atStart, (HandicapView{atStart.index, true, true, {true, true, true, true}}));

    // The restore window keeps the main window disabled while it copies and reloads, and enables it as it
    // closes. A backup taken with the features off or on, restored twice in a row.
    for (int16_t flag : {0, 0, 1, 0}) {
        writeSettings(2, 18, 1, flag, 0);
        Forms::EnableMain(false);
        ASSERT_TRUE(ReloadOwnerDataAfterRestore());
        Forms::EnableMain(true);
        EXPECT_EQ(gHandicapEnabled, 1) << "restored flag " << flag;
        EXPECT_EQ(Seen(main), atStart) << "restored flag " << flag << ": index " << main.pnlindex->text().toStdString();
    }
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
