/*
 * Checks message boxes in two ways: as scripted calls, where a MsgBoxScript answers MsgBox without
 * a user and records what was asked, and as real QMessageBox windows made by BuildMsgBox. In both,
 * the style flags decide the buttons and the default and escape answers, and a call can also say
 * that it guards unsaved work, which changes the escape answer. A script must exist before the
 * MsgBox call it is to answer, and its answers are queued beforehand.
 */
#include "platform/msgbox.h"
#include "support/msgbox_script.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MsgBoxTest, ScriptRecordsEveryBoxAndAnswersInOrder)
{
    MsgBoxScript boxes;
    // Answers are used up in the order queued: Yes goes to the first box, Ok to the second, and
    // none is pending at the end.
    boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
    const QString text = MsgLines(
        {QStringLiteral("There are no Courses on file."), QStringLiteral("Choose Add A COURSE from the Menu.")});
    EXPECT_EQ(MsgBox(QStringLiteral("Replace?"), MsgStyle::YesNo | MsgStyle::Critical | MsgStyle::DefaultButton2,
                     QStringLiteral("The Parvane Restore Utility")),
              MsgAnswer::Yes);
    EXPECT_EQ(MsgBox(text, MsgStyle::Information, QStringLiteral("Warning")), MsgAnswer::Ok);

    ASSERT_EQ(boxes.Count(), 2);
    // 276 is 256 + 16 + 4, the three flags of the first call combined, so the style is recorded
    // just as the caller passed it.
    EXPECT_EQ(boxes.Calls()[0].style, 276);
    EXPECT_EQ(boxes.Calls()[0].title, QStringLiteral("The Parvane Restore Utility"));
    EXPECT_EQ(boxes.Calls()[1].text,
              QStringLiteral("There are no Courses on file.\nChoose Add A COURSE from the Menu."));
    EXPECT_EQ(boxes.PendingAnswers(), 0);
}

TEST(MsgBoxTest, ABoxIsWideEnoughForItsTitle)
{
    // Short messages under longer titles: the box grows to its title, with room for the title bar's icon
    // and buttons beside the title's bold text.
    const struct {
        const char *text;
        const char *title;
    } cases[] = {
        {"Course saved.", "Save a Course"},
        {"OK?", "Current Course Handicap"},
        {"x", "The Parvane Restore Utility"},
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const auto &c : cases) {
        const std::unique_ptr<QMessageBox> box =
            BuildMsgBox(MsgBoxCall{QString::fromUtf8(c.text), MsgStyle::OkOnly, QString::fromUtf8(c.title)});
        box->show();
        // Lets the events that follow show() be handled before the width is read.
        QApplication::processEvents();
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.title));
        // This bound is worked out here, apart from the function under test, so a
        // MsgBoxWidthForTitle that returned too little would still be noticed. The next check ties
        // the box to that function.
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100) << c.title;
        EXPECT_GE(box->width(), MsgBoxWidthForTitle(box->windowTitle())) << c.title;
        box->hide();
    }
    // A box built for a style has that style's buttons, default and escape answers.
    const std::unique_ptr<QMessageBox> box = BuildMsgBox(
        MsgBoxCall{QStringLiteral("Delete?"), MsgStyle::YesNo | MsgStyle::Critical | MsgStyle::DefaultButton2,
                   QStringLiteral("Delete")});
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // The cast brings both sides to one pointer type, as button() returns the base class. No is
    // the default here because DefaultButton2 picks the second button of Yes and No.
    EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::No));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
}

TEST(MsgBoxTest, EmptyTitleShowsTheProgramsTitle)
{
    MsgBoxScript boxes;
    boxes.Answer(MsgAnswer::Ok);
    MsgBox(QStringLiteral("A 9 hole golfer may only enter 9 holes."));
    // The script records the title already filled in, not the empty one the caller left.
    EXPECT_EQ(boxes.Last().title, QStringLiteral("The Parvane"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
}

TEST(MsgBoxTest, UnexpectedBoxesAreReportedAndGetTheDefaultButton)
{
    MsgBoxScript boxes;
    std::vector<QString> reported;
    boxes.OnUnexpected([&](const MsgBoxCall &call) { reported.push_back(call.text); });
    // No answer queued.
    EXPECT_EQ(MsgBox(QStringLiteral("first"), MsgStyle::YesNo | MsgStyle::DefaultButton2), MsgAnswer::No);
    // An answer that is not one of the box's buttons.
    boxes.Answer(MsgAnswer::Yes);
    // An OkOnly box has no Yes button, so the queued Yes cannot be given; the call is reported and
    // the default, Ok, is returned.
    EXPECT_EQ(MsgBox(QStringLiteral("second"), MsgStyle::OkOnly), MsgAnswer::Ok);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], QStringLiteral("first"));
    // This report may carry words in front of the message, so just its ending is compared.
    EXPECT_TRUE(reported[1].endsWith(QStringLiteral("second")));
}

TEST(MsgBoxTest, NestedScriptAnswersUntilItEnds)
{
    MsgBoxScript outer;
    outer.Answer(MsgAnswer::Cancel);
    {
        MsgBoxScript inner;
        inner.Answer(MsgAnswer::Retry);
        EXPECT_EQ(MsgBox(QStringLiteral("inner"), MsgStyle::RetryCancel), MsgAnswer::Retry);
        // While the inner script lives, calls do not reach the outer one: it records nothing and
        // its queued Cancel stays unused until the block ends.
        EXPECT_EQ(outer.Count(), 0);
    }
    EXPECT_EQ(MsgBox(QStringLiteral("outer"), MsgStyle::OkCancel), MsgAnswer::Cancel);
    EXPECT_EQ(outer.Count(), 1);
}

