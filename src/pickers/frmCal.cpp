#include "pickers/frmCal.h"

#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/clock.h"
#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"
#include "model/ole_date.h"
#include "pickers/frmFilter.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/app_events.h"

#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <vector>

using namespace calendar;

bool FilterDialogVisible()
{
    const frmFilter *filter = Forms::IfLoaded<frmFilter>();
    return filter != nullptr && filter->isVisible();
}

void CalendarDayPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {
QString ColourStyle(unsigned bgr)
{
    const int red = static_cast<int>(bgr & 0xFF);
    const int green = static_cast<int>((bgr >> 8) & 0xFF);
    const int blue = static_cast<int>((bgr >> 16) & 0xFF);
    return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(red).arg(green).arg(blue);
}

std::vector<double> RoundDates()
{
    // The rounds on file; a count that runs past the list reads only what is there.
    std::vector<double> dates;
    const int count = std::min<int>(gRoundCount, gRounds.UBound());
    for (int i = 1; i <= count; ++i)
        dates.push_back(gRounds[i].Date.toDouble());
    return dates;
}

bool IsFilterMode(int mode)
{
    switch (mode) {
    case 23:
    case 41:
    case 42:
    case 44:
    case 429:
    case 440:
    case 944:
        return true;
    default:
        return false;
    }
}
} // namespace

