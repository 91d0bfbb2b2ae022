// The main window's menu tree and what its commands do around their checks.
#include "shell_fixture.h"

#include "platform/help.h"
#include "platform/shell_ops.h"
#include "shell/Orvo.h"
#include "shell/ToolTips.h"
#include "shell/form1.h"
#include "support/shots.h"

#include <QAction>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace {

// Fixture for tests that need the main window on screen. A test calls main() first and then sets
// the globals and queues the answers it wants, since main() clears the message box record after
// the window is up.
class Menus : public ShellWindowTest {
protected:
    form1 &main()
    {
        // The settings come first, so that they are in place when the window is shown.
        writeSettings(2, 18);
        form1 &m = Forms::Show<form1>();
        // A box raised while the window started would otherwise count in the tests, which expect
        // totals from zero.
        boxes.Clear();
        return m;
    }
};

// One row of the flattened menu tree. Depth 0 is a title on the menu bar, 1 an entry of its menu,
// 2 an entry of a submenu.
struct Entry {
    int depth;
    QString caption;
    QString name;
    // Read from a dynamic property, so an action without one gives 0, the same as one set to 0.
    int help;
};

// Walks the actions depth first and appends a parent before its children, so the flat list reads
// as the menus do from top to bottom: mnuTrend at depth 1 is followed by mnutround and mnuhsp at
// depth 2. The list is added to, not cleared.
void collect(const QList<QAction *> &actions, int depth, std::vector<Entry> &out)
{
    for (QAction *a : actions) {
        // A dash stands for a separator whatever text it holds, which tells it from an entry with
        // an empty caption.
        out.push_back({depth, a->isSeparator() ? QStringLiteral("-") : a->text(), a->objectName(),
                       a->property("HelpContextID").toInt()});
        if (a->menu())
            collect(a->menu()->actions(), depth + 1, out);
    }
}

