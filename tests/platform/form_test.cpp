// The forms layer: default instances, load and unload, activation, the main window's enabled state
// and the title-bar close.
#include "platform/form.h"
#include "platform/msgbox.h"
#include "support/msgbox_script.h"
#include "support/wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

int gHandOver = 0; // a hand-over global that an opener sets before touching the form
std::vector<std::string> gEvents;

class frmSample : public Form {
public:
    frmSample()
    {
        ++constructed;
        txtName = new QLineEdit(this);
        txtName->setGeometry(10, 10, 120, 24);
        cmdClose = new QPushButton(QStringLiteral("&Close"), this);
        cmdClose->setGeometry(10, 40, 80, 24);
        connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
        resize(200, 100);
    }

    void Form_Load() override
    {
        modeAtLoad = gHandOver;
        gEvents.push_back("sample load");
    }
    void Form_Activate() override { gEvents.push_back("sample activate"); }
    void Form_Deactivate() override { gEvents.push_back("sample deactivate"); }
    void Form_QueryUnload(int &cancel, int unloadMode) override
    {
        gEvents.push_back("sample query " + std::to_string(unloadMode));
        cancel = refuseQuery;
    }
    void Form_Unload(int &cancel) override
    {
        gEvents.push_back("sample unload");
        cancel = refuseUnload;
    }
    // The window's own Close: asks about unsaved changes; Cancel keeps the window open.
    void TitleBarClose() override { cmdClose_Click(); }
    void cmdClose_Click()
    {
        if (changed) {
            const MsgAnswer answer =
                MsgBox(QStringLiteral("Save changes?"), MsgStyle::YesNoCancel | MsgStyle::Question);
            if (answer == MsgAnswer::Cancel)
                return;
        }
        Unload();
    }

    static inline int constructed = 0;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdClose = nullptr;
    int modeAtLoad = -1;
    int refuseQuery = 0;
    int refuseUnload = 0;
    bool changed = false;
};

class frmOther : public Form {
public:
    frmOther()
    {
        txtEntry = new QLineEdit(this);
        txtEntry->setGeometry(10, 10, 120, 24);
        resize(200, 60);
    }
    void Form_Activate() override { gEvents.push_back("other activate"); }
    void Form_Deactivate() override { gEvents.push_back("other deactivate"); }
    void Form_Unload(int &) override { gEvents.push_back("other unload"); }
    QLineEdit *txtEntry = nullptr;
};

// A main window as the program has one: a menu bar over its client area.
class frmMain : public Form {
public:
    frmMain()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        MenuBar = new QMenuBar(this);
        MenuBar->setNativeMenuBar(false);
        MenuBar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        layout->setMenuBar(MenuBar);
        layout->addWidget(new QWidget(this));
    }
    // The client area under the menu bar, on the desktop.
    QRect ClientArea() const
    {
        const int top = MenuBar->geometry().bottom() + 1;
        return QRect(mapToGlobal(QPoint(0, top)), QSize(width(), height() - top));
    }
    QMenuBar *MenuBar = nullptr;
};

class frmLarge : public Form {
public:
    frmLarge() { setFixedSize(700, 900); }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gEvents.clear();
        gHandOver = 0;
        frmSample::constructed = 0;
    }
    void TearDown() override
    {
        Forms::SetMain(nullptr);
        Forms::UnloadAll();
        Forms::FlushDeleted();
        Forms::DropSpares();
        EXPECT_TRUE(Forms::AllLoaded().empty());
    }
};

