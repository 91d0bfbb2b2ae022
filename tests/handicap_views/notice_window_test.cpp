// The notice on the Tracking Handicap Index: its pages on both sides of 1 January 1998 and what closing it does.
#include "handicap_views/handicap_views_fixture.h"

#include "handicap_views/Notice.h"
#include "handicap_views/esc_notice.h"
#include "shell/ToolTips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Opens the notice as the enable form does and presses its OK button. The tests share the globals
// gNoticeFromEnable and gOwnerSettings, and the clock decides which pages the notice has.
class NoticeWindow : public HandicapViewsTest {
protected:
    Notice &openFromEnable(form1 &m)
    {
        // The enable form leaves the main window disabled, and the notice has to enable it on
        // closing, so the tests start from the same state.
        m.setEnabled(false);
        gNoticeFromEnable = 1;
        Notice &n = Forms::Get<Notice>();
        // Stopped before the notice is shown, so that no tick can change it while a test is
        // looking at it.
        n.Timer1->stop();
        n.Show();
        QApplication::setActiveWindow(&n);
        return n;
    }
    static void pressOk(Notice &n)
    {
        // Afterwards the notice may have been deleted, as FlushDeleted carries out the pending
        // deletions. A caller has to check IsLoaded before it uses n again.
        n.Command3d1->setFocus();
        QTest::keyClick(n.Command3d1, Qt::Key_Return);
        Forms::FlushDeleted();
    }
};

TEST_F(NoticeWindow, TodayOnePageThatClosesIntoTheTips)
{
    form1 &m = mainWindow(18, 0); // tips on
    Notice &n = openFromEnable(m);
    EXPECT_EQ(n.Caption(), QStringLiteral("ATTENTION!!"));
    // The state is already the closing one when the notice opens, so the first OK closes it
    // without a second page.
    EXPECT_EQ(n.NoticePageState(), kNoticeClosing);
    EXPECT_EQ(n.Label2[4]->text(), notice_text::Monitor());
    EXPECT_EQ(n.Label2[1]->text(), notice_text::Revisions());
    for (int i : {1, 2, 3, 4}) {
        EXPECT_TRUE(n.Label2[std::size_t(i)]->isVisible()) << i;
        EXPECT_TRUE(n.Image1[std::size_t(i)]->isVisible()) << i;
    }
    EXPECT_FALSE(n.Label4->isVisible());
    EXPECT_FALSE(m.isEnabled());
    shoot(n, QStringLiteral("notice"));

    pressOk(n);
    EXPECT_FALSE(Forms::IsLoaded<Notice>());
    ToolTips *tips = Forms::IfLoaded<ToolTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
}

TEST_F(NoticeWindow, TitleBarClosesOnAnyPageAsTheLastPageDoes)
{
    struct Case {
        const char *label;
        int16_t hideTips;
        QDate today; // before 1998 the notice has two pages; it is closed on its first
        bool tips;
    };
    form1 &m = mainWindow(18, 1);
    for (const Case &c :
         {Case{"tips off", 1, QDate(2026, 12, 12), false}, Case{"tips on", 0, QDate(2026, 12, 12), true},
          Case{"tips on, first of two pages", 0, QDate(1997, 12, 31), true}}) {
        SCOPED_TRACE(c.label);
        // Changed while the main window exists, so the setting has to be read when the notice
        // closes and not when the main window was made.
        gOwnerSettings[1].HideTips = c.hideTips;
        // The clock has to be set before the notice is opened, because the date decides its pages.
        // It lasts for one pass of the loop.
        FixedClock day(QDateTime(c.today, QTime(9, 0)));
        Notice &n = openFromEnable(m);
        n.close(); // the title bar's close box
        Forms::FlushDeleted();
        EXPECT_FALSE(Forms::IsLoaded<Notice>());
        EXPECT_EQ(Forms::IsLoaded<ToolTips>(), c.tips);
        EXPECT_TRUE(m.isEnabled());
        // Takes down the tips of this case, so that the next IsLoaded check starts from none.
        Forms::Unload<ToolTips>();
        Forms::FlushDeleted();
    }
}

