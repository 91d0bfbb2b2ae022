/*
 * Carries a list or analysis window from load through activation to unload, with the differences
 * between windows read from m_frame. A filtered window copies the dialog's texts into its panels
 * at load, and a later activation that finds gRefreshPending at 1 runs the derived class's
 * Recompute. An unfiltered window is skipped at activation, so it has to compute at load. While
 * the dialog is in use the window may be disabled; TakeFilter or FilterCancelled enables it again
 * before ActivateAfterFilter can bring it forward.
 */
#include "pickers/analysis_window.h"

#include "model/app_state.h"
#include "pickers/frmFilter.h"
#include "platform/help.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/app_events.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// Leaves filterCaller empty, which is what IsFiltered tests. Form_Activate then does nothing, so
// without recomputesAtLoad the window would never compute through this class.
AnalysisWindow::Frame AnalysisWindow::UnfilteredFrame()
{
    Frame frame;
    frame.loadRefresh = LoadRefresh::Never;
    frame.mainWindow = MainWindowRule::AtLoad;
    frame.recomputesAtLoad = true;
    return frame;
}

AnalysisWindow::AnalysisWindow(Frame frame) : m_frame(std::move(frame))
{
    // The window shows the previous golfer's rounds, or a list of rounds that is no longer the golfer's.
    AppEvents &events = AppEvents::instance();
    // Passing this as the context ends both connections when the window is destroyed, so the
    // lambdas cannot run on a deleted window.
    connect(&events, &AppEvents::golferDataReloaded, this, [this] { Unload(); });
    connect(&events, &AppEvents::roundsChanged, this, [this] { Unload(); });
}

void AnalysisWindow::SetFilterPanels(QLabel *from, QLabel *to, QLabel *course)
{
    // The members are guarded pointers that become null when a label is deleted; code that reads
    // or writes the panels tests them first.
    m_from = from;
    m_to = to;
    m_course = course;
}

void AnalysisWindow::MakeCover(int widthTwips, int heightTwips)
{
    p1 = new QFrame(this);
    p1->setFrameShape(QFrame::NoFrame);
    SetGreyFace(p1);
    SetTwipsGeometry(p1, 0, 0, widthTwips, heightTwips);
    p1->hide();
}

void AnalysisWindow::ShowCover()
{
    // p1 stays null in a window that never called MakeCover. Raising it puts it above controls
    // created after it.
    if (p1) {
        p1->show();
        p1->raise();
    }
}

void AnalysisWindow::HideCover()
{
    if (p1)
        p1->hide();
}

// ---- The shared controls ----

void AnalysisWindow::SetUpFace(const QString &caption, int widthTwips, int heightTwips, int helpContext,
                               bool minimizeButton)
{
    SetCaption(caption);
    SetBorderStyle(BorderStyle::FixedSingle, true, minimizeButton);
    SetClientSizeTwips(this, widthTwips, heightTwips);
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetGreyFace(this);
    HelpContextID = helpContext;
}

namespace {

QPushButton *MakeButtonAt(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                          const std::optional<QFont> &font)
{
    // Without a font the shorter call is used, which leaves the choice to MakeTwipsButton.
    return font ? MakeTwipsButton(parent, caption, left, top, width, height, *font)
                : MakeTwipsButton(parent, caption, left, top, width, height);
}

// A button's word, with its access key on the first letter or without.
QString ButtonCaption(const QString &word, bool accessKey)
{
    // Qt takes the letter after '&' as the access key, so "&Print" answers to Alt+P.
    return accessKey ? QLatin1Char('&') + word : word;
}

} // namespace

void AnalysisWindow::MakeButtonRow(const ButtonRow &row, QPushButton *&filter, QPushButton *&print, QPushButton *&close)
{
    filter = MakeRowButton(row, 0, QStringLiteral("Filter"));
    print = MakeRowButton(row, 1, QStringLiteral("Print"));
    close = MakeRowButton(row, 2, QStringLiteral("Close"));
    ConnectButtonRow(row, filter, print, close);
}

// Close takes place 1 here, so the row has no gap where Print would be.
void AnalysisWindow::MakeButtonRow(const ButtonRow &row, QPushButton *&filter, QPushButton *&close)
{
    filter = MakeRowButton(row, 0, QStringLiteral("Filter"));
    close = MakeRowButton(row, 1, QStringLiteral("Close"));
    ConnectButtonRow(row, filter, nullptr, close);
}