// A window kept warm is built at an idle moment; touching it then takes that spare (loaded as a new one
// would be, with the hand-over globals of that moment) and the next spare is built at the next idle moment.
TEST_F(FormTest, AWindowKeptWarmIsBuiltWhenIdleAndTakenWhenTouched)
{
    Forms::KeepWarm<frmSample>();
    EXPECT_EQ(frmSample::constructed, 0) << "nothing is built before the program is idle";
    QCoreApplication::processEvents();
    EXPECT_EQ(frmSample::constructed, 1);
    frmSample *spare = Forms::Spare<frmSample>();
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(spare->isVisible());
    EXPECT_FALSE(Forms::IsLoaded<frmSample>()) << "a spare is no loaded form";
    EXPECT_TRUE(Forms::AllLoaded().empty());
    EXPECT_TRUE(gEvents.empty()) << "a spare is not loaded";

    gHandOver = 7;
    frmSample &taken = Forms::Get<frmSample>();
    EXPECT_EQ(&taken, spare) << "the spare is taken, not a new one built";
    EXPECT_EQ(Forms::Spare<frmSample>(), nullptr);
    EXPECT_EQ(taken.modeAtLoad, 7);
    EXPECT_EQ(Forms::AllLoaded(), std::vector<Form *>{&taken});
    taken.Show();
    EXPECT_TRUE(taken.isVisible());

    QCoreApplication::processEvents();
    EXPECT_EQ(frmSample::constructed, 2) << "the next spare";
    EXPECT_EQ(&Forms::Get<frmSample>(), &taken) << "a loaded window is the one touched";
    EXPECT_EQ(frmSample::constructed, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(frmSample::constructed, 2) << "one spare at a time";

    ASSERT_TRUE(taken.Unload());
    Forms::FlushDeleted();
    gHandOver = 9;
    EXPECT_EQ(Forms::Get<frmSample>().modeAtLoad, 9);
    EXPECT_EQ(frmSample::constructed, 2);

    // Dropped: the spare goes, and none is built any more.
    Forms::DropSpares();
    QCoreApplication::processEvents();
    EXPECT_EQ(frmSample::constructed, 2);
    Forms::UnloadAll();
    Forms::FlushDeleted();
    Forms::Get<frmSample>();
    QCoreApplication::processEvents();
    EXPECT_EQ(frmSample::constructed, 3) << "built when touched, as before";
}

TEST_F(FormTest, TouchingLoadsOnceAndUnloadGivesAFreshInstance)
{
    EXPECT_FALSE(Forms::IsLoaded<frmSample>());
    EXPECT_EQ(Forms::IfLoaded<frmSample>(), nullptr);

    gHandOver = 11;
    frmSample &first = Forms::Get<frmSample>();
    EXPECT_TRUE(Forms::IsLoaded<frmSample>());
    EXPECT_EQ(first.modeAtLoad, 11);
    first.txtName->setText(QStringLiteral("kept while loaded"));

    gHandOver = 12; // a later touch does not load again
    EXPECT_EQ(&DefaultInstance<frmSample>(), &first);
    EXPECT_EQ(first.modeAtLoad, 11);
    EXPECT_EQ(frmSample::constructed, 1);
    first.Hide(); // hiding keeps the form loaded
    EXPECT_EQ(Forms::IfLoaded<frmSample>(), &first);

    EXPECT_TRUE(Forms::Unload<frmSample>());
    EXPECT_FALSE(Forms::IsLoaded<frmSample>());
    EXPECT_EQ((std::vector<std::string>{"sample load", "sample query 1", "sample unload"}), gEvents);

    frmSample &second = Forms::Get<frmSample>();
    EXPECT_EQ(frmSample::constructed, 2);
    EXPECT_EQ(second.modeAtLoad, 12);
    EXPECT_TRUE(second.txtName->text().isEmpty());
}

TEST_F(FormTest, RefusedUnloadKeepsTheFormLoaded)
{
    struct Case {
        int refuseQuery;
        int refuseUnload;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {1, 0, {"sample query 1"}},
        {0, 1, {"sample query 1", "sample unload"}},
    };
    for (const Case &c : cases) {
        frmSample &form = Forms::Get<frmSample>();
        gEvents.clear();
        form.refuseQuery = c.refuseQuery;
        form.refuseUnload = c.refuseUnload;
        EXPECT_FALSE(form.Unload());
        EXPECT_EQ(c.events, gEvents);
        EXPECT_EQ(Forms::IfLoaded<frmSample>(), &form);
        form.refuseQuery = form.refuseUnload = 0;
    }
}

TEST_F(FormTest, TitleBarCloseRunsTheFormsOwnCloseAndARefusalKeepsItOpen)
{
    frmSample &form = Forms::Show<frmSample>();
    form.changed = true;
    {
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Cancel);
        EXPECT_FALSE(form.close()); // what the title bar's close button does
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, QStringLiteral("Save changes?"));
        EXPECT_EQ(boxes.Last().title, kAppTitle);
        EXPECT_EQ(Forms::IfLoaded<frmSample>(), &form);
        EXPECT_TRUE(form.isVisible());
    }
    {
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::No);
        form.close();
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_FALSE(Forms::IsLoaded<frmSample>());
    }
}

TEST_F(FormTest, TitleBarCloseWithoutOwnPathUnloadsWithTheTitleBarMode)
{
    frmOther &other = Forms::Show<frmOther>();
    other.close();
    EXPECT_FALSE(Forms::IsLoaded<frmOther>());
    EXPECT_EQ(gEvents.back(), "other unload");
}

TEST_F(FormTest, DisabledMainWindowLeavesOtherWindowsUsable)
{
    frmSample &main = Forms::Show<frmSample>();
    Forms::SetMain(&main);
    frmOther &other = Forms::Show<frmOther>();
    Forms::EnableMain(false);
    EXPECT_FALSE(Forms::MainEnabled());
    EXPECT_FALSE(main.txtName->isEnabled());
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(other.txtEntry->isEnabled());

    QTest::keyClicks(other.txtEntry, QStringLiteral("72"));
    EXPECT_EQ(other.txtEntry->text(), QStringLiteral("72"));
    QTest::keyClicks(main.txtName, QStringLiteral("x"));
    EXPECT_TRUE(main.txtName->text().isEmpty());

    Forms::EnableMain(true);
    EXPECT_TRUE(main.txtName->isEnabled());
}

