// Enter typed on a question window's answer button moves the focus on as Tab does and presses nothing.
#include "platform/enter_as_tab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

TEST(EnterActsAsTab, EnterMovesOnAlongTheFocusChainAndPressesNothing)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QPushButton(QStringLiteral("&Male?"), &window);
    auto *second = new QPushButton(QStringLiteral("&Female?"), &window);
    auto *holder = new QPushButton(&window);
    for (QPushButton *b : {first, second, holder})
        layout->addWidget(b);
    EnterActsAsTab({first, second});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy firstClicks(first, &QPushButton::clicked);
    QSignalSpy secondClicks(second, &QPushButton::clicked);

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), holder) << "the keypad Enter too";
    EXPECT_EQ(firstClicks.count(), 0);
    EXPECT_EQ(secondClicks.count(), 0);

    // The other keys are the button's own.
    QTest::keyClick(second, Qt::Key_Space);
    EXPECT_EQ(secondClicks.count(), 1);
}