frmCal::frmCal()
{
    SetBorderStyle(BorderStyle::FixedDialog, false);
    SetCaption(QString());
    SetClientSizeTwips(this, 2160, 2685);
    // Another golfer's data or restored data: the round marks shown are no longer his.
    connect(&AppEvents::instance(), &AppEvents::golferDataReloaded, this, [this] { Unload(); });

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(Frame1, 60, -30, 2025, 435);
    panel3d2 = MakeTwipsLabel(Frame1, QString(), 60, 150, 1935, 225);
    panel3d2->setAlignment(Qt::AlignCenter);

    Label1 = MakeTwipsLabel(this, QStringLiteral(" S    M    T    W    T    F    S"), 60, 480, 1995, 195);
    Label1->setFont(ScreenFont(QStringLiteral("Arial"), 8.25, true));

    const QFont sansSerif = ScreenFont(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(sansSerif);
    for (int i = 0; i < kDayPanelCount; ++i) {
        auto *panel = new CalendarDayPanel(this);
        panel->setFrameShape(QFrame::Box);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(sansSerif);
        panel->setAutoFillBackground(true);
        SetTwipsGeometry(panel, 30 + 300 * (i % 7), 720 + 270 * (i / 7), 285, 255);
        connect(panel, &CalendarDayPanel::clicked, this, [this, i] { pnlDay_Click(i); });
        pnlday[static_cast<size_t>(i)] = panel;
    }

    hscrDate = new QScrollBar(Qt::Horizontal, this);
    hscrDate->setRange(kMinPosition, kMaxPosition);
    hscrDate->setSingleStep(1);
    hscrDate->setPageStep(12);
    hscrDate->setEnabled(false);
    SetTwipsGeometry(hscrDate, 630, 2100, 1455, 240);
    connect(hscrDate, &QScrollBar::valueChanged, this, [this] { hscrDate_Change(); });

    cmdtoday = MakeTwipsButton(this, QStringLiteral("Today"), 30, 2370, 1095, 255);
    connect(cmdtoday, &QPushButton::clicked, this, [this] { cmdtoday_Click(); });
    Command3d1 = MakeTwipsButton(this, QStringLiteral("Cancel"), 1110, 2370, 1005, 255);
    connect(Command3d1, &QPushButton::clicked, this, [this] { Command3D1_Click(); });

    // The scroll bar comes first in the tab order.
    SetTabChain({hscrDate, cmdtoday, Command3d1});
    HelpContextID = 405;
}

void frmCal::ShowInMode(int mode)
{
    frmCal &calendar = Forms::Get<frmCal>();
    if (!calendar.m_modeBeforePick)
        calendar.m_modeBeforePick = gFormMode;
    calendar.m_pickMode = static_cast<int16_t>(mode);
    gFormMode = calendar.m_pickMode;
    calendar.Show();
}

void frmCal::Form_Unload(int &)
{
    if (m_modeBeforePick && gFormMode == m_pickMode)
        gFormMode = *m_modeBeforePick;
    m_modeBeforePick.reset();
}

void frmCal::Form_Load()
{
    OpenOnCalendarDate();
}

void frmCal::showEvent(QShowEvent *event)
{
    // Every opening lays out the month of the current gCalendarDate (or of the date the opener asked for)
    // with the golfer's rounds, also the first one after the window was loaded hidden at start-up.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    OpenOnCalendarDate();
    m_openingDate.reset();
    CenterOnScreen();
    Form::showEvent(event);
}

void frmCal::ShowOnDate(double date)
{
    m_openingDate = date;
    if (isVisible())
        OpenOnCalendarDate();
    Show();
}

void frmCal::OpenOnCalendarDate()
{
    const YearMonth shown = ClampedMonth(FromOleDate(m_openingDate.value_or(gCalendarDate.toDouble())));
    hscrDate->setEnabled(true);
    {
        const QSignalBlocker quiet(hscrDate);
        hscrDate->setValue(MonthToPosition(shown.year, shown.month));
    }
    LayOutMonth(shown);
}

void frmCal::Form_Activate()
{
    gRefreshPending = 1;
    const bool filterVisible = FilterDialogVisible();
    HelpContextID = HelpContextForMode(gFormMode, filterVisible);
}

void frmCal::Form_Deactivate()
{
    // Another window of the program became active: the calendar closes without a pick.
    if (!m_picking)
        Unload();
}

void frmCal::hscrDate_Change()
{
    LayOutMonth(PositionToMonth(hscrDate->value()));
}

void frmCal::LayOutMonth(const YearMonth &shown)
{
    m_layout = LayoutMonth(shown);
    panel3d2->setText(MonthCaption(shown));
    for (int i = 0; i < kDayPanelCount; ++i) {
        const DayPanel &day = m_layout.panels[static_cast<size_t>(i)];
        CalendarDayPanel *panel = pnlday[static_cast<size_t>(i)];
        panel->setVisible(true);
        panel->setText(day.caption);
        panel->setEnabled(day.enabled);
    }
    const std::vector<double> dates = gRoundCount >= 1 ? RoundDates() : std::vector<double>{};
    m_roundMarks = RoundDayMarks(m_layout, dates);
    m_todayPanel = -1;
    PaintPanels();
}

void frmCal::PaintPanels()
{
    const auto colours = PanelColours(m_roundMarks, m_todayPanel);
    for (int i = 0; i < kDayPanelCount; ++i) {
        // Navy text on the panel's background; a disabled panel keeps the same look.
        pnlday[static_cast<size_t>(i)]->setStyleSheet(ColourStyle(colours[static_cast<size_t>(i)]) +
                                                      QStringLiteral("color: rgb(0,0,128);"));
    }
}

void frmCal::cmdtoday_Click()
{
    const QDate today = Clock::Today();
    const YearMonth month = ClampedMonth(today);
    hscrDate->setEnabled(true);
    hscrDate->setValue(MonthToPosition(month.year, month.month)); // lays the month out when it changes
    if (m_layout.shown == YearMonth{today.year(), today.month()}) {
        m_todayPanel = PanelOfDay(m_layout, today.day());
        PaintPanels();
    }
}

void frmCal::Command3D1_Click()
{
    gChangePromptDone = 1;
    gCalendarClosed = 1;
    Unload();
}

void frmCal::pnlDay_Click(int index)
{
    if (index < 0 || index >= kDayPanelCount || !m_layout.panels[static_cast<size_t>(index)].enabled)
        return;
    gCurrentRound = 0;
    // A day picked for the round card re-dates its round; a day picked for a filter changes no record,
    // and the card's changed flag stays what its own edits made it.
    if (!IsFilterMode(gFormMode))
        gDataChanged = 1;
    const double picked = PickedDateValue(m_layout.shown, m_layout.panels[static_cast<size_t>(index)].day);
    AppEvents &events = AppEvents::instance();

    if (gFormMode == kModeCalendar) {
        gCalendarDate = TaggedValue::Date(picked);
        if (gRoundCount == 0)
            return; // nothing to open: the calendar stays open
        gCurrentRound = static_cast<int16_t>(RoundOpenedByPick(RoundDates(), picked));
        gFormMode = kModeStoredRound;
        gDataChanged = 0;
        emit events.roundWindowRequested();
        // The calendar is done: it never stays open in the round window's mode, where a further click would
        // re-date a round and replace the index. Closing it stores nothing further.
        Unload();
        return;
    }

    m_picking = true;
    gCalendarDate = TaggedValue::Date(picked);
    gCalendarClosed = 1;
    const int mode = gFormMode;
    if (mode == kModeAddRound || mode == kModeStoredRound)
        SetIndexInForceOnDay(picked);
    int target = 0;
    if (IsFilterMode(mode)) {
        target = gCalendarTarget.toInt();
        if (target == 1) {
            gDateChangeCode = 5;
            gCalendarTarget = 0;
        } else if (target == 2) {
            gDateChangeCode = 10;
            gCalendarTarget = 0;
        }
    }
    Unload();
    // The window that opened the calendar in this mode takes the date (and, for the filter dialog, into the
    // field it asked for).
    emit events.datePicked(mode, picked, target);
}

void SetIndexInForceOnDay(double picked)
{
    const int round = RoundWhoseIndexApplies(RoundDates(), picked);
    if (round > 0)
        gHandicapIndex = TaggedValue::Single(gRounds[round].IndexAtRound);
    else if (gHolesMode == 18)
        CalcHandicapIndex18();
    else
        CalcHandicapIndex9();
}

RoundCardPick RoundCardForPickedDay(double picked, const QString &slopeText)
{
    RoundCardPick pick;
    pick.dateText = Format(FromOleDate(picked), QStringLiteral("dddddd"));
    const double index = gHandicapIndex.toDouble();
    if (index > kNoIndexAbove)
        pick.grey = gHandicapEnabled == 0 ? 1 : 0;
    pick.courseHandicap = CourseHandicapText(index, Val(slopeText));
    return pick;
}