TEST_F(Menus, TheMenuTree)
{
    form1 &m = main();
    std::vector<Entry> got;
    collect(m.MenuBar->actions(), 0, got);
    // Order counts as well as content, because the rows are compared by index. Captions are
    // compared to the character, with the & of the access key and the trailing blank of "&Course "
    // and "By &Hole ".
    const std::vector<Entry> want = {
        {0, QStringLiteral("&File"), QStringLiteral("mnuFile"), 405},
        {1, QStringLiteral("Print &Scorecard"), QStringLiteral("mnuPWS"), 515},
        {1, QStringLiteral("Backup Data"), QStringLiteral("mnubackup"), 989},
        {1, QStringLiteral("Restore Data"), QStringLiteral("mnuRestore"), 989},
        {1, QStringLiteral("-"), QStringLiteral("space"), 0},
        {1, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), 0},
        {0, QStringLiteral("&Add"), QStringLiteral("mnuadd"), 405},
        {1, QStringLiteral("&Round"), QStringLiteral("mnuARound"), 410},
        {1, QStringLiteral("&Course"), QStringLiteral("mnuACourse"), 415},
        {1, QStringLiteral("Ra&nge"), QStringLiteral("mnuARange"), 420},
        {1, QStringLiteral("&Golfer"), QStringLiteral("mnuaddgolfe"), 422},
        {0, QStringLiteral("&View"), QStringLiteral("mnuView"), 405},
        {1, QStringLiteral("&Round"), QStringLiteral("mnuVRound"), 430},
        {1, QStringLiteral("Rounds &List"), QStringLiteral("mnuVRlist"), 440},
        {1, QStringLiteral("Round &Notes"), QStringLiteral("mnunotes"), 442},
        {1, QStringLiteral("-"), QStringLiteral("vy"), 0},
        {1, QStringLiteral("&Course "), QStringLiteral("mnuVCourse"), 425},
        {1, QStringLiteral("Course L&ist"), QStringLiteral("mnuCList"), 517},
        {1, QStringLiteral("&Phone Numbers"), QStringLiteral("mnuPhone"), 0},
        {1, QStringLiteral("-"), QStringLiteral("oyigf"), 0},
        {1, QStringLiteral("Ran&ge"), QStringLiteral("mnuVRange"), 435},
        {1, QStringLiteral("-"), QStringLiteral("awee"), 0},
        {1, QStringLiteral("C&alendar"), QStringLiteral("mnuVCalender"), 448},
        {0, QStringLiteral("&Edit"), QStringLiteral("mnuEdit"), 405},
        {1, QStringLiteral("&Round"), QStringLiteral("mnuERound"), 430},
        {1, QStringLiteral("&Course"), QStringLiteral("mnuECourse"), 425},
        {0, QStringLiteral("&Stats"), QStringLiteral("mnuStats"), 405},
        {1, QStringLiteral("&Trend SRP/Putt/Fairway "), QStringLiteral("mnuTrend"), 455},
        {2, QStringLiteral("By &Round"), QStringLiteral("mnutround"), 0},
        {2, QStringLiteral("By &Hole "), QStringLiteral("mnuhsp"), 0},
        {1, QStringLiteral("Score &Distribution by Par"), QStringLiteral("mnuHTrend"), 450},
        {1, QStringLiteral("C&urrent Course Averages"), QStringLiteral("mnucrsavg"), 525},
        {1, QStringLiteral("Tracking &Average"), QStringLiteral("mnuaverage"), 457},
        {1, QStringLiteral("Holes in &One"), QStringLiteral("mnuone"), 0},
        {1, QStringLiteral("-"), QStringLiteral("fghjk"), 0},
        {1, QStringLiteral("&Performance by Handicap Differential"), QStringLiteral("mnuGDif"), 460},
        {1, QStringLiteral("Tracking Handicap &Index"), QStringLiteral("mnuHdicap"), 458},
        {2, QStringLiteral("&Current"), QStringLiteral("mnuchi"), 458},
        {2, QStringLiteral("&History"), QStringLiteral("mnuthi"), 458},
        {1, QStringLiteral("&Course Handicaps"), QStringLiteral("mnucrshandi"), 459},
        {1, QStringLiteral("&Handicap Calculator"), QStringLiteral("mnucalc"), 530},
        {0, QStringLiteral("&Golfers"), QStringLiteral("mnugolfers"), 0},
        {1, QStringLiteral("&Add a Golfer"), QStringLiteral("mnuaddgolfer"), 422},
        {1, QStringLiteral("&Select / Delete a Golfer"), QStringLiteral("mnusagolfer"), 422},
        {0, QStringLiteral("&Help"), QStringLiteral("mnuHelp"), 505},
        {1, QStringLiteral("&About Help"), QStringLiteral("mnuAHelp"), 505},
        {1, QStringLiteral("&Search for Help on..."), QStringLiteral("mnuHSearch"), 405},
        {1, QStringLiteral("Technical Support and &Inquires"), QStringLiteral("mnuts"), 599},
        {1, QStringLiteral("Visit www.parvane.org"), QStringLiteral("mnuVisit"), 599},
        {1, QStringLiteral("&Tips and Trivia"), QStringLiteral("mnutip"), 0},
        {1, QStringLiteral("-"), QStringLiteral("space2"), 0},
        {1, QStringLiteral("About The &Parvane"), QStringLiteral("mnuAGolf"), 0},
        {1, QStringLiteral("-"), QStringLiteral("space3"), 0},
    };
    // This has to stop the test on a mismatch: the loop below indexes got up to want.size(), and a
    // shorter list would be read past its end.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].depth, want[i].depth) << i;
        EXPECT_EQ(got[i].caption, want[i].caption) << i;
        EXPECT_EQ(got[i].name, want[i].name) << i;
        EXPECT_EQ(got[i].help, want[i].help) << want[i].name.toStdString();
    }
    // Every separator is drawn, the one that ends the Help menu too.
    for (QAction *rule : {m.space, m.vy, m.oyigf, m.awee, m.fghjk, m.space2, m.space3}) {
        // The cast gives null if a separator's parent is something other than a menu, so the
        // assertion has to come before the pointer is used.
        QMenu *menu = qobject_cast<QMenu *>(rule->parent());
        ASSERT_NE(menu, nullptr) << rule->objectName().toStdString();
        // The menu has not been opened here, so its style and font are applied before its rows are
        // measured.
        menu->ensurePolished();
        EXPECT_GT(menu->actionGeometry(rule).height(), 0) << rule->objectName().toStdString();
    }
    QMenu *help = m.mnuHelp->menu();
    // bottom() is the last row inside the rectangle, so a difference of 4 leaves three free rows:
    // with a height of 200 and a bottom of 196, rows 197 to 199 lie under the rule.
    EXPECT_GE(help->sizeHint().height() - help->actionGeometry(m.space3).bottom(), 4)
        << "room under the last rule, so that it is not taken for the menu's border";
    for (QAction *a : {m.mnuGDif, m.mnuHdicap, m.mnucrshandi, m.mnucalc})
        EXPECT_TRUE(a->isEnabled());
    // Switched off, the four entries stay off while windows disable and enable the main window in turn, the
    // Tracking Handicap Index submenu with its Current and History included.
    m.SetHandicapMenusEnabled(false);
    // This is the round that opening and closing a window makes. An EnableMain(true) that simply
    // enabled every action would bring the four entries back and fail below.
    Forms::EnableMain(false);
    Forms::EnableMain(true);
    for (QAction *a : {m.mnuGDif, m.mnuHdicap, m.mnucrshandi, m.mnucalc})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // The submenu is checked apart from the action that opens it, as Current and History sit
    // inside it.
    EXPECT_FALSE(m.mnuHdicap->menu()->isEnabled());
    // Tracking Average is in the same Stats menu but not among the four, so it shows that the
    // switch does not take the whole menu with it.
    EXPECT_TRUE(m.mnuaverage->isEnabled());
    m.SetHandicapMenusEnabled(true);
    for (QAction *a : {m.mnuGDif, m.mnuHdicap, m.mnucrshandi, m.mnucalc})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(m.mnuHdicap->menu()->isEnabled());
}

