// Length limits of text entries: typed, pasted and set by the program; the characters they hold; what boxes
// held to their key rule take otherwise than typed; and which changes of their text are the user's edits.
#include "platform/text_box.h"

#include "platform/key_adapter.h"
#include "platform/masked_edit.h"
#include "support/case_name.h"
#include "support/user_edit_paths.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MultiLineTextBoxTest, TypingAndPastingStopAtTheLimit)
{
    MultiLineTextBox box;
    box.setMaxLength(10);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("abcd"));
    QTest::keyClick(&box, Qt::Key_Return); // a line break is one character
    QTest::keyClicks(&box, QStringLiteral("efghijk"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("abcd\nefghi"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("abcd\nefghi"));

    // A paste over a selection takes the selection's room; Windows line breaks count once.
    QApplication::clipboard()->setText(QStringLiteral("12\r\n3456789"));
    QTextCursor c = box.textCursor();
    c.setPosition(1);
    c.setPosition(4, QTextCursor::KeepAnchor); // "bcd"
    box.setTextCursor(c);
    box.paste(); // what the context menu's Paste does
    EXPECT_EQ(box.toPlainText(), QStringLiteral("a12\n\nefghi"));
    EXPECT_EQ(box.textCursor().position(), 4);

    // Deleting makes room again, for as much as was deleted.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("a112\nefghi"));
}

TEST(MultiLineTextBoxTest, TextSetByTheProgramIsNotCut)
{
    MultiLineTextBox box;
    box.setMaxLength(5);
    box.show();
    box.setFocus();
    box.setPlainText(QStringLiteral("1234567"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("1234567"));
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_8);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("1234567"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("123456"));
}

TEST(TextLimitTest, FitTextNeverSplitsACharacter)
{
    const QString face = QString::fromUtf8("ab\xF0\x9F\x98\x80"); // two letters and a character of two units
    EXPECT_EQ(FitText(face, 3), QStringLiteral("ab"));
    EXPECT_EQ(FitText(face, 4), face);
    EXPECT_EQ(FitText(face, 0), QString());
    EXPECT_EQ(FitText(face, -1), face);
}

TEST(TextLimitTest, OneLineBoxesAndComboTextsTakeTheirLimitOnPasteToo)
{
    QLineEdit line;
    QComboBox combo;
    combo.setEditable(true);
    SetMaxLength(&line, 4);
    SetMaxLength(&combo, 4);
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    line.paste();
    combo.lineEdit()->paste();
    EXPECT_EQ(line.text(), QStringLiteral("1234"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("1234"));
}

// A drop is not cut to fit as a paste is: a box with a length takes it whole or refuses it, so that text moved
// with the mouse never loses what the box would cut (a move into a box of four used to take four characters
// and take all of them from the source). The drop is measured beside the box's text.
TEST(TextLimitTest, ADropGoesInWholeOrStaysWithItsSource)
{
    using namespace user_edits;
    MultiLineTextBox source, multi;
    QLineEdit line;
    QComboBox combo;
    combo.setEditable(true);
    SetMaxLength(&line, 4);
    SetMaxLength(&combo, 4);
    SetMaxLength(&multi, 4);
    for (QWidget *box : {static_cast<QWidget *>(&source), static_cast<QWidget *>(&line), static_cast<QWidget *>(&combo),
                         static_cast<QWidget *>(&multi)}) {
        HoldToStorableText(box);
        WatchUserEdits(box, [] { gDataChanged = 1; });
        box->show();
    }
    // A drop on a combo box goes to its text part.
    ExpectMovedWholeOrNotAtAll(&source, {{"one-line box, filled", &line, QStringLiteral("1234"), true},
                                         {"one-line box, too long", &line, QStringLiteral("12345"), false},
                                         {"combo text, filled", combo.lineEdit(), QStringLiteral("1234"), true},
                                         {"combo text, too long", combo.lineEdit(), QStringLiteral("12345"), false},
                                         {"multi-line box, filled", &multi, QStringLiteral("12\n3"), true},
                                         {"multi-line box, too long", &multi, QStringLiteral("12\n34"), false}});

    // Beside the text the box holds (a selection is not replaced by a drop): the room that is left.
    line.setText(QStringLiteral("9"));
    line.selectAll();
    EXPECT_FALSE(DropText(&line, QStringLiteral("1234")));
    EXPECT_TRUE(DropText(&line, QStringLiteral("123")));
    EXPECT_EQ(line.text(), QStringLiteral("1239"));
    multi.setPlainText(QStringLiteral("9"));
    multi.selectAll();
    EXPECT_FALSE(DropText(&multi, QStringLiteral("1234")));
    EXPECT_TRUE(DropText(&multi, QStringLiteral("123")));
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("1239"));
    // A one-line box cuts a text before it leaves out its line breaks: they count. A multi-line box counts
    // a line break of any system once.
    line.clear();
    EXPECT_FALSE(DropText(&line, QStringLiteral("12\n34")));
    EXPECT_EQ(line.text(), QString());
    multi.clear();
    EXPECT_TRUE(DropText(&multi, QStringLiteral("12\r\n3")));
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("12\n3"));
    gDataChanged = 0;
}

