// Length limits of text entries: typed, pasted and set by the program.
#include "platform/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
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

} // namespace
