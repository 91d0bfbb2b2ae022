// The handicap calculator opened from the main window and typed into: its key rules, pasted and huge values.
#include "handicap_views/handicap_views_fixture.h"

#include "handicap_views/frmcalc.h"
#include "platform/help.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CalculatorWindow : public HandicapViewsTest {
protected:
    frmcalc &open(float differential = 13.1f)
    {
        writeDifferentialRounds(5, differential);
        form1 &m = mainWindow(18);
        m.mnucalc_Click();
        frmcalc &c = Forms::Get<frmcalc>();
        QApplication::setActiveWindow(&c);
        c.txt1->setFocus();
        return c;
    }
    static void enter(frmcalc &c, const char *keys)
    {
        QTest::keyClicks(c.txt1, QString::fromLatin1(keys));
        QTest::keyClick(c.txt1, Qt::Key_Return);
    }
};

TEST_F(CalculatorWindow, OpensOnTheIndexComputedAgain)
{
    writeDifferentialRounds(5, 13.1f);
    form1 &m = mainWindow(18);
    gHandicapIndex = 50.0; // computed again before the window opens
    m.mnucalc_Click();
    frmcalc *c = Forms::IfLoaded<frmcalc>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(c->Caption(), QStringLiteral("HANDICAP CALCULATOR"));
    EXPECT_EQ(gHandicapIndex.toDouble(), double(12.5f));
    EXPECT_EQ(c->txt1->text(), QStringLiteral(""));
    EXPECT_EQ(c->pnl1->text(), QStringLiteral(""));

    QApplication::setActiveWindow(c);
    c->txt1->setFocus();
    enter(*c, "113");
    EXPECT_EQ(c->pnl1->text(), QStringLiteral("  13")) << "12.5 on SLOPE 113 rounds half away from zero";
    shoot(*c, QStringLiteral("frmcalc"));

    // Closed by keyboard.
    QTest::keyClick(c->txt1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c->cmdcancel);
    QTest::keyClick(c->cmdcancel, Qt::Key_Return);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmcalc>());
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(CalculatorWindow, TypedKeys)
{
    frmcalc &c = open();
    struct Case {
        const char *label;
        const char *keys;
        const char *box;
        const char *result;
    };
    const Case cases[] = {
        {"above 155 is held to 155", "200", "155", "  17"},
        {"below 55 is held to 55", "30", "55", "  6"},
        {"two points: held by the number it computes with", "999..", "155", "  17"},
        {"a lone point empties the box and keeps the result", ".", "", "  17"},
        {"zero likewise", "00", "", "  17"},
        {"a fractional SLOPE", "120.5", "120.5", "  13"},
    };
    for (const Case &k : cases) {
        c.txt1->clear();
        enter(c, k.keys);
        EXPECT_EQ(c.txt1->text(), QString::fromLatin1(k.box)) << k.label;
        EXPECT_EQ(c.pnl1->text(), QString::fromLatin1(k.result)) << k.label;
    }

    // A refused key is shown while it is down and empties the whole box at its release.
    c.txt1->clear();
    QTest::keyClicks(c.txt1, QStringLiteral("11"));
    QTest::keyPress(c.txt1, Qt::Key_A);
    EXPECT_EQ(c.txt1->text(), QStringLiteral("11a"));
    QTest::keyRelease(c.txt1, Qt::Key_A);
    EXPECT_EQ(c.txt1->text(), QStringLiteral(""));
    QTest::keyClicks(c.txt1, QStringLiteral("113"));
    QTest::keyClick(c.txt1, Qt::Key_Backspace);
    EXPECT_EQ(c.txt1->text(), QStringLiteral("")) << "Backspace empties the box";

    // Six digits cannot be typed.
    QTest::keyClicks(c.txt1, QStringLiteral("123456"));
    EXPECT_EQ(c.txt1->text(), QStringLiteral("12345"));
    QTest::keyClick(c.txt1, Qt::Key_Return);
    EXPECT_EQ(c.txt1->text(), QStringLiteral("155"));
}

TEST_F(CalculatorWindow, ARefusedKeyNeverStaysWhateverTheOrderOfTheReleases)
{
    frmcalc &c = open();
    // A key as the keyboard gives it: pressed with Shift, released after Shift was let go, so that it goes
    // down as "!" and comes up as "1" (one physical key, one scan code).
    auto shifted = [&c](Qt::Key down, const QString &text, Qt::Key up, quint32 scanCode) {
        QKeyEvent press(QEvent::KeyPress, down, Qt::ShiftModifier, scanCode, 0, 0, text);
        QApplication::sendEvent(c.txt1, &press);
        QKeyEvent release(QEvent::KeyRelease, up, Qt::NoModifier, scanCode, 0, 0, QString());
        QApplication::sendEvent(c.txt1, &release);
    };
    QTest::keyClicks(c.txt1, QStringLiteral("12"));
    shifted(Qt::Key_Exclam, QStringLiteral("!"), Qt::Key_1, 10);
    EXPECT_EQ(c.txt1->text(), QString()) << "the refused key empties the box at its release";
    // "+1.2": the refused "+" goes with its own release, never with the next key's.
    shifted(Qt::Key_Plus, QStringLiteral("+"), Qt::Key_Equal, 21);
    QTest::keyClicks(c.txt1, QStringLiteral("1.2"));
    EXPECT_EQ(c.txt1->text(), QStringLiteral("1.2"));
}

TEST_F(CalculatorWindow, PastedText)
{
    frmcalc &c = open();
    // Ctrl+V is a refused key: the pasted text goes with the box at the key's release.
    QApplication::clipboard()->setText(QStringLiteral("113"));
    QTest::keyClick(c.txt1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.txt1->text(), QStringLiteral(""));

    // Pasted without keys (the edit menu), a huge number is held to the box's five characters, then to 155.
    QApplication::clipboard()->setText(QStringLiteral("99999999999999999999"));
    c.txt1->paste();
    EXPECT_EQ(c.txt1->text(), QStringLiteral("99999"));
    QTest::keyClick(c.txt1, Qt::Key_Return);
    EXPECT_EQ(c.txt1->text(), QStringLiteral("155"));
    EXPECT_EQ(c.pnl1->text(), QStringLiteral("  17"));

    // Letters pasted read as no SLOPE: Enter empties the box.
    c.txt1->clear();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    c.txt1->paste();
    QTest::keyClick(c.txt1, Qt::Key_Return);
    EXPECT_EQ(c.txt1->text(), QStringLiteral(""));
    EXPECT_EQ(c.pnl1->text(), QStringLiteral("  17"));
}

TEST_F(CalculatorWindow, PlusIndex)
{
    frmcalc &c = open(-0.6f); // a plus index of 0.5
    EXPECT_EQ(gHandicapIndex.toDouble(), double(-0.5f));
    enter(c, "113");
    EXPECT_EQ(c.pnl1->text(), QStringLiteral("+ 1"));
    c.txt1->clear();
    enter(c, "55");
    EXPECT_EQ(c.pnl1->text(), QStringLiteral("   0"));
}

TEST_F(CalculatorWindow, HelpButton)
{
    frmcalc &c = open();
    QTest::mouseClick(c.Command3D2, Qt::LeftButton);
    frmHelp *help = Forms::IfLoaded<frmHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->ShownContext(), 530);
}

} // namespace
