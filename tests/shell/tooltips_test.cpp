// The Tips and Trivia window.
#include "shell_fixture.h"

#include "shell/ToolTips.h"
#include "shell/form1.h"
#include "shell/tip_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class Tips : public ShellWindowTest {
protected:
    form1 &openMain()
    {
        // The last value is the hide setting; with 0 the tips are wanted and the check box comes
        // up checked.
        writeSettings(2, 18, 0);
        return Forms::Show<form1>();
    }
    ToolTips &openTips(form1 &m)
    {
        m.mnutip_Click();
        return *Forms::IfLoaded<ToolTips>();
    }
};

// Spaces only group the digits for reading, so "0100 0200" gives the four bytes 01 00 02 00.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

TEST_F(Tips, NextBackAndTheIndexKeptOverClosing)
{
    form1 &m = openMain();
    gTipIndex = 46;
    ToolTips &tips = openTips(m);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(tips.windowTitle(), QStringLiteral("The Parvane Tips and Trivia"));
    EXPECT_EQ(tips.mTipIndex, 46);
    QTest::mouseClick(tips.Command2, Qt::LeftButton);
    EXPECT_EQ(tips.mTipIndex, 0);
    QTest::mouseClick(tips.Command3, Qt::LeftButton);
    EXPECT_EQ(tips.mTipIndex, 46);
    // From 46 the first step wraps to 0 and the other twelve lead to 12.
    for (int i = 0; i < 13; ++i)
        tips.Command2_Click();
    EXPECT_EQ(tips.mTipIndex, 12);

    // Changed while the tips are open, so the panel text below shows that closing them refreshes
    // the main window's count.
    gRoundCount = 7;
    QTest::mouseClick(tips.Command1, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<ToolTips>());
    EXPECT_EQ(gTipIndex, 12);
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(m.Panel3D1->text(), QStringLiteral(" 7 Rounds on File"));

    // A new window: the one behind `tips` went with the closing, so only gTipIndex can have
    // carried the 12 over.
    ToolTips &again = openTips(m);
    EXPECT_EQ(again.mTipIndex, 12) << "reopening shows the tip on show when it closed";
}

TEST_F(Tips, TheCheckBoxWritesTheSettingAtOnce)
{
    form1 &m = openMain();
    ToolTips &tips = openTips(m);
    EXPECT_TRUE(tips.Check3D1->isChecked());
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0000 0200 0000 00000000 1200"));
    QTest::mouseClick(tips.Check3D1, Qt::LeftButton);
    // The box and the setting are opposites: unchecking stores 1, low byte first, in the second
    // pair, and the other bytes stay as they were.
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0100 0200 0000 00000000 1200"));
    QTest::mouseClick(tips.Check3D1, Qt::LeftButton);
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0000 0200 0000 00000000 1200"));
    tips.Check3D1->setChecked(false);
    tips.Command1_Click();
    Forms::FlushDeleted();
    EXPECT_EQ(gOwnerSettings[1].HideTips, 1);
    ToolTips &again = openTips(m);
    EXPECT_FALSE(again.Check3D1->isChecked());
}

TEST_F(Tips, AFailedWriteOfTheCheckBoxIsShownAndChangesNothing)
{
    form1 &m = openMain();
    ToolTips &tips = openTips(m);
    ASSERT_TRUE(tips.Check3D1->isChecked());
    const QByteArray before = fileBytes(QStringLiteral("licence.dat"));
    // The write's temporary file cannot be made: a folder stands in its place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".licence.dat.new")));
    // The answer has to be ready before the click, because the message comes up while the click is
    // being handled.
    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(tips.Check3D1, Qt::LeftButton);

    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Last().text.startsWith(QStringLiteral("Could not save to the file licence.dat")));
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), before);
    EXPECT_EQ(gOwnerSettings[1].HideTips, 0) << "memory keeps what licence.dat holds";
    // The failed write puts the check mark back, so box, memory and file agree again, and doing so
    // brings up no second message.
    EXPECT_TRUE(tips.Check3D1->isChecked());

    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral(".licence.dat.new")));
    // As the box is checked again, this click unchecks it once more, and with the folder gone the
    // write succeeds.
    QTest::mouseClick(tips.Check3D1, Qt::LeftButton);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(gOwnerSettings[1].HideTips, 1);
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0100 0200 0000 00000000 1200"));
}