TEST_F(Menus, MenusAndWindowsShareOneFont)
{
    form1 &m = main();
    // QFontInfo names the font really used after matching, where QFont would only repeat the name
    // asked for. A substitute for a missing font is therefore noticed.
    const QString windows = QFontInfo(m.pnlgolfer->font()).family();
    EXPECT_EQ(windows, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(m.MenuBar->font()).family(), windows);
    // The menu bar is drawn as its menus are.
    EXPECT_EQ(m.MenuBar->font().bold(), m.mnuFile->menu()->font().bold());
    // pointSizeF() is -1 for a font sized in pixels, so two such fonts would compare equal here
    // whatever their sizes.
    EXPECT_EQ(m.MenuBar->font().pointSizeF(), m.mnuFile->menu()->font().pointSizeF());
    // mnuTrend opens a submenu, so a nested menu is covered along with those on the bar.
    for (QAction *menu : {m.mnuFile, m.mnuStats, m.mnuTrend, m.mnuHelp})
        EXPECT_EQ(QFontInfo(menu->menu()->font()).family(), windows) << menu->objectName().toStdString();
    m.mnuAHelp_Click();
    EXPECT_EQ(QFontInfo(Forms::Get<frmHelp>().txtTopic->font()).family(), windows) << "a window that sets no font";
}

