// Help: topics by context number, the help window, F1 in forms and menus.
#include "platform/help.h"
#include "platform/key_adapter.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Drives the help system from its entry points (direct calls, links in a topic, the window's
// buttons and search box, F1 in a form or a menu) and reads the outcome back from ShownContext()
// or the displayed text. The sample form supplies three text boxes that differ in help context and
// key handling. All tests reach the help window through Forms, which is shared state, so the
// fixture unloads every form after each test.
class frmHelpSample : public Form {
public:
    frmHelpSample()
    {
        // The number F1 falls back to for a box without its own: txtPlain and txtCell lead to 430,
        // txtOwn to 445.
        HelpContextID = 430;
        txtPlain = new QLineEdit(this);
        txtOwn = new QLineEdit(this);
        txtOwn->move(0, 30);
        SetHelpContext(txtOwn, 445);
        txtCell = new QLineEdit(this);
        txtCell->move(0, 60);
        AttachKeyEvents(txtCell, {[this](int k, int) { keyDowns.push_back(k); }, {}, {}});
    }
    QLineEdit *txtPlain;
    QLineEdit *txtOwn;
    QLineEdit *txtCell;
    std::vector<int> keyDowns;
};

class HelpTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A help window left loaded would bring its history into the next test, and the back and
        // forward test needs Back disabled after its first topic.
        Forms::UnloadAll();
        Forms::FlushDeleted();
    }
    static QString Shown()
    {
        frmHelp *help = Forms::IfLoaded<frmHelp>();
        // With no help window loaded this gives an empty string, so a text check fails instead of
        // dereferencing null.
        return help ? help->txtTopic->toPlainText() : QString();
    }
};

TEST_F(HelpTest, EveryContextTheWindowsUseHasATopic)
{
    // Kept by hand: a context number given to a new window is checked only once it is added here.
    const int contexts[] = {405, 410, 415, 420, 422, 425, 430, 435, 440, 442, 445, 448, 450, 455,
                            457, 458, 459, 460, 505, 515, 517, 525, 530, 599, 989, 999, 1000};
    for (int context : contexts) {
        const HelpTopic *topic = FindHelpTopic(context);
        ASSERT_NE(topic, nullptr) << context;
        EXPECT_FALSE(topic->title.isEmpty());
        // The page is HTML, so the title is escaped before the search; an "&" in it stands there
        // as "&amp;".
        EXPECT_TRUE(HelpPageHtml(context).contains(topic->title.toHtmlEscaped()));
    }
}

TEST_F(HelpTest, ShowsTheTopicOfAContextAndTheContentsForAnUnknownOne)
{
    ShowHelp(410);
    frmHelp *help = Forms::IfLoaded<frmHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->ShownContext(), 410);
    EXPECT_TRUE(Shown().contains(QStringLiteral("Adding a round")));

    ShowHelp(12345); // no such topic: the contents, listing every topic
    EXPECT_EQ(help->ShownContext(), 0);
    for (const HelpTopic &topic : AllHelpTopics())
        EXPECT_TRUE(Shown().contains(topic.title)) << topic.context;

    // Emitting the signal follows the path of a clicked link without having to find the link's
    // position in the text.
    emit help->txtTopic->anchorClicked(QUrl(QStringLiteral("help:448")));
    EXPECT_EQ(help->ShownContext(), 448);
    emit help->txtTopic->anchorClicked(QUrl(QStringLiteral("help:contents")));
    EXPECT_EQ(help->ShownContext(), 0);
    EXPECT_EQ(Forms::IfLoaded<frmHelp>(), help); // one help window, reused

    // Registered while the window is already open, so the topic has to be found when it is asked
    // for.
    RegisterHelpTopic(7001, QStringLiteral("A window of our own"), QStringLiteral("<p>Registered later.</p>"));
    ShowHelp(7001);
    EXPECT_TRUE(Shown().contains(QStringLiteral("Registered later.")));
}

TEST_F(HelpTest, BackAndForwardRetraceTheTopicsShown)
{
    ShowHelp(405);
    frmHelp &help = Forms::Get<frmHelp>();
    EXPECT_FALSE(help.cmdBack->isEnabled());
    EXPECT_FALSE(help.cmdForward->isEnabled());
    ShowHelp(505);
    ShowHelp(505); // the same topic again is no new step
    emit help.txtTopic->anchorClicked(QUrl(QStringLiteral("help:410")));
    EXPECT_EQ(help.ShownContext(), 410);

    // The history is now 405, 505, 410, with 410 shown. Each row holds the button to press, the
    // topic expected and the state of both buttons afterwards. The rows build on one another and
    // must end on 505 for the check below. Had the repeated 505 been recorded, the second Back
    // would show 505 again, not 405.
    const struct {
        QPushButton *button;
        int context;
        bool back, forward;
    } steps[] = {
        {help.cmdBack, 505, true, true},     {help.cmdBack, 405, false, true}, {help.cmdForward, 505, true, true},
        {help.cmdForward, 410, true, false}, {help.cmdBack, 505, true, true},
    };
    for (const auto &step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(help.ShownContext(), step.context);
        EXPECT_TRUE(Shown().contains(FindHelpTopic(step.context)->title));
        EXPECT_EQ(help.cmdBack->isEnabled(), step.back) << step.context;
        EXPECT_EQ(help.cmdForward->isEnabled(), step.forward) << step.context;
    }
    // A topic opened from there drops the way forward (F1 in a window does the same).
    ShowHelp(599);
    EXPECT_FALSE(help.cmdForward->isEnabled());
    // 599 took the place of 410, leaving 405, 505, 599, so one step back is 505.
    QTest::mouseClick(help.cmdBack, Qt::LeftButton);
    EXPECT_EQ(help.ShownContext(), 505);
}