TEST(StorableTextTest, OnlyWhatARecordFieldStoresIsKept)
{
    const struct {
        const char *what;
        const char *text;
        const char *oneLine;
        const char *multiLine;
    } cases[] = {
        {"plain Western text", "Caf\u00e9 \u00a3 \u20ac \u2122 \u0178", "Caf\u00e9 \u00a3 \u20ac \u2122 \u0178",
         "Caf\u00e9 \u00a3 \u20ac \u2122 \u0178"},
        {"a NUL and other control characters",
         "ab\x01"
         "c\td\x7f"
         "e\u0081",
         "abcde", "abcde"},
        {"line breaks of every system",
         "a\r\nb\rc\nd\u2028"
         "e\u2029"
         "f",
         "abcdef", "a\nb\nc\nd\ne\nf"},
        {"characters outside the code page", "\xF0\x9F\x98\x80 \u03a9 \u4e2d e\u0301", "   e", "   e"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(StorableText(text, LineBreaks::Refused), QString::fromUtf8(c.oneLine)) << c.what;
        EXPECT_EQ(StorableText(text, LineBreaks::Kept), QString::fromUtf8(c.multiLine)) << c.what;
    }
    // A NUL counts as a character of a text.
    EXPECT_EQ(StorableText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), LineBreaks::Kept),
              QStringLiteral("abcd"));
}

TEST(StorableTextTest, BoxesRefuseTypedCharactersAndLeaveThemOutOfAPaste)
{
    QLineEdit line;
    QComboBox combo;
    combo.setEditable(true);
    MultiLineTextBox multi;
    HoldToStorableText(&line);
    HoldToStorableText(&combo);
    HoldToStorableText(&multi);
    const QString pasted = QStringLiteral("1\u03a9") + QChar(0) + QStringLiteral("2\r\n3\U0001F600");

    for (QWidget *box : {static_cast<QWidget *>(&line), static_cast<QWidget *>(&multi)}) {
        box->show();
        box->activateWindow();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("a"));
        // What a Greek keyboard and an emoji picker type.
        for (const QString &typed :
             {QStringLiteral("\u03a9"), QStringLiteral("\U0001F600"), QStringLiteral("\u00e9")}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(box, &release);
        }
        QTest::keyClicks(box, QStringLiteral("b"));
    }
    EXPECT_EQ(line.text(), QStringLiteral("a\u00e9b"));
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("a\u00e9b"));

    // Pasted by keys, by the context menu's Paste, dropped: the refused characters are left out.
    QApplication::clipboard()->setText(pasted);
    line.clear();
    QTest::keyClick(&line, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(line.text(), QStringLiteral("123"));
    EXPECT_EQ(line.cursorPosition(), 3);
    combo.lineEdit()->paste();
    EXPECT_EQ(combo.currentText(), QStringLiteral("123"));
    multi.clear();
    multi.paste();
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("12\n3"));
    QMimeData dropped;
    dropped.setText(pasted);
    multi.clear();
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(multi.viewport(), &enter);
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(multi.viewport(), &move);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(multi.viewport(), &drop);
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("12\n3"));

    // An input method's text too.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u4e2dx"));
    line.clear();
    QApplication::sendEvent(&line, &composed);
    multi.clear();
    QApplication::sendEvent(&multi, &composed);
    EXPECT_EQ(line.text(), QStringLiteral("x"));
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("x"));

    // Line breaks typed into a multi-line box stay.
    multi.clear();
    multi.setFocus();
    QTest::keyClicks(&multi, QStringLiteral("a"));
    QTest::keyClick(&multi, Qt::Key_Return);
    QTest::keyClicks(&multi, QStringLiteral("b"));
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("a\nb"));
}

