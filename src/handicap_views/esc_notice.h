#pragma once
// The notice shown once the handicap features are switched on: that the Tracking Handicap Index only monitors
// the index a golf club issues, and, for a date up to 1 January 1998, the changes of the Equitable Stroke
// Control rules of 1998 and 1999 on a second page. Its layout and the steps of its button follow the date.
#include <QDate>
#include <QString>

#include <cstdint>

// The page states of the notice.
inline constexpr int16_t kNoticeFirstPage = 0;  // the second page has not been shown yet
inline constexpr int16_t kNoticeSecondPage = 1; // the second page is showing
inline constexpr int16_t kNoticeClosing = 5;    // the next press of the button closes the notice

// The day the 1998 rules came into force.
QDate NoticeChangeDate();

// The first page: as designed from 1 January 1998 on, rearranged for early users before it.
enum class NoticeLayout { AsDesigned, EarlyUsers };
NoticeLayout NoticeLayoutFor(const QDate &today);
// The state at load: closing after 1 January 1998, else the first page.
int16_t NoticeStartState(const QDate &today);

// What one press of the button does.
struct NoticeStep {
    int16_t state = kNoticeFirstPage;
    bool showSecondPage = false;
    bool close = false;
};
NoticeStep NoticeButtonStep(int16_t state, const QDate &today);

// The texts of the notice.
namespace notice_text {
// First page as designed, top to bottom: Label2(4), (1), (2), (3).
QString Monitor();
QString Revisions();
QString FurtherInformation();
QString Trademarks();
// The early users' first page: the heading in Label2(4) and the paragraph in Label2(1).
QString EarlyHeading();
QString EarlyParagraph();
// The second page.
QString SecondPageHeading();    // Label2(4)
QString EscChanges();           // Label2(1)
QString EscChoice();            // Label2(3)
QString ContactClub();          // Label2(2)
QString SecondPageTrademarks(); // Label2(0)
QString OverrideNote();         // Label4
} // namespace notice_text
