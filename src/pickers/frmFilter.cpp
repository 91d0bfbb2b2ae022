/*
 * Lets the user narrow the rounds by date range, year, month, course or tournament, and hands the
 * choice to the window that asked for it. The usual path of a click is ReadShared, a round_filter
 * function that changes m_state, then ShowState, which writes the shared values back and fills the
 * controls. A date takes a longer way: the calendar sends it by signal, and the recount waits for
 * this dialog's next activation, steered by gRefreshPending. Apply and Cancel both hide the dialog
 * rather than unload it, so m_state outlives them until Reload.
 */
#include "pickers/frmFilter.h"

#include "model/app_state.h"
#include "model/clock.h"
#include "model/ole_date.h"
#include "pickers/analysis_window.h"
#include "pickers/frmCal.h"
#include "platform/help.h"
#include "platform/key_adapter.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/app_events.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace round_filter;

// Qt sends the release to the label that was pressed, even when the pointer has left it. The test
// against rect() lets the user call off a click by dragging away before letting go.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

const char *const kMonthCaptions[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A sunken white panel that shows a text.
template <class Panel>
void SinkPanel(Panel *panel)
{
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // Without the automatic fill the label would not paint its background, and the white set in
    // the Window role below would not show.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    panel->setAlignment(Qt::AlignCenter);
}

QLineEdit *MakeReadOnlyBox(QWidget *parent, int l, int t, int w, int h)
{
    QLineEdit *box = MakeTwipsTextBox(parent, l, t, w, h);
    // The program can still set the text of a read-only box; with no focus policy it also stays
    // out of the tab order and takes no focus from a click.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

frmFilter::frmFilter()
{
    setObjectName(QStringLiteral("frmFilter"));
    SetCaption(QStringLiteral("Filter"));
    SetBorderStyle(BorderStyle::FixedDialog);
    SetClientSizeTwips(this, 5400, 5040);
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetGreyFace(this);
    HelpContextID = 445;

    Frame1 = new QGroupBox(QStringLiteral("Date Filter"), this);
    SetTwipsGeometry(Frame1, 120, 60, 5160, 2340);
    Command3d2 = MakeTwipsButton(Frame1, QStringLiteral("&From"), 150, 300, 900, 345);
    pnlfrom = new ClickLabel(Frame1);
    SinkPanel(pnlfrom);
    SetTwipsGeometry(pnlfrom, 1140, 300, 1920, 345);
    Command3d3 = MakeTwipsButton(Frame1, QStringLiteral("&To"), 150, 750, 900, 345);
    pnlto = new ClickLabel(Frame1);
    SinkPanel(pnlto);
    SetTwipsGeometry(pnlto, 1140, 750, 1920, 345);
    cmdyear = MakeTwipsButton(Frame1, QStringLiteral("&Year"), 3300, 300, 1680, 345);
    pnlyearview = MakeTwipsLabel(Frame1, QStringLiteral("Enter the year to view"), 3240, 720, 1860, 225);
    pnlyearview->setAlignment(Qt::AlignCenter);
    Pnlenter = MakeTwipsLabel(Frame1, QStringLiteral("then hit Enter"), 3240, 930, 1860, 225);
    Pnlenter->setAlignment(Qt::AlignCenter);
    txtyear = MakeTwipsTextBox(Frame1, 3750, 1170, 840, 315);
    SetMaxLength(txtyear, 4);
    txtyear->setAlignment(Qt::AlignCenter);
    // The prompt starts hidden. Whether txtyear is visible also serves as state: ApplyTypedYear
    // and cmdApply_Click take a visible box to mean that a year is still waiting to be applied.
    pnlyearview->hide();
    Pnlenter->hide();
    txtyear->hide();
    for (int i = 0; i < 12; ++i) {
        // Two rows of six: August, i = 7, lies in column 1 of row 1, at left 150 + 825 = 975 and
        // top 1560 + 360 = 1920.
        QPushButton *month = MakeTwipsButton(Frame1, QString::fromLatin1(kMonthCaptions[i]), 150 + (i % 6) * 825,
                                             1560 + (i / 6) * 360, 780, 330);
        month->setEnabled(false);
        connect(month, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[static_cast<std::size_t>(i)] = month;
    }

    Frame2 = new QGroupBox(QStringLiteral("Course Filter"), this);
    SetTwipsGeometry(Frame2, 120, 2460, 5160, 1260);
    Combo1 = new ComboBox(Frame2, ComboBox::Style::DropdownList);
    SetTwipsGeometry(Combo1, 150, 300, 3180, 345);
    Command3d1 = MakeTwipsButton(Frame2, QStringLiteral("All Courses"), 3480, 300, 1530, 345);
    pnlall = MakeReadOnlyBox(Frame2, 150, 780, 3180, 315);

    cmdtournamen = MakeTwipsButton(this, QStringLiteral("T&ournament"), 120, 3840, 1620, 405);
    cmdAllrounds = MakeTwipsButton(this, QStringLiteral("All &Rounds/Reset"), 1860, 3840, 1860, 405);
    Label1 = MakeTwipsLabel(this, QStringLiteral("# of Rounds"), 3840, 3780, 1440, 225);
    Label1->setAlignment(Qt::AlignCenter);
    pnltotround = MakeReadOnlyBox(this, 4020, 4020, 1080, 315);
    pnltotround->setAlignment(Qt::AlignCenter);
    pnltotround->setEnabled(false);
    cmdApply = MakeTwipsButton(this, QStringLiteral("&Apply"), 120, 4440, 1620, 435);
    Command2 = MakeTwipsButton(this, QStringLiteral("&Cancel"), 1860, 4440, 1620, 435);
    Command3D4 = MakeTwipsButton(this, QStringLiteral("&?"), 4860, 4500, 375, 375);

    SetTabChain({Command3d2, Command3d3, cmdyear, txtyear});
    // The chain above ends at txtyear, and previous carries that end through both loops, so the
    // months and then the remaining controls follow without a gap.
    QWidget *previous = txtyear;
    for (QPushButton *month : Command1) {
        setTabOrder(previous, month);
        previous = month;
    }
    for (QWidget *next : std::initializer_list<QWidget *>{Combo1, Command3d1, cmdtournamen, cmdAllrounds, cmdApply,
                                                          Command2, Command3D4}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(Command3d2, &QPushButton::clicked, this, [this] { Command3d2_Click(); });
    connect(Command3d3, &QPushButton::clicked, this, [this] { Command3d3_Click(); });
    connect(pnlfrom, &ClickLabel::clicked, this, [this] { pnlFrom_Click(); });
    connect(pnlto, &ClickLabel::clicked, this, [this] { pnlTo_Click(); });
    connect(cmdyear, &QPushButton::clicked, this, [this] { cmdyear_Click(); });
    // Enter arrives through this handler and loss of focus through the event filter installed
    // next; both end in ApplyTypedYear.
    AttachKeyEvents(txtyear, {nullptr, [this](int &k) { Txtyear_KeyPress(k); }, nullptr});
    txtyear->installEventFilter(this);
    connect(Combo1, &ComboBox::Click, this, [this] { Combo1_Click(); });
    connect(Command3d1, &QPushButton::clicked, this, [this] { Command3d1_Click(); });
    connect(cmdtournamen, &QPushButton::clicked, this, [this] { cmdtournamen_Click(); });
    connect(cmdAllrounds, &QPushButton::clicked, this, [this] { cmdAllrounds_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3D4, &QPushButton::clicked, this, [this] { Command3D4_Click(); });

    AppEvents &events = AppEvents::instance();
    connect(&events, &AppEvents::datePicked, this, &frmFilter::DatePicked);
    // Another golfer's data, restored data, or a round added or deleted: the filter starts afresh.
    connect(&events, &AppEvents::golferDataReloaded, this, [] { Reload(); });
    connect(&events, &AppEvents::roundsChanged, this, [] { Reload(); });
}

// Runs from connections of the very dialog it unloads, so it uses no member of it. Get fetches the
// form again without showing it.
void frmFilter::Reload()
{
    Forms::Unload<frmFilter>();
    Forms::Get<frmFilter>();
}

QString frmFilter::FromText() const
{
    return pnlfrom->text();
}
QString frmFilter::ToText() const
{
    return pnlto->text();
}
QString frmFilter::CourseText() const
{
    return pnlall->text();
}
QString frmFilter::CountText() const
{
    return pnltotround->text();
}

// ---- State in and out ----

void frmFilter::ReadShared()
{
    // These two values are shared with other windows; a day picked for a filter, for example, sets
    // gDateChangeCode to 5 or 10. Handlers read them before changing m_state, or WriteShared would
    // put an outdated code back over the calendar's.
    m_state.tournamentOnly = gFilterTournamentOnly == 1;
    m_state.dateChangeCode = gDateChangeCode.toInt();
}

void frmFilter::WriteShared()
{
    gFilterTournamentOnly = m_state.tournamentOnly ? 1 : 0;
    if (gDateChangeCode.toInt() != m_state.dateChangeCode)
        gDateChangeCode = m_state.dateChangeCode;
}

// WriteShared has to come first, because ShowTournamentState takes the bold face from
// gFilterTournamentOnly and not from m_state. refillCourses is false for the handlers that choose
// a course, which leave the list as it stands.
void frmFilter::ShowState(bool refillCourses)
{
    WriteShared();
    pnlfrom->setText(m_state.from);
    pnlto->setText(m_state.to);
    pnlall->setText(m_state.course);
    // Setting the text leaves the cursor at its end, which would scroll a long course name so that
    // its start is out of sight.
    pnlall->setCursorPosition(0);
    pnltotround->setText(m_state.count);
    for (std::size_t i = 0; i < Command1.size(); ++i)
        Command1[i]->setEnabled(m_state.monthEnabled[i]);
    if (refillCourses) {
        Combo1->SetRedraw(false);
        Combo1->Clear();
        for (const QString &course : m_state.courses)
            Combo1->AddItem(course);
        Combo1->SetRedraw(true);
    }
    ShowTournamentState();
}

void frmFilter::ShowTournamentState()
{
    QFont font = cmdtournamen->font();
    font.setBold(gFilterTournamentOnly == 1);
    cmdtournamen->setFont(font);
}

void frmFilter::FocusApply()
{
    if (isVisible())
        cmdApply->setFocus(Qt::OtherFocusReason);
}

void frmFilter::HideYearPrompt()
{
    pnlyearview->hide();
    Pnlenter->hide();
    txtyear->hide();
}

// The count, with the correction of a picked date that crosses the other one.
void frmFilter::RecountAndCheck()
{
    // Picks up the change code the calendar stored, which Recount needs to know what was changed.
    // The message comes last, so that the corrected dates and count are already on show behind it.
    ReadShared();
    const std::optional<Message> message = Recount(m_state, RoundsOnFile());
    gCalendarClosed = 0;
    ShowState(true);
    FocusApply();
    if (message)
        MsgBox(message->text, message->style, message->title);
}

// ---- Life cycle ----

void frmFilter::Form_Load()
{
    setWindowState(Qt::WindowNoState);
    // Makes the first activation after loading run RecountAndCheck.
    gRefreshPending = 1;
    ReadShared();
    const std::span<const RoundRecord> rounds = RoundsOnFile();
    LoadInitial(m_state, rounds, ToOleDate(Clock::Today()));
    if (!rounds.empty())
        gCalendarClosed = 0;
    txtyear->setText(QString::number(Clock::Today().year()));
    ShowState(true);
}

void frmFilter::Form_Activate()
{
    if (gRefreshPending == 1) {
        // Cleared before the recount, because closing its message box can activate the dialog
        // again, and a flag still set would start a second recount.
        gRefreshPending = 0;
        RecountAndCheck();
    }
}

// Closing by the title bar counts as Cancel, so the window that opened the filter is told in the
// same way.
void frmFilter::TitleBarClose()
{
    Command2_Click();
}

// ---- Dates ----

void frmFilter::OpenCalendar(int target)
{
    ReadShared();
    // Choosing a date ends the tournament-only view. Only the shared flag and the button's face
    // are brought up to date here; the count waits until a date has been picked.
    m_state.tournamentOnly = false;
    WriteShared();
    ShowTournamentState();
    HideYearPrompt();
    // The target goes out through this shared value and comes back as an argument of datePicked. A
    // pick resets it to 0 and turns target 1 into change code 5 and target 2 into 10.
    gCalendarTarget = target;
    // The calendar hands its pick to this dialog in the mode of the window that opened it: also while the
    // round card, opened from the rounds list, has set its own mode (a pick must never re-date a round).
    // The card's mode comes back when the calendar closes, picked or not.
    const int callerMode = ModeOfFilterCaller(gFilterCaller.toString());
    // When the caller has no mode of its own, callerMode is 0 and the calendar opens in the mode
    // that is already set.
    if (!IsFilterWindowMode(gFormMode) && callerMode != 0)
        frmCal::ShowInMode(callerMode);
    else
        Forms::Show<frmCal>();
}

void frmFilter::Command3d2_Click()
{
    OpenCalendar(1);
}
void frmFilter::Command3d3_Click()
{
    OpenCalendar(2);
}
// A click on the date itself opens no calendar; it only moves the focus to Apply, as does one on
// the other date.
void frmFilter::pnlFrom_Click()
{
    cmdApply->setFocus(Qt::MouseFocusReason);
}
void frmFilter::pnlTo_Click()
{
    cmdApply->setFocus(Qt::MouseFocusReason);
}

// The signal also carries picks meant for other windows, hence the test of mode and target. The
// mode must come from the argument: the calendar has unloaded before it sends the signal, and
// unloading may already have put gFormMode back.
void frmFilter::DatePicked(int mode, double oleDate, int target)
{
    if (!IsFilterWindowMode(mode) || (target != 1 && target != 2))
        return;
    // The count still belongs to the old range at this point. The calendar set gRefreshPending
    // when it became active, so Form_Activate runs the recount once this dialog is in front again.
    TakePickedDate(m_state, target, oleDate);
    (target == 1 ? pnlfrom : pnlto)->setText(target == 1 ? m_state.from : m_state.to);
    // The dialog comes back to the front; its activation counts and checks the new date.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

// ---- Year and months ----

void frmFilter::cmdyear_Click()
{
    ReadShared();
    m_state.tournamentOnly = false;
    WriteShared();
    ShowTournamentState();
    // Showing the box changes no dates yet. The year counts when Enter is pressed, the box loses
    // the focus or Apply is clicked.
    pnlyearview->show();
    Pnlenter->show();
    txtyear->show();
    txtyear->setFocus(Qt::OtherFocusReason);
    txtyear->selectAll();
}

void frmFilter::ApplyTypedYear()
{
    // Hiding the box and moving the focus to Apply can both raise FocusOut, which leads back here;
    // the flag stops that inner call. The visibility test keeps a year from being applied again
    // once the prompt is gone.
    if (m_applyingYear || !txtyear->isVisible())
        return;
    m_applyingYear = true;
    ReadShared();
    txtyear->setText(EnterYear(m_state, RoundsOnFile(), txtyear->text()));
    gCalendarClosed = 0;
    HideYearPrompt();
    ShowState(true);
    FocusApply();
    m_applyingYear = false;
}

void frmFilter::Txtyear_KeyPress(int &KeyAscii)
{
    // 13 is the carriage return that Enter sends; other keys pass through unchanged.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        ApplyTypedYear();
    }
}

void frmFilter::txtyear_LostFocus()
{
    ApplyTypedYear();
}

bool frmFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtyear && event->type() == QEvent::FocusOut) {
        // The box loses the focus to another control of the dialog (not when the window itself goes to the
        // background, as for a message box).
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A popup is, for instance, the box's own context menu, and opening it must not apply a
        // half-typed year.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtyear_LostFocus();
    }
    return Form::eventFilter(watched, event);
}

void frmFilter::Command1_Click(int index)
{
    ReadShared();
    // The index runs from 0 for January to 11 for December, as bound in the constructor.
    ChooseMonth(m_state, RoundsOnFile(), index);
    gCalendarClosed = 0;
    ShowState(true);
    FocusApply();
}

// ---- Courses and rounds ----

void frmFilter::Combo1_Click()
{
    ReadShared();
    ChooseCourse(m_state, RoundsOnFile(), Combo1->ListIndex());
    // Rebuilding the list here would take away the entry the user has just chosen from it.
    ShowState(false);
    FocusApply();
}

void frmFilter::Command3d1_Click()
{
    ReadShared();
    HideYearPrompt();
    ChooseAllCourses(m_state, RoundsOnFile());
    ShowState(false);
    FocusApply();
}

void frmFilter::cmdtournamen_Click()
{
    ReadShared();
    ChooseTournamentOnly(m_state, RoundsOnFile());
    gCalendarClosed = 0;
    ShowState(true);
    FocusApply();
}

void frmFilter::cmdAllrounds_Click()
{
    ReadShared();
    HideYearPrompt();
    ResetToAllRounds(m_state, RoundsOnFile());
    ShowState(true);
    FocusApply();
}

// ---- Apply, Cancel, Help ----

void frmFilter::cmdApply_Click()
{
    // A year still typed in the box counts first, so that the check below sees the rounds it selects.
    if (txtyear->isVisible())
        ApplyTypedYear();
    // On a refusal the dialog stays open with its state unchanged, and the caller hears nothing.
    if (const std::optional<Message> refusal = ApplyRefusal(m_state)) {
        MsgBox(refusal->text, refusal->style, refusal->title);
        return;
    }
    gRefreshPending = 1;
    const QString caller = gFilterCaller.toString();
    AnalysisWindow *window = IsFilterCaller(caller) ? AnalysisWindow::FindFilterCaller(caller) : nullptr;
    // The window takes the filter before the dialog hides and is activated only afterwards, so it
    // already holds the new dates and course when it comes to the front. If no window is found,
    // the dialog just hides.
    if (window)
        window->TakeFilter(FromText(), ToText(), CourseText());
    Hide();
    if (window)
        window->ActivateAfterFilter();
}

// Nothing chosen so far is undone: m_state and the controls keep it while the dialog is hidden.
// The rule for the caller decides separately whether the shared cancelled flag is set and whether
// a window is looked up, and the flag is set before that window is told.
void frmFilter::Command2_Click()
{
    const QString caller = gFilterCaller.toString();
    const CancelRule rule = CancelRuleFor(caller);
    if (rule.setsCancelledFlag)
        gFilterCancelled = 1;
    AnalysisWindow *window = rule.known ? AnalysisWindow::FindFilterCaller(caller) : nullptr;
    if (window)
        window->FilterCancelled(rule);
    Hide();
    if (window)
        window->ActivateAfterFilter();
}

void frmFilter::Command3D4_Click()
{
    PressHelpKey();
}
