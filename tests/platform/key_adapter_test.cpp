// The key event adapter: order of KeyDown / KeyPress / editing / KeyUp, which control gets each, the
// swallowed and replaced characters, held keys, modifier keys and chords, Tab, and Enter on buttons.
#include "platform/key_adapter.h"

#include "platform/form.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A box without key events, then three cells in a column. Down and Enter move the focus to the next cell
// at key-down; a typed "x" is swallowed; a typed "a" becomes "b"; Backspace is swallowed in cell 3. The
// cells are text boxes, or the cells of an entry grid.
class Column : public QWidget {
public:
    explicit Column(bool entryCells = false)
    {
        plain = new QLineEdit(this);
        plain->setGeometry(100, 10, 80, 24);
        for (int i = 0; i < 3; ++i) {
            cells[i] = new QLineEdit(this);
            cells[i]->setGeometry(10, 10 + 30 * i, 80, 24);
            KeyHandlers handlers{[this, i](int k, int s) { Down(i, k, s); }, [this, i](int &c) { Press(i, c); },
                                 [this, i](int k, int s) { Up(i, k, s); }};
            if (entryCells)
                AttachEntryCellKeyEvents(cells[i], handlers);
            else
                AttachKeyEvents(cells[i], handlers);
        }
        resize(200, 110);
    }
    void Down(int i, int k, int s)
    {
        log.push_back("down " + std::to_string(i + 1) + " " + std::to_string(k) + " " + std::to_string(s));
        if ((k == virtual_keys::kDown || k == virtual_keys::kEnter || k == moveOnKey) && i < 2)
            cells[i + 1]->setFocus();
    }
    void Press(int i, int &c)
    {
        log.push_back("press " + std::to_string(i + 1) + " " + std::to_string(c));
        if (c == 'x' || (c == virtual_keys::kBack && i == 2))
            c = 0;
        else if (c == 'a')
            c = 'b';
    }
    void Up(int i, int k, int s)
    {
        log.push_back("up " + std::to_string(i + 1) + " " + std::to_string(k) + " " + std::to_string(s));
    }

    QLineEdit *plain = nullptr;
    QLineEdit *cells[3] = {};
    std::vector<std::string> log;
    int moveOnKey = -1;
};

using Log = std::vector<std::string>;

class KeyAdapterTest : public ::testing::Test {
protected:
    explicit KeyAdapterTest(bool entryCells = false) : column(entryCells) {}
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
    static void Stroke(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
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
    column.moveOnKey = virtual_keys::kDigit0 + 7;
    Stroke(Qt::Key_7);
    Stroke(Qt::Key_Return);
    EXPECT_EQ((Log{"down 1 55 0", "press 1 55", "up 2 55 0", "down 2 13 0", "press 2 13", "up 3 13 0"}), column.log);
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
        {0, QStringLiteral("4"), Qt::Key_X, QStringLiteral("4")},           // swallowed
        {0, QStringLiteral("4"), Qt::Key_A, QStringLiteral("4b")},          // replaced
        {0, QStringLiteral("45"), Qt::Key_Backspace, QStringLiteral("4")},  // Backspace is a character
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
    Stroke(Qt::Key_Home);
    Stroke(Qt::Key_F1);
    EXPECT_EQ((Log{"down 1 46 0", "up 1 46 0", "down 1 36 0", "up 1 36 0", "down 1 112 0", "up 1 112 0"}), column.log);
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("85")); // Delete still deletes
}

TEST_F(KeyAdapterTest, ModifierAndLockKeysAloneRaiseNothing)
{
    column.cells[0]->setText(QStringLiteral("385"));
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta, Qt::Key_Super_L,
                        Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock}) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
    }
    EXPECT_TRUE(column.log.empty());
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("385"));
    // A key typed with Shift held still gives its three events, with the shift state.
    QTest::keyPress(column.cells[0], 'A', Qt::ShiftModifier);
    QTest::keyRelease(column.cells[0], 'A', Qt::ShiftModifier);
    EXPECT_EQ((Log{"down 1 65 1", "press 1 65", "up 1 65 1"}), column.log);
}

TEST_F(KeyAdapterTest, TextBoxTakesCtrlChordsButNoAltChord)
{
    QApplication::clipboard()->setText(QStringLiteral("12"));
    column.cells[0]->setText(QStringLiteral("4"));
    Stroke(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ((Log{"down 1 86 2", "press 1 22", "up 1 86 2"}), column.log);
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("412")) << "a text box pastes";
    column.log.clear();
    Stroke(Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(column.log.empty());
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("412")) << "Alt+B types no b";
}

