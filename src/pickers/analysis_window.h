// The frame of the list and analysis windows (the rounds list, the trend, score distribution, differential,
// hole, tracking average and index history windows, and the unfiltered index, course handicap and course
// average windows): how such a window is opened, keeps the main window disabled while it is up, takes its
// round selection from the round filter dialog (frmFilter), decides when to recompute, hands over to the
// dialog and back, and closes.
//
// The one refresh flag gRefreshPending serves all of these windows and the filter dialog: whichever of them
// is activated next while it is 1 sets it to 0 and recomputes. A filtered window sets it when it loads (so
// that its first activation computes), Apply sets it and activates the window that opened the dialog (so
// that this window, and no other, recomputes with the new filter), and every window sets it when it
// unloads. Cancel sets nothing, so the window keeps what it shows.
//
// How a window uses it:
//  1. Derive from AnalysisWindow and pass the window's Frame (below) to the constructor. A filtered window
//     gives the form name it puts into gFilterCaller ("frmtrend1", "frmGpar", ...).
//  2. In the constructor make the three filter panels (`pnlfrom`, `pnlto`, `pnlCall`) with MakeFilterRow (or
//     register its own with SetFilterPanels); a window with a cover calls MakeCover() after its other controls, so that the cover
//     lies in front of them (`p1`).
//  3. Override Recompute(): the window's own computation from gRounds, for the rounds that IsSelected(round,
//     CurrentSelection()) accepts (plus the window's own conditions). When it finds too few rounds it says
//     so in its own words and calls ReopenFilter().
//  4. Make the face with SetUpFace, and the Filter, Print and Close buttons, the "?" button and the filter
//     panels with MakeButtonRow (MakePrintAndCloseRow in an unfiltered window), MakeHelpButton and
//     MakeFilterRow, giving their places and captions: Filter
//     opens the filter (OpenFilter()), Close and the title bar unload the window, "?" presses the help key.
//     A window whose Close does more makes its own button and overrides TitleBarClose to run its handler.
//  5. A window that overrides Form_Load, Form_Activate or Form_Unload calls this class's version in it.
// The main window's command sets gFormMode to the window's mode code and shows it (Forms::Show<T>()).
#pragma once

#include "pickers/round_filter.h"
#include "platform/form.h"
#include "platform/view_controls.h"

#include <QFont>
#include <QPointer>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

class AnalysisWindow : public Form {
    Q_OBJECT
public:
    // When the load asks for a recomputation at the first activation.
    enum class LoadRefresh {
        Always,     // the refresh flag is set at every load
        WithRounds, // only when the golfer has rounds
        Never,      // the load leaves the flag alone (the window computes at its load)
    };
    // When the window disables the main window.
    enum class MainWindowRule {
        EveryActivation, // at every activation
        WhenRecomputing, // before every recomputation (at the load too, for a window that computes there)
        AtLoad,          // at its load (an unfiltered window, which computes once, there)
    };
    // When the window resets the filter's cancelled flag (nothing depends on it; the windows differ).
    enum class CancelledReset { Never, EveryActivation, WhenRecomputing };

    struct Frame {
        // The form name put into gFilterCaller by the Filter button; empty for an unfiltered window.
        QString filterCaller;
        // The load copies the dialog's From, To and course texts even when the golfer has no rounds, and
        // does not first set the course panel to "ALL COURSES" (the rounds list).
        bool copiesFilterAlways = false;
        LoadRefresh loadRefresh = LoadRefresh::Always;
        MainWindowRule mainWindow = MainWindowRule::WhenRecomputing;
        CancelledReset cancelledReset = CancelledReset::Never;
        // The window computes at once when it loads (the rounds list, and every unfiltered window).
        bool recomputesAtLoad = false;
        // The cover is hidden after every recomputation at an activation (the rounds list).
        bool hidesCoverAfterRecompute = false;
        // When too few rounds reopen the filter, the window disables itself too (the index history).
        bool disablesItselfWhenReopeningFilter = false;
        // Closing leaves the main window disabled while the round card that opened the window is up
        // (gRListFromRound = 1; the rounds list); the card enables it when it closes.
        bool leavesMainDisabledForRoundCard = false;
        // Closing hides the filter dialog (the rounds list).
        bool hidesFilterOnUnload = false;
    };

    // The rules of an unfiltered window: it computes once, when it loads, with the main window disabled from
    // then on until it closes (the index, course handicap and course average windows).
    static Frame UnfilteredFrame();