// Every way a user changes the text of a box is an edit: a key typed (also one its rules swallow), a paste by
// any key or menu, the middle button, a drop, an input method's text, undo; the program's own writes are none.
TEST(UserEditsTest, EveryChangeTheUserMakesIsAnEditAndNoneTheProgramMakes)
{
    using namespace user_edits;
    QLineEdit line;
    MaskedEdit masked;
    masked.setMask(QStringLiteral("(###)###-#### Ext.#####"));
    MultiLineTextBox multi;
    QComboBox combo;
    combo.setEditable(true);
    const struct {
        const char *what;
        QWidget *box;
        QWidget *focus; // where the keys go
        const char *pasted;
    } boxes[] = {{"one-line box", &line, &line, "pasted"},
                 {"masked box", &masked, &masked, "9"},
                 {"multi-line box", &multi, &multi, "pasted\nover two lines"},
                 {"combo text", &combo, combo.lineEdit(), "pasted"}};
    // What the program writes into each box, as when it shows a record or clears its window.
    const auto programWrites = [&](QWidget *box, const QString &text) {
        if (auto *m = qobject_cast<MaskedEdit *>(box)) {
            m->removeMask();
            m->SetText(text);
            m->setMask(QStringLiteral("(###)###-#### Ext.#####"));
            m->SetText(QStringLiteral("(555)123-4567 Ext.     "));
        } else if (auto *l = qobject_cast<QLineEdit *>(box)) {
            l->setText(text);
            l->clear();
            l->setText(text);
        } else if (auto *c = qobject_cast<QComboBox *>(box)) {
            c->addItem(text);
            c->setCurrentIndex(c->count() - 1);
            c->setEditText(text);
        } else {
            auto *p = static_cast<QPlainTextEdit *>(box);
            p->setPlainText(text);
            p->clear();
            p->setPlainText(text);
        }
    };

    int edits = 0;
    for (const auto &b : boxes) {
        WatchUserEdits(b.box, [&edits] { ++edits; });
        b.box->show();
        b.box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(b.box)) << b.what;
        programWrites(b.box, QStringLiteral("Shown"));
        EXPECT_EQ(edits, 0) << b.what << ": the program's own writes";

        for (EditPath path : kAllPaths) {
            SCOPED_TRACE(std::string(b.what) + ", " + PathName(path));
            b.focus->setFocus();
            if (IsUndo(path)) {
                ReplaceAllByAKey(b.focus); // an edit to take back
                ASSERT_GT(edits, 0) << "a key typed";
            }
            edits = 0;
            const QString before = TextOf(b.box);
            if (!Edit(b.focus, path, QString::fromUtf8(b.pasted))) {
                ASSERT_EQ(path, EditPath::MiddleButton) << "the context menu came and had its command";
                continue; // no selection on this system to paste
            }
            EXPECT_NE(TextOf(b.box), before);
            EXPECT_GT(edits, 0);
            edits = 0;
            programWrites(b.box, QStringLiteral("Shown"));
            EXPECT_EQ(edits, 0) << "the program's own writes";
        }
    }

    // A key that gives a character is an edit also when its KeyPress handler swallows it; a chord with Alt,
    // which gives a box no character, is none. Delete, which types nothing, is one when it takes text away.
    AttachKeyEvents(&line, {nullptr, [](int &keyAscii) { keyAscii = 0; }, nullptr});
    line.setText(QStringLiteral("abc"));
    line.setFocus();
    edits = 0;
    QTest::keyClick(&line, Qt::Key_X);
    EXPECT_EQ(line.text(), QStringLiteral("abc"));
    EXPECT_EQ(edits, 1) << "a key its rules swallow";
    QTest::keyClick(&line, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(edits, 1) << "a chord with Alt";
    line.home(false);
    QTest::keyClick(&line, Qt::Key_Delete);
    EXPECT_EQ(line.text(), QStringLiteral("bc"));
    EXPECT_EQ(edits, 2) << "Delete";
}

// The multi-line box tells its own edits: its context menu's Cut, Undo, Redo and Delete, and Ctrl+Z; never
// what the program writes, nor a change of its layout alone.
TEST(UserEditsTest, AMultiLineBoxTellsEveryEditOfItsOwn)
{
    using namespace user_edits;
    MultiLineTextBox multi;
    int edits = 0;
    QObject::connect(&multi, &MultiLineTextBox::textEdited, [&edits] { ++edits; });
    multi.show();
    multi.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&multi));
    multi.setFocus();
    multi.setPlainText(QStringLiteral("one two"));
    multi.appendPlainText(QStringLiteral("three"));
    multi.selectAll();
    multi.setFont(QFont(QStringLiteral("Courier New"), 14));
    EXPECT_EQ(edits, 0);

    multi.selectAll();
    EXPECT_TRUE(ChooseFromContextMenu(&multi, "Cut"));
    EXPECT_EQ(multi.toPlainText(), QString());
    EXPECT_EQ(edits, 1) << "Cut";
    EXPECT_TRUE(ChooseFromContextMenu(&multi, "Undo"));
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("one two\nthree"));
    EXPECT_EQ(edits, 2) << "Undo";
    EXPECT_TRUE(ChooseFromContextMenu(&multi, "Redo"));
    EXPECT_EQ(multi.toPlainText(), QString());
    EXPECT_EQ(edits, 3) << "Redo";
    QTest::keyClick(&multi, Qt::Key_Z, Qt::ControlModifier);
    multi.selectAll();
    EXPECT_TRUE(ChooseFromContextMenu(&multi, "Delete"));
    EXPECT_EQ(multi.toPlainText(), QString());
    EXPECT_EQ(edits, 5) << "undo and Delete";

    // A menu closed without a command changes nothing.
    multi.setPlainText(QStringLiteral("kept"));
    edits = 0;
    EXPECT_FALSE(ChooseFromContextMenu(&multi, "No such command"));
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(multi.toPlainText(), QStringLiteral("kept"));
}