class EntryCellTest : public KeyAdapterTest {
protected:
    EntryCellTest() : KeyAdapterTest(true) {}
};

TEST_F(EntryCellTest, ChordsWithCtrlOrAltNeverChangeTheCell)
{
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QLineEdit *cell = column.cells[0];
    cell->setText(QStringLiteral("385"));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> chords[] = {
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ControlModifier},
        {Qt::Key_K, Qt::ControlModifier},
        {Qt::Key_4, Qt::AltModifier},
        {Qt::Key_S, Qt::AltModifier},
        {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_Down, Qt::AltModifier},
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_5, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_Insert, Qt::ShiftModifier | Qt::ControlModifier},
    };
    for (const auto &[key, mods] : chords) {
        cell->setFocus();
        cell->setCursorPosition(1);
        Stroke(key, mods);
        EXPECT_EQ(cell->text(), QStringLiteral("385")) << key;
        EXPECT_EQ(QApplication::focusWidget(), cell) << key;
    }
    EXPECT_TRUE(column.log.empty());

    // What changes no text still works: select all, then copy.
    Stroke(Qt::Key_A, Qt::ControlModifier);
    Stroke(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("385"));
    EXPECT_TRUE(column.log.empty());
    // Plain keys reach the cell's handlers as before.
    Stroke(Qt::Key_7);
    EXPECT_EQ((Log{"down 1 55 0", "press 1 55", "up 1 55 0"}), column.log);
    EXPECT_EQ(cell->text(), QStringLiteral("7"));
}