void AnalysisWindow::MakePrintAndCloseRow(const ButtonRow &row, QPushButton *&print, QPushButton *&close)
{
    print = MakeRowButton(row, 0, QStringLiteral("Print"));
    close = MakeRowButton(row, 1, QStringLiteral("Close"));
    ConnectButtonRow(row, nullptr, print, close);
}

QPushButton *AnalysisWindow::MakeRowButton(const ButtonRow &row, int place, const QString &word)
{
    const Place &p = row.first;
    // The step runs from left edge to left edge, so it must exceed the width to leave a gap: with
    // left 120 and step 1000, place 2 starts at 2120.
    return MakeButtonAt(this, ButtonCaption(word, row.accessKeys), p.left + place * row.step, p.top, p.width, p.height,
                        row.font);
}

// A null filter or print means the row lacks that button, while close is required. The callbacks
// are copied into the connections, so the row itself may be a temporary.
void AnalysisWindow::ConnectButtonRow(const ButtonRow &row, QPushButton *filter, QPushButton *print, QPushButton *close)
{
    if (filter && row.onFilter)
        connect(filter, &QPushButton::clicked, this, row.onFilter);
    else if (filter)
        connect(filter, &QPushButton::clicked, this, &AnalysisWindow::OpenFilter);
    if (print && row.onPrint)
        connect(print, &QPushButton::clicked, this, row.onPrint);
    connect(close, &QPushButton::clicked, this, [this] { Unload(); });
}

QPushButton *AnalysisWindow::MakeHelpButton(const Place &place, const std::optional<QFont> &font)
{
    QPushButton *help =
        MakeButtonAt(this, QStringLiteral("&?"), place.left, place.top, place.width, place.height, font);
    connect(help, &QPushButton::clicked, this, [] { PressHelpKey(); });
    return help;
}

AnalysisWindow::PanelMaker AnalysisWindow::FigurePanels(PanelEdge edge)
{
    // The returned function keeps a pointer to this window, so it must not be called after the
    // window is gone.
    return [this, edge](const Place &p) { return MakeTwipsFigurePanel(this, p.left, p.top, p.width, p.height, edge); };
}

void AnalysisWindow::MakeFilterRow(const FilterRow &row, const PanelMaker &makePanel, QLabel *&course, QLabel *&from,
                                   QLabel *&toCaption, QLabel *&to)
{
    course = makePanel(row.course);
    from = makePanel(row.from);
    const Place &caption = row.toCaption;
    toCaption = MakeTwipsLabel(this, QStringLiteral("to"), caption.left, caption.top, caption.width, caption.height);
    toCaption->setAlignment(Qt::AlignCenter);
    to = makePanel(row.to);
    // The argument order here is from, to, course, unlike the order in which the panels are made;
    // all three are labels, so the compiler would not catch a swap.
    SetFilterPanels(from, to, course);
}

QString AnalysisWindow::FromText() const
{
    return m_from ? m_from->text() : QString();
}
QString AnalysisWindow::ToText() const
{
    return m_to ? m_to->text() : QString();
}
QString AnalysisWindow::CourseText() const
{
    return m_course ? m_course->text() : QString();
}

round_filter::Selection AnalysisWindow::CurrentSelection() const
{
    // The texts come from the panels, so dialog entries not yet applied have no effect on them.
    // The tournament flag is read from the global at each call.
    return round_filter::SelectionOf(FromText(), ToText(), CourseText(), gFilterTournamentOnly == 1);
}

// ---- Life cycle ----

void AnalysisWindow::Form_Load()
{
    setWindowState(Qt::WindowNoState);
    if (IsFiltered()) {
        // Set before the dialog is consulted, so a golfer without rounds keeps this text while
        // TakeFilter below replaces it for others.
        if (!m_frame.copiesFilterAlways && m_course)
            m_course->setText(round_filter::kAllCoursesPlain);
        if (m_frame.loadRefresh == LoadRefresh::Always)
            gRefreshPending = 1;
        if (m_frame.copiesFilterAlways || gRoundCount > 0) {
            // Reading the dialog loads it when it is not loaded yet, with the golfer's whole history.
            const frmFilter &filter = Forms::Get<frmFilter>();
            TakeFilter(filter.FromText(), filter.ToText(), filter.CourseText());
        }
        if (m_frame.loadRefresh == LoadRefresh::WithRounds && gRoundCount > 0)
            gRefreshPending = 1;
    }
    // Comes before the computation, so the main window is already disabled while Recompute runs.
    if (m_frame.mainWindow == MainWindowRule::AtLoad)
        Forms::EnableMain(false);
    // Does not clear gRefreshPending itself; a frame that also sets the flag at load leaves it for
    // the first activation.
    if (m_frame.recomputesAtLoad)
        RunRecompute();
}

