/*
 * Shows a notice of one or two pages, whose text and button behaviour depend on the date. The
 * constructor lays out the first page and creates the hidden labels that the second one needs;
 * Form_Load then picks the starting state and, for some dates, rearranges the page. Each press of
 * the button passes m_pageState and the date to NoticeButtonStep, whose answer says whether to
 * turn the page, which state comes next and whether to close. gNoticeFromEnable must be set before
 * the form loads, since it decides about the timer and about enabling the main window on closing.
 */
#include "handicap_views/Notice.h"

#include "handicap_views/esc_notice.h"
#include "handicap_views/view_controls.h"
#include "model/app_state.h"
#include "model/clock.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "session/app_events.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace handicap_views;

namespace {

constexpr int kWidthTwips = 6600;
constexpr int kHeightTwips = 6360;
constexpr int kBulletSize = 300;

// The paragraphs of the first page as designed: left, top, width, height.
struct Place {
    int left, top, width, height;
};
constexpr Place kMonitorPlace{540, 240, 5820, 1200};
constexpr Place kRevisionsPlace{540, 1620, 5820, 1300};
constexpr Place kFurtherPlace{540, 3100, 5820, 900};
constexpr Place kTrademarksPlace{540, 4180, 5820, 900};

void Put(QLabel *label, const Place &p)
{
    SetTwipsGeometry(label, p.left, p.top, p.width, p.height);
}

void SetBold(QLabel *label, double points)
{
    label->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), points, true));
}

} // namespace

Notice::Notice()
{
    SetCaption(QStringLiteral("ATTENTION!!"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, kWidthTwips, kHeightTwips);

    // The element numbers do not follow the order on the page: from the top it reads 4, 1, 2, 3.
    // Element 0 is used by the second page only.
    Label2[4] = MakeLabel(this, notice_text::Monitor(), 0, 0, 0, 0);
    Label2[1] = MakeLabel(this, notice_text::Revisions(), 0, 0, 0, 0);
    Label2[2] = MakeLabel(this, notice_text::FurtherInformation(), 0, 0, 0, 0);
    Label2[3] = MakeLabel(this, notice_text::Trademarks(), 0, 0, 0, 0);
    Label2[0] = MakeLabel(this, QString(), 210, 5000, 6000, 600);
    Label2[0]->hide();
    const std::pair<QLabel *, Place> paragraphs[] = {{Label2[4], kMonitorPlace},
                                                     {Label2[1], kRevisionsPlace},
                                                     {Label2[2], kFurtherPlace},
                                                     {Label2[3], kTrademarksPlace}};
    for (std::size_t i = 0; i < std::size(paragraphs); ++i) {
        const auto &[label, place] = paragraphs[i];
        Put(label, place);
        label->setWordWrap(true);
        // Pictures are numbered by position, not by label: Image1[1] stands beside Label2[4].
        // Element 0 stays null, so loops over the pictures start at 1.
        Image1[i + 1] = MakeBullet(this, 120, place.top, kBulletSize);
    }

    Label4 = MakeLabel(this, notice_text::OverrideNote(), 240, 3630, 6000, 525);
    SetBold(Label4, 8.25);
    Label4->hide();
    Label1 = MakeLabel(this, QString(), 240, 120, 600, 255);
    Label1->hide();

    Command3d1 = MakeButton(this, QStringLiteral("&Ok"), 2700, 5760, 1200, 420);
    // Two squares on either side of the button: lefts of 1980 and 2220, then 4260 and 4500, round
    // a button that spans 2700 to 3900.
    for (int i = 0; i < 4; ++i)
        Label3[std::size_t(i)] = MakeSquare(this, i < 2 ? 1980 + 240 * i : 4260 + 240 * (i - 2), 5895, 150);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Notice::Timer1_Timer);
    connect(Command3d1, &QPushButton::clicked, this, &Notice::Command3D1_Click);
}