TEST_F(EntryCellTest, NoPastePathPutsTextIntoACell)
{
    QApplication::clipboard()->setText(QStringLiteral("99"));
    if (QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(QStringLiteral("77"), QClipboard::Selection);
    QLineEdit *cell = column.cells[0];
    cell->setText(QStringLiteral("385"));
    auto unchanged = [cell](const char *path) { EXPECT_EQ(cell->text(), QStringLiteral("385")) << path; };

    // Shift+Insert and the Paste key reach the handlers as keys, but paste nothing; Shift+Delete cuts nothing.
    cell->setCursorPosition(1);
    Stroke(Qt::Key_Insert, Qt::ShiftModifier);
    unchanged("Shift+Insert");
    EXPECT_EQ((Log{"down 1 45 1", "up 1 45 1"}), column.log);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent pasteKey(type, Qt::Key_Paste, Qt::NoModifier);
        QApplication::sendEvent(cell, &pasteKey);
    }
    unchanged("Paste key");
    cell->selectAll();
    Stroke(Qt::Key_Delete, Qt::ShiftModifier);
    unchanged("Shift+Delete");

    // The middle button pastes the selection into a text box: not into a cell. The box itself never sees
    // the button (a filter installed before the adapter's runs after it).
    QTest::mouseClick(cell, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    unchanged("middle button");
    struct MiddleButtonSpy : QObject {
        int seen = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::MiddleButton)
                ++seen;
            return false;
        }
    } spy;
    QLineEdit probe;
    probe.installEventFilter(&spy);
    AttachEntryCellKeyEvents(&probe, {});
    QTest::mouseClick(&probe, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(&probe, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(spy.seen, 0);

    // No context menu.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell, &menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    // No drop.
    EXPECT_FALSE(cell->acceptDrops());
    QMimeData dragged;
    dragged.setText(QStringLiteral("99"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
    unchanged("drop");

    // No input method's text.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("99"));
    QApplication::sendEvent(cell, &composed);
    unchanged("input method");

    // A text box without the entry rules does paste: the keys above are the paste keys.
    column.plain->setFocus();
    Stroke(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(column.plain->text(), QStringLiteral("99"));
}

TEST_F(KeyAdapterTest, AReleaseFindsItsPressByThePhysicalKey)
{
    // Shift let go before the key: "!" goes down with Shift, "1" comes up without it, from the same key.
    constexpr quint32 kScanCodeOf1 = 10;
    auto send = [](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, const QString &text) {
        QKeyEvent event(type, key, mods, kScanCodeOf1, 0, 0, text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    send(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"));
    send(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_EQ((Log{"down 1 0 1", "press 1 33", "up 1 49 0"}), column.log);

    // The next key's release is its own, never one left over.
    column.log.clear();
    Stroke(Qt::Key_2);
    EXPECT_EQ((Log{"down 1 50 0", "press 1 50", "up 1 50 0"}), column.log);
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
    EXPECT_EQ((Log{"down 1 52 0", "press 1 52", "down 1 52 0", "press 1 52", "down 1 52 0", "press 1 52", "up 1 52 0"}),
              column.log);
    EXPECT_EQ(column.cells[0]->text(), QStringLiteral("444"));
}

TEST_F(KeyAdapterTest, TabIsLeftToTheFocusChainAndItsReleaseGoesToTheControlItReached)
{
    Stroke(Qt::Key_Tab);
    EXPECT_EQ((Log{"up 2 9 0"}), column.log);
    EXPECT_TRUE(column.cells[1]->hasFocus());
    EXPECT_TRUE(column.cells[0]->text().isEmpty());

    // From a box without key events into the first cell, and back with Shift+Tab.
    column.log.clear();
    column.plain->setFocus();
    Stroke(Qt::Key_Tab);
    ASSERT_TRUE(column.cells[0]->hasFocus());
    Stroke(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(column.plain->hasFocus());
    EXPECT_EQ((Log{"up 1 9 0"}), column.log);
    column.cells[2]->setFocus();
    Stroke(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ((Log{"up 1 9 0", "up 2 9 1"}), column.log);

    // A held Tab moves on at each repeat and gives one key-up, at the control focused at its release.
    column.log.clear();
    column.cells[0]->setFocus();
    auto send = [](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), repeat);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
    EXPECT_TRUE(column.cells[2]->hasFocus());
    EXPECT_EQ((Log{"up 3 9 0"}), column.log);
}

// Buttons with nothing of their own on Enter, one whose key-press turns Enter into Tab (as an answer button
// that must not be answered by Enter does), and an auto-default one that presses itself.
class frmButtons : public Form {
public:
    frmButtons()
    {
        plain = new QPushButton(QStringLiteral("&Plain"), this);
        own = new QPushButton(QStringLiteral("&Own"), this);
        own->move(0, 40);
        AttachKeyEvents(own, {nullptr,
                              [](int &k) {
                                  if (k == 13)
                                      k = 9;
                              },
                              nullptr});
        autoDefault = new QPushButton(QStringLiteral("&Auto"), this);
        autoDefault->setAutoDefault(true);
        autoDefault->move(0, 80);
        for (QPushButton *b : {plain, own, autoDefault})
            connect(b, &QPushButton::clicked, this, [this, b] { ++pressed[b]; });
        resize(200, 130);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (takeEnter && event->key() == Qt::Key_Return) {
            ++windowTook;
            event->accept();
            return;
        }
        Form::keyPressEvent(event);
    }
    QPushButton *plain, *own, *autoDefault;
    std::map<QPushButton *, int> pressed;
    bool takeEnter = false;
    int windowTook = 0;
};

TEST(ButtonEnterKeyTest, EnterOnAFocusedButtonPressesItOnceUnlessSomethingTakesTheKey)
{
    auto *f = new frmButtons;
    f->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->plain->setFocus();
    QTest::keyClick(f->plain, Qt::Key_Return);
    EXPECT_EQ(f->pressed[f->plain], 1);
    QTest::keyClick(f->plain, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f->pressed[f->plain], 2);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(f->plain, &held);
    EXPECT_EQ(f->pressed[f->plain], 2) << "a held Enter presses once";
    QTest::keyClick(f->plain, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(f->plain, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(f->pressed[f->plain], 2) << "a chord is no press";

    f->autoDefault->setFocus();
    QTest::keyClick(f->autoDefault, Qt::Key_Return);
    EXPECT_EQ(f->pressed[f->autoDefault], 1) << "a button that presses itself is not pressed twice";

    f->own->setFocus();
    QTest::keyClick(f->own, Qt::Key_Return);
    EXPECT_EQ(f->pressed[f->own], 0) << "its key-press made the Enter a Tab";

    f->takeEnter = true;
    f->plain->setFocus();
    QTest::keyClick(f->plain, Qt::Key_Return);
    EXPECT_EQ(f->windowTook, 1);
    EXPECT_EQ(f->pressed[f->plain], 2) << "the window took the key first";
    f->Unload();
    Forms::FlushDeleted();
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
        {Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), 86, 22}, // Ctrl with a letter: its control character
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), 67, 3},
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
