// The key event adapter: order of KeyDown / KeyPress / editing / KeyUp, which control gets each, the
// swallowed and replaced characters, and held keys.
#include "platform/key_adapter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three cells in a column. Down and Enter move the focus to the next cell at key-down; a typed "x" is
// swallowed; a typed "a" becomes "b"; Backspace is swallowed in cell 3.
class Column : public QWidget {
public:
    Column()
    {
        for (int i = 0; i < 3; ++i) {
            cells[i] = new QLineEdit(this);
            cells[i]->setGeometry(10, 10 + 30 * i, 80, 24);
            AttachKeyEvents(cells[i], {[this, i](int k, int s) { Down(i, k, s); },
                                       [this, i](int &c) { Press(i, c); },
                                       [this, i](int k, int s) { Up(i, k, s); }});
        }
        resize(120, 110);
    }
    void Down(int i, int k, int s)
    {
        log.push_back("down " + std::to_string(i + 1) + " " + std::to_string(k) + " " + std::to_string(s));
        if ((k == VK::Down || k == VK::Return || k == moveOnKey) && i < 2)
            cells[i + 1]->setFocus();
    }
    void Press(int i, int &c)
    {
        log.push_back("press " + std::to_string(i + 1) + " " + std::to_string(c));
        if (c == 'x' || (c == VK::Back && i == 2))
            c = 0;
        else if (c == 'a')
            c = 'b';
    }
    void Up(int i, int k, int s)
    {
        log.push_back("up " + std::to_string(i + 1) + " " + std::to_string(k) + " " + std::to_string(s));
    }

    QLineEdit *cells[3] = {};
    std::vector<std::string> log;
    int moveOnKey = -1;
};

using Log = std::vector<std::string>;

class KeyAdapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        column.show();
        column.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&column));
        column.cells[0]->setFocus();
        column.log.clear();
    }
    // A key stroke as the window system delivers it: press and release both go to the control that
    // has the focus at that moment.
    void Stroke(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyPress(QApplication::focusWidget(), key, mods);
        QTest::keyRelease(QApplication::focusWidget(), key, mods);
    }
    Column column;
};

TEST_F(KeyAdapterTest, DigitGivesDownPressEditUpInOneCell)
{
    Stroke(Qt::Key_4);
    EXPECT_EQ((Log{"down 1 52 0", "press 1 52", "up 1 52 0"}), column.log);
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("4"));
}

TEST_F(KeyAdapterTest, KeyDownThatMovesTheFocusKeepsThePressButTheReleaseFollowsTheFocus)
{
    column.moveOnKey = VK::Digit0 + 7;
    Stroke(Qt::Key_7);
    Stroke(Qt::Key_Return);
    EXPECT_EQ((Log{"down 1 55 0", "press 1 55", "up 2 55 0", "down 2 13 0", "press 2 13", "up 3 13 0"}),
              column.log);
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("7")); // the character went into the first cell
    EXPECT_TRUE(column.cells[1]->text().isEmpty());
    EXPECT_TRUE(column.cells[2]->hasFocus());
}

TEST_F(KeyAdapterTest, ReleaseSentToTheOldControlStillReachesTheFocusedOne)
{
    // What QTest::keyClick does: press and release both sent to the control named.
    QTest::keyClick(column.cells[0], Qt::Key_Down);
    EXPECT_EQ((Log{"down 1 40 0", "up 2 40 0"}), column.log);
}

TEST_F(KeyAdapterTest, PressHandlerSwallowsOrReplacesTheCharacter)
{
    struct Case {
        int cell;
        QString before;
        Qt::Key key;
        QString after;
    };
    const Case cases[] = {
        {0, QStringLiteral("4"), Qt::Key_X, QStringLiteral("4")},        // swallowed
        {0, QStringLiteral("4"), Qt::Key_A, QStringLiteral("4b")},       // replaced
        {0, QStringLiteral("45"), Qt::Key_Backspace, QStringLiteral("4")}, // Backspace is a character
        {2, QStringLiteral("45"), Qt::Key_Backspace, QStringLiteral("45")}, // ... that can be swallowed
    };
    for (const Case &c : cases) {
        column.cells[c.cell]->setText(c.before);
        column.cells[c.cell]->setFocus();
        Stroke(c.key);
        EXPECT_EQ(column.cells[c.cell]->text(), c.after) << c.before.toStdString() << " key " << c.key;
    }
}

TEST_F(KeyAdapterTest, KeysWithoutCharacterGiveNoKeyPress)
{
    column.cells[0]->setText(QStringLiteral("385"));
    column.cells[0]->setCursorPosition(0);
    Stroke(Qt::Key_Delete);
    Stroke(Qt::Key_Shift);
    Stroke(Qt::Key_Home);
    Stroke(Qt::Key_F1);
    EXPECT_EQ((Log{"down 1 46 0", "up 1 46 0", "down 1 16 1", "up 1 16 0", "down 1 36 0", "up 1 36 0",
                   "down 1 112 0", "up 1 112 0"}),
              column.log);
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("85")); // Delete still deletes
}

TEST_F(KeyAdapterTest, HeldKeyRepeatsDownAndPressAndGivesOneKeyUp)
{
    QWidget *cell = column.cells[0];
    auto send = [cell](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"), repeat);
        QApplication::sendEvent(cell, &event);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ((Log{"down 1 52 0", "press 1 52", "down 1 52 0", "press 1 52", "down 1 52 0", "press 1 52",
                   "up 1 52 0"}),
              column.log);
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("444"));
}

TEST_F(KeyAdapterTest, TabIsLeftToTheFocusChain)
{
    Stroke(Qt::Key_Tab);
    EXPECT_TRUE(column.log.empty());
    EXPECT_TRUE(column.cells[1]->hasFocus());
}

TEST(VirtualKeyTest, QtKeysMapToVirtualKeyCodesAndCharacters)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;
        int keyCode;
        int ascii;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13, 13},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 8, 8},
        {Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)), 46, 0},
        {Qt::Key_Left, Qt::NoModifier, QString(), 37, 0},
        {Qt::Key_Down, Qt::NoModifier, QString(), 40, 0},
        {Qt::Key_PageUp, Qt::NoModifier, QString(), 33, 0},
        {Qt::Key_Home, Qt::NoModifier, QString(), 36, 0},
        {Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), 53, 53},
        {Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), 101, 53},
        {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), 65, 65},
        {Qt::Key_Period, Qt::NoModifier, QStringLiteral("."), 190, 46},
        {Qt::Key_F1, Qt::NoModifier, QString(), 112, 0},
        {Qt::Key_Shift, Qt::ShiftModifier, QString(), 16, 0},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27, 27},
    };
    for (const Case &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(VirtualKeyOf(event), c.keyCode) << c.key;
        EXPECT_EQ(KeyAsciiOf(event), c.ascii) << c.key;
    }
    const QKeyEvent ctrlShift(QEvent::KeyPress, Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(ShiftStateOf(ctrlShift), ShiftState::Shift | ShiftState::Ctrl);
}

} // namespace
