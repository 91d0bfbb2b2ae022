// The notice's layout and the steps of its button on both sides of 1 January 1998.
#include "handicap_views/esc_notice.h"

#include <gtest/gtest.h>

namespace {

// Walks the notice from its start state through its button presses for dates around 1 January
// 1998. The functions keep no state of their own: each press gets the current state and the date,
// and returns the next state, which the test passes to the second press.
TEST(EscNotice, LayoutAndButtonByDate)
{
    // The layout and the start state change on different days. On 1 January itself the later
    // layout already applies, but the notice still starts on its first page.
    struct Case {
        const char *label;
        QDate today;
        NoticeLayout layout;
        int16_t start;
        bool firstPressShowsSecondPage;
        bool firstPressCloses;
    };
    const Case cases[] = {
        {"today", QDate(2026, 12, 12), NoticeLayout::AsDesigned, kNoticeClosing, false, true},
        {"the day after", QDate(1998, 1, 2), NoticeLayout::AsDesigned, kNoticeClosing, false, true},
        {"exactly 1 January 1998", QDate(1998, 1, 1), NoticeLayout::AsDesigned, kNoticeFirstPage, true, false},
        {"31 December 1997", QDate(1997, 12, 31), NoticeLayout::EarlyUsers, kNoticeFirstPage, true, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NoticeLayoutFor(c.today), c.layout) << c.label;
        const int16_t start = NoticeStartState(c.today);
        EXPECT_EQ(start, c.start) << c.label;
        const NoticeStep first = NoticeButtonStep(start, c.today);
        EXPECT_EQ(first.showSecondPage, c.firstPressShowsSecondPage) << c.label;
        EXPECT_EQ(first.close, c.firstPressCloses) << c.label;
        // The next state matters only while the notice stays open; the second press must then
        // close it without showing the page again.
        if (!first.close) {
            EXPECT_EQ(first.state, kNoticeSecondPage) << c.label;
            const NoticeStep second = NoticeButtonStep(first.state, c.today);
            EXPECT_FALSE(second.showSecondPage) << c.label;
            EXPECT_TRUE(second.close) << c.label;
        }
    }
}

// One text is compared whole, the longer ones by their beginning, their end or a count of a quoted
// phrase.
TEST(EscNotice, TextsThatAreComposed)
{
    EXPECT_EQ(notice_text::OverrideNote(),
              QStringLiteral(
                  "NOTE: Beginning January 1, 1999 the \"optional/new ESC component\" will automatically override the "
                  "\"old ESC component.\""));
    EXPECT_TRUE(notice_text::EscChanges().startsWith(QStringLiteral(
        "Changes to the Equitable Stroke Control component of the Handicap System (\"the ESC Changes\") were made")));
    EXPECT_TRUE(notice_text::EscChoice().startsWith(QStringLiteral(
        "This product enables the user to choose either the \"optional/new ESC component\" or the \"old ESC "
        "component.\"  If the authorized")));
    EXPECT_EQ(notice_text::EscChoice().count(QStringLiteral("\"optional/new ESC component\"")), 3);
    EXPECT_TRUE(notice_text::Revisions().endsWith(QStringLiteral("golf association,")));
    EXPECT_TRUE(notice_text::FurtherInformation().endsWith(QStringLiteral("in your area. ")));
    EXPECT_EQ(notice_text::SecondPageTrademarks(), notice_text::Trademarks());
}

} // namespace