// ---- Boxes held to their key rule ----

bool IsDigitKey(int ch)
{
    return ch == 8 || (ch >= '0' && ch <= '9');
}

// What a paste, a drop or an input method brings into a box whose keys take the digits (and Backspace), at
// the start of the "9" it holds.
struct KeyRuleCase {
    const char *what;
    const char *text;
    bool fitsFour;  // a box whose key rule keeps it to four characters takes it
    bool fitsThree; // a box of three characters takes it
};

constexpr KeyRuleCase kKeyRuleCases[] = {
    {"digits", "12", true, true},
    {"digits that fill the box of four", "123", true, false},
    {"too long", "1234", false, false},
    {"a letter among digits", "1x2", false, false},
    {"letters", "abc", false, false},
    {"a point", "1.5", false, false},
    {"a line break after the digits", "12\n", false, false},
    {"a Backspace among digits", "1\b2", false, false},
    {"digits of another script", "\u0661\u0662", false, false},
};

class KeyRuleTable : public ::testing::TestWithParam<KeyRuleCase> {};

// Every way text comes in but typing takes it whole or not at all; only what it takes is the user's edit, and
// a refused drop is not accepted. One box has a KeyPress handler that keeps it to four characters (Ctrl+V's
// character is swallowed there, as every control character); the other, of three characters, has only the
// key events of its watch, given after its rule (so that its filter comes second).
TEST_P(KeyRuleTable, TextComesInWholeOrNotAtAllWhicheverWay)
{
    using namespace user_edits;
    const KeyRuleCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    QLineEdit ruled, limited;
    AttachKeyEvents(&ruled, {nullptr,
                             [&ruled](int &ch) {
                                 const qsizetype kept = ruled.text().size() - ruled.selectedText().size();
                                 if (!IsDigitKey(ch) || (ch != 8 && kept >= 4))
                                     ch = 0;
                             },
                             nullptr});
    HoldToKeyRule(&ruled, IsDigitKey, 4);
    limited.setMaxLength(3);
    HoldToKeyRule(&limited, IsDigitKey);
    int edits = 0;
    for (QLineEdit *box : {&ruled, &limited}) {
        HoldToStorableText(box);
        WatchUserEdits(box, [&edits] { ++edits; });
    }

    for (QLineEdit *box : {&ruled, &limited}) {
        box->show();
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        box->setFocus();
        const bool fits = box == &ruled ? c.fitsFour : c.fitsThree;
        for (EditPath path : kAllPaths) {
            if (IsUndo(path))
                continue;
            SCOPED_TRACE(std::string(box == &ruled ? "box of four, " : "box of three, ") + PathName(path));
            box->setText(QStringLiteral("9"));
            edits = 0;
            bool accepted = false;
            if (path == EditPath::Drop) {
                accepted = DropText(box, text);
            } else if (!Edit(box, path, text)) {
                ASSERT_EQ(path, EditPath::MiddleButton) << "the context menu came and had its command";
                continue; // no selection on this system to paste
            }
            const bool swallowed = path == EditPath::CtrlV && box == &ruled;
            const bool taken = fits && !swallowed;
            EXPECT_EQ(box->text(), taken ? text + QStringLiteral("9") : QStringLiteral("9"));
            // Ctrl+V gives a character, which marks the box as every key that gives one does.
            EXPECT_EQ(edits > 0, taken || path == EditPath::CtrlV);
            if (path == EditPath::Drop) {
                EXPECT_EQ(accepted, fits);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, KeyRuleTable, ::testing::ValuesIn(kKeyRuleCases), CaseName<&KeyRuleCase::what>());

// A paste replaces the selection and has its room; a drop goes in at the caret beside the whole text.
TEST(KeyRuleTest, APasteHasTheRoomOfTheSelectionItReplaces)
{
    QLineEdit box;
    box.setMaxLength(3);
    HoldToKeyRule(&box, IsDigitKey);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    box.setText(QStringLiteral("113"));
    box.setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("25"));
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.text(), QStringLiteral("125"));
    box.selectAll();
    EXPECT_FALSE(user_edits::DropText(&box, QStringLiteral("98")));
    EXPECT_EQ(box.text(), QStringLiteral("125"));
}

} // namespace