// Runs six commands in states that make them refuse. Each adds one message box, so six answers are
// queued and the count ends at six. The globals carry over from step to step, and the order of the
// steps matters.
TEST_F(Menus, RefusalsShowTheirMessageAndLeaveTheMainWindowEnabled)
{
    form1 &m = main();
    boxes.Answer({MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok});
    gRoundCount = 3;
    // Zeroed for the check after the trend command, which would otherwise read a leftover mode.
    gFormMode = 0;
    m.mnucrshandi_Click();
    // Last() needs a box to look at, so the test stops here if none was shown.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Current Course Handicap"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly | MsgStyle::Information);
    EXPECT_TRUE(m.isEnabled());

    gRoundCount = 1;
    m.mnutround_Click();
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Trend Analysis"));
    EXPECT_EQ(gFormMode, 0) << "a refused command sets no mode";

    gRoundCount = 0;
    // This message is reached only while gHandicapEnabled is on. With the switch off the same
    // command returns without a box, as IndexButtonRunsTheGate shows.
    m.mnuchi_Click();
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("You must enter at least 5 rounds to calculate a Tracking Handicap Index"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);

    gCourseCount = 0;
    // Cleared so that the 1 expected below can only come from this command, which sets it even
    // though it then refuses.
    gSkipHolesCheck = 0;
    m.mnuARound_Click();
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are no Courses on file.\nChoose Add A COURSE from the Menu."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Warning"));
    EXPECT_EQ(gSkipHolesCheck, 1) << "set before the course check";

    // gRoundCount is still 0 from the index step above, and that is what makes this command
    // refuse.
    m.mnuERound_Click();
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("There are no rounds to Edit or View.\nSelect ADD A ROUND from the Main Menu."));

    gGolferCount = 8;
    m.mnuaddgolfe_Click(1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Add a Golfer"));
    // Six commands and six boxes: none of them went on to show a second message.
    EXPECT_EQ(boxes.Count(), 6);
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(Menus, CommandsSetTheirModes)
{
    form1 &m = main();
    // Enough rounds and courses to get the commands past the refusals tested above. No answers are
    // queued, because no box is expected.
    gRoundCount = 6;
    gCourseCount = 2;
    gHandicapIndex = 12.3;
    // Pairs a handler with the mode it must leave in gFormMode. The pointer type takes no
    // arguments, so mnuaddgolfe_Click, which takes one, cannot stand in this table.
    struct Case {
        void (form1::*command)();
        int16_t mode;
    };
    const Case cases[] = {
        {&form1::mnuPWS_Click, kModePrintScorecard},
        {&form1::mnuACourse_Click, kModeAddCourse},
        {&form1::mnuARange_Click, kModeRange},
        {&form1::mnuVRange_Click, kModeRange},
        {&form1::mnuVRound_Click, kModeStoredRound},
        {&form1::mnuERound_Click, kModeStoredRound},
        {&form1::mnuVRlist_Click, kModeRoundsList},
        {&form1::mnuVCourse_Click, kModeViewCourse},
        {&form1::mnuECourse_Click, kModeEditCourse},
        {&form1::mnuVCalender_Click, kModeCalendar},
        {&form1::Command3d2_Click, kModeCalendar},
        {&form1::mnutround_Click, kModeTrendByRound},
        {&form1::mnuhsp_Click, kModeTrendByHole},
        {&form1::mnuHTrend_Click, kModeScoreDistribution},
        {&form1::mnuaverage_Click, kModeTrackingAverage},
        {&form1::mnuGDif_Click, kModePerformanceByDifferential},
        {&form1::mnuthi_Click, kModeIndexHistory},
        {&form1::mnusagolfer_Click, kModeSelectGolfer},
        {&form1::mnuaddgolfer_Click, kModeAddGolfer},
        {&form1::mnuARound_Click, kModeAddRound},
    };
    for (const Case &c : cases) {
        // Without the reset a command that sets nothing could pass on the mode of the case before
        // it: mnuARange and mnuVRange share kModeRange and follow one another.
        gFormMode = 0;
        (m.*c.command)();
        EXPECT_EQ(gFormMode, c.mode);
        // Close what the command opened.
        for (Form *f : Forms::AllLoaded())
            if (f != &m)
                f->Unload();
        // Pending deletions are finished here, so that the next command starts with the main
        // window alone.
        Forms::FlushDeleted();
        EXPECT_TRUE(m.isEnabled()) << "the main window is enabled again when the opened window closes";
    }
    // Covers the whole table at once: a refusal in any case would have left a box behind.
    EXPECT_EQ(boxes.Count(), 0);

    // Commands that leave the mode alone.
    gFormMode = 77;
    // One check after the three is enough, since a mode set by any of them would still stand
    // unless a later one happened to put 77 back.
    m.mnucrsavg_Click();
    m.mnuone_Click();
    m.mnucrshandi_Click();
    EXPECT_EQ(gFormMode, 77);
}

// Two commands with nearly the same name differ here: mnuaddgolfe under Add leaves the handicap
// switch alone, while mnuaddgolfer under Golfers turns it on.
TEST_F(Menus, GolferCommandsAndTheHandicapSwitch)
{
    form1 &m = main();
    gHandicapEnabled = 0;
    m.mnuaddgolfe_Click(1);
    EXPECT_EQ(gHandicapEnabled, 0) << "Add > Golfer leaves the switch";
    m.mnuaddgolfer_Click();
    EXPECT_EQ(gHandicapEnabled, 1);
    // Switched off again, so that the next 1 is the work of mnusagolfer and not left from the
    // command before.
    gHandicapEnabled = 0;
    m.mnusagolfer_Click();
    EXPECT_EQ(gHandicapEnabled, 1);
}

TEST_F(Menus, IndexButtonRunsTheGate)
{
    form1 &m = main();
    // With no rounds on file, a command that gets through the gate ends in a message box. The box
    // count thus tells whether the gate let it pass.
    gRoundCount = 0;

    // Handicap off for the owner and off in his settings: the gate offers the enable window, nothing more.
    gHandicapEnabled = 0;
    gOwnerSettings[1].HandicapEnabled = 0;
    m.Command3D1_Click();
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(gHandicapEnabled, 0);

    // On in his settings: the gate switches it on and the command goes on to the no-rounds message.
    gOwnerSettings[1].HandicapEnabled = 1;
    // The answer must be queued before the click, as the box comes up inside it.
    boxes.Answer(MsgAnswer::Ok);
    m.Command3D1_Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Handicap"));
    EXPECT_EQ(gHandicapEnabled, 1);

    // The menu's Current stops silently with the switch off.
    gHandicapEnabled = 0;
    // The owner's setting is still 1, the state in which the button turned the switch on and
    // showed its message. The menu entry does neither, so the count stays at the one box from
    // before.
    m.mnuchi_Click();
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(Menus, HelpCommandsOpenTheirTopics)
{
    form1 &m = main();
    struct Case {
        void (form1::*command)();
        int context;
    };
    // The help window is not closed between the two cases, so the second one also shows that a
    // window already open moves from topic 505 to 599.
    for (const Case &c : {Case{&form1::mnuAHelp_Click, 505}, Case{&form1::mnuts_Click, 599}}) {
        (m.*c.command)();
        frmHelp *help = Forms::IfLoaded<frmHelp>();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->ShownContext(), c.context);
        // The window could report a number that has no topic behind it, so the topic itself is
        // looked up too.
        EXPECT_NE(FindHelpTopic(c.context), nullptr);
    }
    m.mnuHSearch_Click();
    ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
    frmHelp &help = Forms::Get<frmHelp>();
    EXPECT_TRUE(help.IndexShown()) << "Search opens the index of every topic";
    EXPECT_EQ(help.lstTopics->count(), int(AllHelpTopics().size()));
    // The number that the File, Add, View, Edit and Stats titles carry as well.
    EXPECT_EQ(HelpContextOf(&m), 405);
    EXPECT_TRUE(m.isEnabled()) << "help leaves the main window as it is";
}

TEST_F(Menus, AboutWindow)
{
    form1 &m = main();
    m.mnuAGolf_Click();
    Orvo *about = Forms::IfLoaded<Orvo>();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About The Parvane"));
    EXPECT_EQ(about->size(), QSize(460, 340));
    EXPECT_EQ(about->Command1->geometry(), QRect(368, 312, 83, 23));
    // The right side is the x that would centre the picture. For a picture 100 wide in the 460
    // wide window that is 180, so x could be at most 179.
    EXPECT_LT(about->Image1->x(), (about->width() - about->Image1->width()) / 2) << "a little left of the middle";
    // The notice lies inside the window, whole, and the window over the main window under its menu bar.
    QApplication::processEvents();
    EXPECT_TRUE(about->rect().contains(about->Text1->geometry()))
        << "notice at " << about->Text1->geometry().x() << "+" << about->Text1->geometry().width();
    // A scroll bar with a maximum of 0 has nowhere to go, which means that the text fits its box.
    EXPECT_EQ(about->Text1->verticalScrollBar()->maximum(), 0) << "no line of the notice cut off";
    // Built in screen coordinates, because frameGeometry() is given in them. A QRect made from two
    // corners includes both, hence the -1 on width and height, and the +1 starts it on the first
    // row below the menu bar.
    const QRect client(m.mapToGlobal(QPoint(0, m.MenuBar->geometry().bottom() + 1)),
                       m.mapToGlobal(QPoint(m.width() - 1, m.height() - 1)));
    EXPECT_TRUE(client.contains(about->frameGeometry()));
    SaveShot(*about, QStringLiteral("parvane-about"));
    about->close(); // the title bar's close is the Close button
    // The window is deleted only when the queue is flushed, so the checks that it is gone come
    // after this.
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<Orvo>());
    EXPECT_TRUE(m.isEnabled());

    // Opened a second time to close it by its button, which also shows that the window can be
    // opened again after a close.
    m.mnuAGolf_Click();
    QTest::mouseClick(Forms::IfLoaded<Orvo>()->Command1, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<Orvo>());
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(Menus, VisitWithoutABrowserSaysTheWebPageCannotBeOpened)
{
    form1 &m = main();
    // The desktop finds nothing to open the page with.
    QObject noBrowser;
    const QString https = QStringLiteral("https");
    // Qt now passes https addresses to a slot named "open" on this object. A plain QObject has no
    // such slot, so the call fails as it would without a browser, and no real one is started.
    QDesktopServices::setUrlHandler(https, &noBrowser, "open");
    boxes.Answer(MsgAnswer::Ok);
    m.mnuVisit->trigger();
    // The handler is registered for the whole process and points at a local object, so it must be
    // removed before that object dies. It is done ahead of the assertion, which could leave the
    // test early.
    QDesktopServices::unsetUrlHandler(https);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, WebPageFailureMessage(QStringLiteral("https://www.parvane.org/")));
}

} // namespace