void Notice::Form_Load()
{
    if (gNoticeFromEnable == 0)
        Timer1->start();
    Forms::EnableMain(false);
    // The date is read once, so the page state and the layout agree even if midnight passes in
    // between.
    const QDate today = Clock::Today();
    m_pageState = NoticeStartState(today);
    if (NoticeLayoutFor(today) == NoticeLayout::EarlyUsers)
        ArrangeForEarlyUsers();
    Command3d1->setFocus();
}

void Notice::ShowFromEnable()
{
    // Stops a timer that is already running, in case the form was loaded while the flag was still
    // 0.
    Timer1->stop();
    Show();
}

void Notice::ArrangeForEarlyUsers()
{
    SetBold(Label2[4], 9.25);
    Label2[4]->setText(notice_text::EarlyHeading());
    Label2[1]->setText(notice_text::EarlyParagraph());
    // The box grows from 1300 to 3000 twips and ends at 4620, over the places of the two
    // paragraphs hidden next.
    SetTwipsGeometry(Label2[1], kRevisionsPlace.left, kRevisionsPlace.top, kRevisionsPlace.width, 3000);
    Label2[2]->hide();
    Label2[3]->hide();
    for (int i = 1; i <= 4; ++i)
        Image1[std::size_t(i)]->hide(); // the pictures shrink to nothing
}

void Notice::ShowSecondPage()
{
    // Everything goes first and the wanted controls come back below, so the pictures, the squares
    // and Label1 stay hidden without being named.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->hide();

    Label4->show();

    SetBold(Label2[4], 9.25);
    Label2[4]->setText(notice_text::SecondPageHeading());
    SetTwipsGeometry(Label2[4], kMonitorPlace.left, 10, kMonitorPlace.width, 500);

    Label2[1]->setText(notice_text::EscChanges());
    SetTwipsGeometry(Label2[1], 210, 500, 6000, 1100);
    Label2[3]->setText(notice_text::EscChoice());
    SetTwipsGeometry(Label2[3], 210, 1600, 6000, 2300);
    Label2[2]->setText(notice_text::ContactClub());
    SetTwipsGeometry(Label2[2], 210, 4200, 6000, 1100);
    Label2[0]->setText(notice_text::SecondPageTrademarks());
    // height() is in pixels and the call takes twips, hence the factor; the label keeps its
    // height.
    SetTwipsGeometry(Label2[0], 210, 5000, 6000, Label2[0]->height() * kTwipsPerPixel);
    Label2[0]->setWordWrap(true);

    // Needed for element 0, hidden since the constructor, and for 2 and 3, which the early layout
    // may have hidden as well.
    for (QLabel *label : Label2)
        label->show();
    Command3d1->show();
    // A hidden widget cannot keep the keyboard focus, so the button has to be given it again.
    Command3d1->setFocus();
}

void Notice::Command3D1_Click()
{
    const NoticeStep step = NoticeButtonStep(m_pageState, Clock::Today());
    if (step.showSecondPage)
        ShowSecondPage();
    // Stored before the close, which comes last because it unloads the form.
    m_pageState = step.state;
    if (step.close)
        CloseNotice();
}

void Notice::CloseNotice()
{
    // The tips are asked for unless the owner's setting is exactly 1.
    if (gOwnerSettings[1].HideTips != 1)
        emit AppEvents::instance().tipsWindowRequested();
    // Form_Unload enables the main window too; for the enabling form it happens earlier, before
    // the unload.
    if (gNoticeFromEnable == 1)
        Forms::EnableMain(true);
    Unload();
}

void Notice::TitleBarClose()
{
    // Closed from its frame, the notice closes as its last page does.
    CloseNotice();
}

void Notice::Form_Unload(int &)
{
    // Counterpart of the EnableMain(false) in Form_Load, for an unload by whatever route.
    Forms::EnableMain(true);
}

// Makes the repeating timer fire once: the first tick, a second after the start, stops it and does
// nothing more.
void Notice::Timer1_Timer()
{
    Timer1->stop();
}