    explicit AnalysisWindow(Frame frame);

    const Frame &FrameRules() const { return m_frame; }
    bool IsFiltered() const { return !m_frame.filterCaller.isEmpty(); }

    // The window's own computation.
    virtual void Recompute() = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    // Closing by the title bar does what the Close button does: the window unloads.
    void TitleBarClose() override;

    // The Filter button: the window names itself as the caller, disables itself and shows the dialog.
    void OpenFilter();
    // After a recomputation that found too few rounds: the dialog again, for this window.
    void ReopenFilter();

    // The applied filter, as the three panels hold it, with the tournament flag.
    round_filter::Selection CurrentSelection() const;
    QString FromText() const;
    QString ToText() const;
    QString CourseText() const;

    // The cover: a plain grey frame over the whole client area, in front of all other controls.
    QFrame *p1 = nullptr;
    void ShowCover();
    void HideCover();

    // ---- Called by the filter dialog ----
    // Apply: the three panels take the dialog's texts and the window is enabled.
    void TakeFilter(const QString &from, const QString &to, const QString &course);
    // Cancel: the window is enabled (the rounds list only while visible) and its cover hidden where the
    // rule says so.
    void FilterCancelled(const round_filter::CancelRule &rule);
    // Brings the window to the front as the active window (after the dialog has handed over).
    void ActivateAfterFilter();

    // The loaded window whose filter name is this one (one of the seven), or nullptr.
    static AnalysisWindow *FindFilterCaller(const QString &name);

protected:
    // ---- The controls the windows share, each window giving their places (twips) and captions ----
    struct Place {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    // The caption, a fixed single border (with a minimize button where asked), the client size, the screen
    // font MS Sans Serif 8.25, the grey face and the help topic.
    void SetUpFace(const QString &caption, int widthTwips, int heightTwips, int helpContext,
                   bool minimizeButton = false);

    // Filter, Print and Close side by side, each as large as `first` and `step` twips right of the one before
    // (Filter and Close alone in a window that does not print, Print and Close in an unfiltered window), made
    // into the window's controls given. Filter runs `onFilter` (OpenFilter() when empty), Print runs
    // `onPrint`, Close unloads the window.
    struct ButtonRow {
        Place first;
        int step = 0;
        std::optional<QFont> font = std::nullopt; // the window's font when empty
        std::function<void()> onFilter = nullptr;
        std::function<void()> onPrint = nullptr;
        bool accessKeys = true; // "&Print", "&Close"; without, "Print" and "Close"
    };
    void MakeButtonRow(const ButtonRow &row, QPushButton *&filter, QPushButton *&print, QPushButton *&close);
    void MakeButtonRow(const ButtonRow &row, QPushButton *&filter, QPushButton *&close);
    void MakePrintAndCloseRow(const ButtonRow &row, QPushButton *&print, QPushButton *&close);
    // The "&?" button, which presses the help key (F1).
    QPushButton *MakeHelpButton(const Place &place, const std::optional<QFont> &font = std::nullopt);

    // The filter panels, made in this order by `makePanel` into the window's controls given, with the centred
    // caption "to" between From and To; they become the window's filter panels (SetFilterPanels).
    struct FilterRow {
        Place course;
        Place from;
        Place toCaption;
        Place to;
    };
    using PanelMaker = std::function<QLabel *(const Place &)>;
    // Makes the window's white figure panels, edged so (platform/view_controls.h).
    PanelMaker FigurePanels(PanelEdge edge = PanelEdge::Outlined);
    void MakeFilterRow(const FilterRow &row, const PanelMaker &makePanel, QLabel *&course, QLabel *&from,
                       QLabel *&toCaption, QLabel *&to);

    // The three panels of the applied filter (each window names them).
    void SetFilterPanels(QLabel *from, QLabel *to, QLabel *course);
    // Makes the cover p1 (hidden at first), as large as the client area.
    void MakeCover(int widthTwips, int heightTwips);
    // Runs the recomputation, disabling the main window first where the window's rule says so.
    void RunRecompute();

private:
    // The button at `place` (0 first) of the row, its caption the word.
    QPushButton *MakeRowButton(const ButtonRow &row, int place, const QString &word);
    void ConnectButtonRow(const ButtonRow &row, QPushButton *filter, QPushButton *print, QPushButton *close);

    Frame m_frame;
    QPointer<QLabel> m_from;
    QPointer<QLabel> m_to;
    QPointer<QLabel> m_course;
};
