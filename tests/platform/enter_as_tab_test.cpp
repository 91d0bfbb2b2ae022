// Enter typed on a question window's answer button moves the focus on as Tab does and presses nothing.
#include "platform/enter_as_tab.h"
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Two answer buttons and the button that holds the focus, in that focus order.
class frmQuestion : public Form {
public:
    frmQuestion()
    {
        first = new QPushButton(QStringLiteral("&Male?"), this);
        second = new QPushButton(QStringLiteral("&Female?"), this);
        second->move(0, 40);
        holder = new QPushButton(this);
        holder->move(0, 80);
        EnterActsAsTab({first, second});
        resize(200, 130);
    }
    QPushButton *first, *second, *holder;
};

} // namespace

TEST(EnterActsAsTab, EnterMovesOnAlongTheFocusChainAndPressesNothing)
{
    auto *window = new frmQuestion;
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QSignalSpy firstClicks(window->first, &QPushButton::clicked);
    QSignalSpy secondClicks(window->second, &QPushButton::clicked);

    window->first->setFocus();
    QTest::keyClick(window->first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->second);
    QTest::keyClick(window->second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->holder) << "the keypad Enter too";
    EXPECT_EQ(firstClicks.count(), 0);
    EXPECT_EQ(secondClicks.count(), 0);

    // The other keys are the button's own.
    QTest::keyClick(window->second, Qt::Key_Space);
    EXPECT_EQ(secondClicks.count(), 1);
    window->Unload();
    Forms::FlushDeleted();
}