TEST_F(HelpTest, TheIndexListsEveryTopicAndItsBoxFindsThemByTheirWords)
{
    ShowHelpIndex();
    frmHelp &help = Forms::Get<frmHelp>();
    // A widget has the keyboard focus only in the active window, so the focus check has to wait
    // for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    EXPECT_TRUE(help.IndexShown());
    EXPECT_TRUE(help.txtFind->hasFocus());
    const std::vector<HelpTopic> topics = AllHelpTopics();
    ASSERT_EQ(help.lstTopics->count(), int(topics.size()));
    for (int row = 1; row < help.lstTopics->count(); ++row) // by title
        EXPECT_LE(help.lstTopics->item(row - 1)->text().compare(help.lstTopics->item(row)->text(), Qt::CaseInsensitive),
                  0);

    // Filtering hides rows and removes none, so the visible ones are collected in list order;
    // found[1] below is therefore the second title on screen.
    auto visibleTitles = [&help] {
        QStringList titles;
        for (int row = 0; row < help.lstTopics->count(); ++row)
            if (!help.lstTopics->item(row)->isHidden())
                titles << help.lstTopics->item(row)->text();
        return titles;
    };
    QTest::keyClicks(help.txtFind, QStringLiteral("COURSE"));
    QStringList found = visibleTitles();
    // Two hits are the minimum, because found[1] is read after the Down key.
    ASSERT_GE(found.size(), 2);
    for (const QString &title : found)
        EXPECT_TRUE(title.contains(QStringLiteral("course"), Qt::CaseInsensitive)) << title.toStdString();
    // The loop above rules out wrong hits; the equal count rules out missed ones.
    int expected = 0;
    for (const HelpTopic &topic : topics)
        if (topic.title.contains(QStringLiteral("course"), Qt::CaseInsensitive))
            ++expected;
    EXPECT_EQ(found.size(), expected) << "every topic whose title holds the word";

    // Down marks the second title found, Enter shows its topic; the box keeps the focus.
    QTest::keyClick(help.txtFind, Qt::Key_Down);
    QTest::keyClick(help.txtFind, Qt::Key_Return);
    EXPECT_EQ(FindHelpTopic(help.ShownContext())->title, found[1]);
    EXPECT_TRUE(help.txtFind->hasFocus());

    // Two words narrow further; a word no title holds leaves nothing, and Enter then shows nothing new.
    QTest::keyClicks(help.txtFind, QStringLiteral(" zzz"));
    EXPECT_TRUE(visibleTitles().isEmpty());
    const int before = help.ShownContext();
    QTest::keyClick(help.txtFind, Qt::Key_Return);
    EXPECT_EQ(help.ShownContext(), before);

    // Opened again, the index starts afresh with every title.
    ShowHelpIndex();
    EXPECT_TRUE(help.txtFind->text().isEmpty());
    EXPECT_EQ(visibleTitles().size(), int(topics.size()));
    QTest::mouseClick(help.cmdIndex, Qt::LeftButton);
    EXPECT_FALSE(help.IndexShown());
}

TEST_F(HelpTest, F1OpensTheTopicOfTheFocusedControlOrOfTheForm)
{
    frmHelpSample &form = Forms::Show<frmHelpSample>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Case {
        QLineEdit *control;
        int context;
    };
    // The 445 between the two 430s makes every F1 change the topic, so a window left on the
    // previous one fails.
    const Case cases[] = {{form.txtPlain, 430}, {form.txtOwn, 445}, {form.txtCell, 430}};
    for (const Case &c : cases) {
        // The help window opened in the previous round may have become the active one.
        form.activateWindow();
        c.control->setFocus();
        QTest::keyClick(c.control, Qt::Key_F1);
        ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
        EXPECT_EQ(Forms::IfLoaded<frmHelp>()->ShownContext(), c.context);
    }
    // A cell with key events sees the F1 key-down before the help opens.
    EXPECT_EQ(form.keyDowns, std::vector<int>{virtual_keys::kF1});
}

TEST_F(HelpTest, F1InAMenuShowsTheHighlightedItemsTopic)
{
    QMenu menu;
    QAction *course = menu.addAction(QStringLiteral("&Course"));
    SetHelpContext(course, 415);
    QAction *plain = menu.addAction(QStringLiteral("Ra&nge"));
    InstallMenuHelpKey();
    // popup() returns at once, where exec() would block before the key could be sent.
    menu.popup(QPoint(0, 0));
    menu.setActiveAction(course);
    QTest::keyClick(&menu, Qt::Key_F1);
    ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
    EXPECT_EQ(Forms::IfLoaded<frmHelp>()->ShownContext(), 415);
    EXPECT_FALSE(menu.isVisible());

    // The item "plain" has no context of its own, so F1 on it falls back to the one set on the
    // menu's own action.
    SetHelpContext(menu.menuAction(), 405);
    menu.popup(QPoint(0, 0));
    menu.setActiveAction(plain);
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_EQ(Forms::IfLoaded<frmHelp>()->ShownContext(), 405);
}

} // namespace