TEST(MsgBoxTest, DefaultAndEscapeAnswersFollowTheStyle)
{
    struct Case {
        int style;
        MsgAnswer defaultAnswer;
        MsgAnswer escapeAnswer;
    };
    // The default answer follows the DefaultButton flag, the escape answer follows the set of
    // buttons. Plain YesNo therefore gives Yes as default but No on Escape, and AbortRetryIgnore
    // with DefaultButton2 gives Retry but Abort.
    const Case cases[] = {
        {MsgStyle::OkOnly, MsgAnswer::Ok, MsgAnswer::Ok},
        {MsgStyle::OkCancel | MsgStyle::DefaultButton2, MsgAnswer::Cancel, MsgAnswer::Cancel},
        {MsgStyle::YesNo, MsgAnswer::Yes, MsgAnswer::No},
        {MsgStyle::YesNo | MsgStyle::Critical | MsgStyle::DefaultButton2, MsgAnswer::No, MsgAnswer::No},
        {MsgStyle::YesNoCancel | MsgStyle::DefaultButton3, MsgAnswer::Cancel, MsgAnswer::Cancel},
        {MsgStyle::AbortRetryIgnore | MsgStyle::DefaultButton2, MsgAnswer::Retry, MsgAnswer::Abort},
        {MsgStyle::OkOnly | MsgStyle::DefaultButton3, MsgAnswer::Ok, MsgAnswer::Ok}, // no third button
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MsgDefaultAnswer(c.style), c.defaultAnswer) << c.style;
        EXPECT_EQ(MsgEscapeAnswer(c.style), c.escapeAnswer) << c.style;
    }
}

// A question before unsaved work is dropped: Escape and the title bar's close answer Cancel, also on a
// Yes/No box, whose Cancel button is never seen; an ordinary Yes/No box still answers No to them.
TEST(MsgBoxTest, EscapeOnAQuestionBeforeDroppingWorkKeepsTheWork)
{
    const struct {
        const char *name;
        int style;
        bool keepsWork;
        MsgAnswer escapeAnswer;
        bool cancelShown;
    } cases[] = {
        {"yes/no save question", MsgStyle::YesNo | MsgStyle::Exclamation, true, MsgAnswer::Cancel, false},
        {"yes/no/cancel save question", MsgStyle::YesNoCancel | MsgStyle::Exclamation, true, MsgAnswer::Cancel, true},
        {"ordinary yes/no question", MsgStyle::YesNo | MsgStyle::Critical, false, MsgAnswer::No, false},
    };
    for (const auto &c : cases) {
        // The last field marks a question that guards work. The style alone cannot tell this, so
        // the escape answer is asked for with the whole call.
        const MsgBoxCall call{QStringLiteral("Save Changes?"), c.style, QStringLiteral("Warning"), c.keepsWork};
        EXPECT_EQ(MsgEscapeAnswer(call), c.escapeAnswer) << c.name;
        // Each way of closing gets a box of its own, since the first one ends the box it is tried
        // on.
        for (bool byEscape : {true, false}) {
            const std::unique_ptr<QMessageBox> box = BuildMsgBox(call);
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get())) << c.name;
            QAbstractButton *cancel = box->button(QMessageBox::Cancel);
            // The pointer is null when the box has no Cancel button, so it is tested first. A
            // missing button and a hidden one both count as not shown.
            EXPECT_EQ(cancel && cancel->isVisible(), c.cancelShown) << c.name;
            if (byEscape)
                QTest::keyClick(box.get(), Qt::Key_Escape);
            else
                box->close();
            EXPECT_FALSE(box->isVisible()) << c.name;
            // Neither way presses a button directly, yet the box must report its escape button as
            // the one clicked.
            const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
            EXPECT_EQ(pressed, c.escapeAnswer == MsgAnswer::Cancel ? QMessageBox::Cancel : QMessageBox::No)
                << c.name << (byEscape ? " by Escape" : " by the title bar");
        }
    }

    // The scripted boxes answer a queued Escape as the shown box would; the call says the box keeps work.
    MsgBoxScript boxes;
    // Both queued Escapes meet a YesNo style but resolve differently: Cancel for the question
    // about unsaved work, No for the ordinary one.
    boxes.Escape().Escape();
    EXPECT_EQ(AskBeforeDroppingWork(QStringLiteral("Save Changes?"), MsgStyle::YesNo, QStringLiteral("Exit")),
              MsgAnswer::Cancel);
    EXPECT_EQ(MsgBox(QStringLiteral("Delete?"), MsgStyle::YesNo, QStringLiteral("Delete")), MsgAnswer::No);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_TRUE(boxes.Calls()[0].keepsWork);
    // The recorded style stays YesNo; that Cancel is possible shows in keepsWork alone.
    EXPECT_EQ(boxes.Calls()[0].style, MsgStyle::YesNo);
    EXPECT_FALSE(boxes.Calls()[1].keepsWork);
}

} // namespace
