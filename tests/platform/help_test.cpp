// Help: topics by context number, the help window, F1 in forms and menus.
#include "platform/help.h"
#include "platform/key_adapter.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class frmHelpSample : public Form {
public:
    frmHelpSample()
    {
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
        Forms::UnloadAll();
        Forms::FlushDeleted();
    }
    static QString Shown()
    {
        frmHelp *help = Forms::IfLoaded<frmHelp>();
        return help ? help->txtTopic->toPlainText() : QString();
    }
};

TEST_F(HelpTest, EveryContextTheWindowsUseHasATopic)
{
    const int contexts[] = {405, 410, 415, 420, 422, 425, 430, 435, 440, 442, 445, 448, 450, 455,
                            457, 458, 459, 460, 505, 515, 517, 525, 530, 599, 989, 999, 1000};
    for (int context : contexts) {
        const HelpTopic *topic = FindHelpTopic(context);
        ASSERT_NE(topic, nullptr) << context;
        EXPECT_FALSE(topic->title.isEmpty());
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

    emit help->txtTopic->anchorClicked(QUrl(QStringLiteral("help:448")));
    EXPECT_EQ(help->ShownContext(), 448);
    emit help->txtTopic->anchorClicked(QUrl(QStringLiteral("help:contents")));
    EXPECT_EQ(help->ShownContext(), 0);
    EXPECT_EQ(Forms::IfLoaded<frmHelp>(), help); // one help window, reused

    RegisterHelpTopic(7001, QStringLiteral("A window of our own"), QStringLiteral("<p>Registered later.</p>"));
    ShowHelp(7001);
    EXPECT_TRUE(Shown().contains(QStringLiteral("Registered later.")));
}

TEST_F(HelpTest, F1OpensTheTopicOfTheFocusedControlOrOfTheForm)
{
    frmHelpSample &form = Forms::Show<frmHelpSample>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Case {
        QLineEdit *control;
        int context;
    };
    const Case cases[] = {{form.txtPlain, 430}, {form.txtOwn, 445}, {form.txtCell, 430}};
    for (const Case &c : cases) {
        form.activateWindow();
        c.control->setFocus();
        QTest::keyClick(c.control, Qt::Key_F1);
        ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
        EXPECT_EQ(Forms::IfLoaded<frmHelp>()->ShownContext(), c.context);
    }
    // A cell with key events sees the F1 key-down before the help opens.
    EXPECT_EQ(form.keyDowns, std::vector<int>{VK::F1});
}

TEST_F(HelpTest, F1InAMenuShowsTheHighlightedItemsTopic)
{
    QMenu menu;
    QAction *course = menu.addAction(QStringLiteral("&Course"));
    SetHelpContext(course, 415);
    QAction *plain = menu.addAction(QStringLiteral("Ra&nge"));
    InstallMenuHelpKey();
    menu.popup(QPoint(0, 0));
    menu.setActiveAction(course);
    QTest::keyClick(&menu, Qt::Key_F1);
    ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
    EXPECT_EQ(Forms::IfLoaded<frmHelp>()->ShownContext(), 415);
    EXPECT_FALSE(menu.isVisible());

    SetHelpContext(menu.menuAction(), 405);
    menu.popup(QPoint(0, 0));
    menu.setActiveAction(plain);
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_EQ(Forms::IfLoaded<frmHelp>()->ShownContext(), 405);
}

} // namespace