TEST_F(FormTest, AWindowWithoutAPlaceOfItsOwnOpensCentredOverTheMainWindowUnderItsMenuBar)
{
    frmMain &main = Forms::Get<frmMain>();
    main.setGeometry(0, 0, 780, 560);
    main.Show();
    Forms::SetMain(&main);
    QApplication::processEvents();
    const QRect client = main.ClientArea();
    ASSERT_GT(client.top(), main.geometry().top()) << "the menu bar takes the top of the window";

    frmSample &sample = Forms::Show<frmSample>();
    QApplication::processEvents();
    EXPECT_TRUE(client.contains(sample.frameGeometry())) << "inside the client area, below the menu bar";
    EXPECT_LE(std::abs(sample.frameGeometry().center().x() - client.center().x()), 1);
    EXPECT_LE(std::abs(sample.frameGeometry().center().y() - client.center().y()), 1);

    // Placed once: hidden, moved by the user and shown again, it stays where it was put.
    sample.Hide();
    sample.move(40, 300);
    sample.Show();
    EXPECT_EQ(sample.pos(), QPoint(40, 300));

    // A window that places itself keeps its place.
    frmOther &other = Forms::Get<frmOther>();
    other.move(5, 450);
    other.Show();
    EXPECT_EQ(other.pos(), QPoint(5, 450));

    // A window taller than the area starts under the menu bar, not over it.
    frmLarge &large = Forms::Show<frmLarge>();
    EXPECT_GE(large.frameGeometry().top(), client.top());
    EXPECT_GE(large.frameGeometry().left(), client.left());
}

TEST_F(FormTest, ActivationRaisesDeactivateOfThePreviousFormThenActivate)
{
    frmSample &sample = Forms::Show<frmSample>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sample));
    frmOther &other = Forms::Show<frmOther>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    sample.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sample));
    EXPECT_EQ((std::vector<std::string>{"sample load", "sample activate", "sample deactivate", "other activate",
                                        "other deactivate", "sample activate"}),
              gEvents);
}

TEST_F(FormTest, WindowsStayOverTheMainWindowAndItsActivationWhileDisabledBringsTheWorkingWindowBack)
{
    // Before there is a main window, a window is one of its own.
    frmOther &early = Forms::Show<frmOther>();
    EXPECT_EQ(early.windowType(), Qt::Window);
    early.Unload();
    Forms::FlushDeleted();
    frmSample &main = Forms::Get<frmSample>();
    Forms::SetMain(&main);
    main.Show();
    EXPECT_SOON(QApplication::activeWindow() == &main);

    // The others are dialogs that the window manager keeps over the main window (the hint itself is tested
    // under a window manager, in window_manager_tests), yet no child of it: their enabled state stays.
    frmOther &other = Forms::Show<frmOther>();
    Forms::EnableMain(false);
    EXPECT_SOON(QApplication::activeWindow() == &other);
    EXPECT_EQ(main.windowType(), Qt::Window);
    EXPECT_EQ(other.windowType(), Qt::Dialog);
    EXPECT_TRUE(other.windowFlags() & Qt::WindowMinimizeButtonHint) << "the frame of a window, kept";
    EXPECT_EQ(other.parentWidget(), nullptr);
    EXPECT_TRUE(other.isEnabled());

    // A click on the disabled main window: the working window is the active one again, and neither window
    // hears of an activation (the main window never was the active one).
    gEvents.clear();
    main.activateWindow();
    EXPECT_SOON(QApplication::activeWindow() == &other);
    EXPECT_EQ(gEvents, std::vector<std::string>{});

    // Minimised, the working window is restored.
    other.showMinimized();
    EXPECT_SOON(other.isMinimized());
    main.activateWindow();
    EXPECT_SOON(QApplication::activeWindow() == &other && !other.isMinimized());
    EXPECT_EQ(gEvents, std::vector<std::string>{});

    // With no window to bring back, the main window is activated as ever.
    other.Unload();
    Forms::FlushDeleted();
    gEvents.clear();
    main.activateWindow();
    EXPECT_SOON(QApplication::activeWindow() == &main);
    EXPECT_EQ(gEvents, std::vector<std::string>{"sample activate"});
}

TEST_F(FormTest, UnloadAllUnloadsEveryFormButTheOneThatAsks)
{
    frmSample &main = Forms::Show<frmSample>();
    Forms::Show<frmOther>();
    gEvents.clear();
    Forms::UnloadAll(&main);
    EXPECT_EQ((std::vector<std::string>{"other unload"}), gEvents);
    EXPECT_TRUE(Forms::IsLoaded<frmSample>());
    EXPECT_FALSE(Forms::IsLoaded<frmOther>());
}

} // namespace