TEST_F(NoticeWindow, TimerRunsOnlyWhenNotOpenedByTheEnableForm)
{
    mainWindow();
    gNoticeFromEnable = 0;
    Notice &n = Forms::Show<Notice>();
    EXPECT_TRUE(n.Timer1->isActive());
    // The handler is called directly, so the test need not wait for the interval. One tick has to
    // stop the timer.
    n.Timer1_Timer();
    EXPECT_FALSE(n.Timer1->isActive());
}

TEST_F(NoticeWindow, SecondPageUpToTheFirstOfJanuary1998)
{
    struct Case {
        const char *label;
        QDate today;
        bool early;
    };
    // Tips are off here, so closing the second page leaves no other window open over the main one.
    form1 &m = mainWindow(18, 1);
    // On 1 January 1998 the first page already has the later text, yet OK still leads to a second
    // page. The two dates differ in the first page alone.
    for (const Case &c :
         {Case{"31 December 1997", QDate(1997, 12, 31), true}, Case{"1 January 1998", QDate(1998, 1, 1), false}}) {
        SCOPED_TRACE(c.label);
        FixedClock day(QDateTime(c.today, QTime(9, 0)));
        Notice &n = openFromEnable(m);
        EXPECT_EQ(n.NoticePageState(), kNoticeFirstPage);
        if (c.early) {
            EXPECT_EQ(n.Label2[4]->text(), notice_text::EarlyHeading());
            EXPECT_TRUE(n.Label2[4]->font().bold());
            EXPECT_EQ(n.Label2[1]->text(), notice_text::EarlyParagraph());
            // The height is given in twips at 15 to a pixel, so 3000 makes 200 pixels.
            EXPECT_EQ(n.Label2[1]->height(), 3000 / 15);
            EXPECT_FALSE(n.Label2[2]->isVisible());
            EXPECT_FALSE(n.Label2[3]->isVisible());
            EXPECT_FALSE(n.Image1[1]->isVisible());
            shoot(n, QStringLiteral("notice-early"));
        } else {
            EXPECT_EQ(n.Label2[4]->text(), notice_text::Monitor());
            EXPECT_TRUE(n.Label2[3]->isVisible());
        }

        pressOk(n);
        // An assert and not an expect, because the lines below use n, which would be gone if OK
        // had closed the notice.
        ASSERT_TRUE(Forms::IsLoaded<Notice>());
        EXPECT_EQ(n.NoticePageState(), kNoticeSecondPage);
        EXPECT_TRUE(n.Label4->isVisible());
        EXPECT_EQ(n.Label4->text(), notice_text::OverrideNote());
        EXPECT_EQ(n.Label4->geometry(), QRect(16, 242, 400, 35));
        EXPECT_EQ(n.Label2[4]->text(), notice_text::SecondPageHeading());
        EXPECT_EQ(n.Label2[1]->text(), notice_text::EscChanges());
        EXPECT_EQ(n.Label2[3]->text(), notice_text::EscChoice());
        EXPECT_EQ(n.Label2[2]->text(), notice_text::ContactClub());
        EXPECT_EQ(n.Label2[0]->text(), notice_text::SecondPageTrademarks());
        // This includes labels 2 and 3, which the early first page hides, so the second page has
        // to show them again.
        for (QLabel *l : n.Label2)
            EXPECT_TRUE(l->isVisible());
        for (int i : {1, 2, 3, 4})
            EXPECT_FALSE(n.Image1[std::size_t(i)]->isVisible());
        EXPECT_TRUE(n.Command3d1->isVisible());
        EXPECT_FALSE(m.isEnabled());
        if (c.early)
            shoot(n, QStringLiteral("notice-second-page"));

        pressOk(n);
        EXPECT_FALSE(Forms::IsLoaded<Notice>());
        EXPECT_TRUE(m.isEnabled());
    }
}

} // namespace