void AnalysisWindow::Form_Activate()
{
    if (!IsFiltered())
        return;
    // Placed ahead of the refresh test so that it also happens at activations that compute
    // nothing.
    if (m_frame.cancelledReset == CancelledReset::EveryActivation && gFilterCancelled == 1)
        gFilterCancelled = 0;
    if (m_frame.mainWindow == MainWindowRule::EveryActivation)
        Forms::EnableMain(false);
    if (gRefreshPending != 1)
        return;
    // Cleared before computing, so an activation that occurs while Recompute runs, for example
    // after it reopens the filter, does not start a second computation.
    gRefreshPending = 0;
    if (m_frame.cancelledReset == CancelledReset::WhenRecomputing)
        gFilterCancelled = 0;
    RunRecompute();
    if (m_frame.hidesCoverAfterRecompute)
        HideCover();
}

void AnalysisWindow::RunRecompute()
{
    // Windows with the other two rules disable the main window in Form_Load or Form_Activate
    // instead.
    if (m_frame.mainWindow == MainWindowRule::WhenRecomputing)
        Forms::EnableMain(false);
    Recompute();
}

void AnalysisWindow::TitleBarClose()
{
    Unload();
}

void AnalysisWindow::Form_Unload(int &cancel)
{
    (void)cancel;
    // An unfiltered window leaves the flag as it was. The cancel argument is never set, so this
    // class does not refuse an unload.
    if (IsFiltered())
        gRefreshPending = 1;
    // The main window stays disabled only when both conditions hold: with the rule set and
    // gRListFromRound at 1 it is left alone, and with gRListFromRound at 0 it is enabled.
    if (!(m_frame.leavesMainDisabledForRoundCard && gRListFromRound != 0))
        Forms::EnableMain(true);
    if (m_frame.hidesFilterOnUnload)
        if (frmFilter *filter = Forms::IfLoaded<frmFilter>())
            filter->Hide();
}

// ---- The filter ----

void AnalysisWindow::OpenFilter()
{
    // Set before the dialog is shown, so that FindFilterCaller can already match this window by
    // name.
    gFilterCaller = m_frame.filterCaller;
    setEnabled(false);
    Forms::Show<frmFilter>();
}

void AnalysisWindow::ReopenFilter()
{
    gFilterCaller = m_frame.filterCaller;
    Forms::Show<frmFilter>();
    // Without this rule the window's enabled state is left unchanged, unlike in OpenFilter, which
    // disables it unconditionally.
    if (m_frame.disablesItselfWhenReopeningFilter)
        setEnabled(false);
}

// Form_Load uses this as well as the dialog. It only copies texts and enables the window;
// computing is left to gRefreshPending and the next activation.
void AnalysisWindow::TakeFilter(const QString &from, const QString &to, const QString &course)
{
    if (m_from)
        m_from->setText(from);
    if (m_to)
        m_to->setText(to);
    if (m_course)
        m_course->setText(course);
    setEnabled(true);
}

void AnalysisWindow::FilterCancelled(const round_filter::CancelRule &rule)
{
    // Returns before enabling, so a hidden window under this rule also keeps its cover as it was.
    if (rule.onlyWhenVisible && !isVisible())
        return;
    setEnabled(true);
    if (rule.hidesCover)
        HideCover();
}

void AnalysisWindow::ActivateAfterFilter()
{
    // The window must be enabled first, so this has to follow TakeFilter or FilterCancelled;
    // called earlier, it does nothing.
    if (!isVisible() || !isEnabled())
        return;
    raise();
    activateWindow();
}

AnalysisWindow *AnalysisWindow::FindFilterCaller(const QString &name)
{
    // Unfiltered windows have an empty filterCaller, so an empty name would otherwise match one of
    // them.
    if (name.isEmpty())
        return nullptr;
    for (Form *form : Forms::AllLoaded()) {
        auto *window = qobject_cast<AnalysisWindow *>(form);
        // The cast gives null for forms of other classes. The first loaded window with this name
        // is returned.
        if (window && window->IsFormLoaded() && window->m_frame.filterCaller == name)
            return window;
    }
    return nullptr;
}