TEST_F(Tips, MarkedTipsAndEveryTipFitsItsBox)
{
    form1 &m = openMain();
    gTipIndex = 3;
    ToolTips &tips = openTips(m);
    const TipLayout &three = tips.Picture4->Layout();
    bool green = false;
    // The marks ~C2 and ~C0 must split the text so that "green" is a run of its own in colour 2
    // and the text after it returns to colour 0. If no run is exactly "green", the flag stays
    // false.
    for (const TipRun &run : three.runs) {
        if (run.text == QStringLiteral("green")) {
            green = run.colour == 2;
        } else if (run.text.contains(QStringLiteral("It"))) {
            EXPECT_EQ(run.colour, 0);
        }
    }
    EXPECT_TRUE(green);

    for (int i = 0; i < kTipCount; ++i) {
        tips.mTipIndex = int16_t(i);
        // Next and then Back reach tip i through the window's own handlers, so the layout read
        // below belongs to it; for i = 46 the way is 0 and back to 46.
        tips.Command2_Click();
        tips.Command3_Click();
        const TipLayout &layout = tips.Picture4->Layout();
        ASSERT_FALSE(layout.runs.empty()) << i;
        const int lines = layout.runs.back().line + 1;
        EXPECT_LE(lines * tips.Picture4->LineHeight(), tips.Picture4->height()) << "tip " << i << " is cut off";
        // Each run is measured in the font of its own style, and without the spaces at its ends,
        // which show nothing at the edge.
        for (const TipRun &run : layout.runs)
            EXPECT_LE(run.x + QFontMetrics(tips.Picture4->RunFont(run.style)).horizontalAdvance(run.text.trimmed()),
                      tips.Picture4->width())
                << "tip " << i << " runs past the right edge: " << run.text.toStdString();
    }
    tips.Command1_Click();
    Forms::FlushDeleted();
    // Set only after the window has closed, since closing stores the index on show and would
    // overwrite the 7.
    gTipIndex = 7;
    ToolTips &seven = openTips(m);
    const TipLayout &layout = seven.Picture4->Layout();
    // With fewer than two runs the unsigned size() - 2 below would wrap round to a huge index.
    ASSERT_GE(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[layout.runs.size() - 2].text, QStringLiteral("(B)"));
    EXPECT_TRUE(layout.runs[layout.runs.size() - 2].style.bold);
    EXPECT_EQ(layout.runs.back().text, QStringLiteral("."));
    EXPECT_FALSE(layout.runs.back().style.bold);
}

TEST_F(Tips, StartUpOffersTheTipsOnlyWhenAskedFor)
{
    writeSettings(2, 18, 1);
    form1 &m = Forms::Show<form1>();
    EXPECT_FALSE(m.Timer2->isActive());
    // Even when the handler runs, the hide setting keeps the tips closed.
    m.Timer2_Timer();
    EXPECT_FALSE(Forms::IsLoaded<ToolTips>());
    m.mnuExit_Click();
    Forms::FlushDeleted();

    writeSettings(2, 18, 0);
    form1 &again = Forms::Show<form1>();
    EXPECT_TRUE(again.Timer2->isActive());
    EXPECT_EQ(again.Timer2->interval(), 500);
    // Called directly, so the test need not wait out the 500 ms.
    again.Timer2_Timer();
    EXPECT_TRUE(Forms::IsLoaded<ToolTips>());
}

} // namespace
