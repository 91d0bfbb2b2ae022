/*
 * Lays out the index history window and fills it from the rounds on file. A cover goes up before
 * the base class loads the window, and it comes down either at the end of a completed Recompute or
 * at an activation with no refresh pending. Recompute gathers the points in an IndexHistory and
 * writes the same values to the graph by position; the labels and the final point count come from
 * that history, so a point added to one must be added to the other. The rounds, holes mode, index
 * and filter flags are globals shared with the rest of the program.
 */
#include "handicap_views/frmIndex.h"

#include "handicap/handicap_procedures.h"
#include "handicap_views/index_history.h"
#include "handicap_views/view_controls.h"
#include "model/app_state.h"
#include "model/legacy_text.h"
#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/msgbox.h"
#include "platform/paint3d.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/app_events.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>

using namespace handicap_views;

namespace {

constexpr int kClientWidth = 9510;
constexpr int kClientHeight = 6870;

AnalysisWindow::Frame IndexHistoryFrame()
{
    AnalysisWindow::Frame frame;
    // cmdFilter_Click reads this name back through FrameRules() when it opens the filter.
    frame.filterCaller = QStringLiteral("frmIndex");
    frame.loadRefresh = AnalysisWindow::LoadRefresh::Always;
    frame.mainWindow = AnalysisWindow::MainWindowRule::WhenRecomputing;
    frame.cancelledReset = AnalysisWindow::CancelledReset::Never; // reset in the computation, past its first check
    frame.disablesItselfWhenReopeningFilter = true;
    return frame;
}

} // namespace

frmIndex::frmIndex() : AnalysisWindow(IndexHistoryFrame())
{
    SetUpFace(QStringLiteral("Tracking Handicap Index "), kClientWidth, kClientHeight, 458);

    // The buttons in bold, as the handicap windows have them.
    const QFont buttonFont = ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Command3D4 = MakeHelpButton({9000, 45, 420, 300}, buttonFont);
    Shape2 = MakeTwipsRectangle(this, 120, 390, 9255, 5085);
    grfDif = new Graph(this);
    GraphStyle style;
    style.kind = GraphKind::Line;
    style.colour = QColor(0x1f, 0x4e, 0x9a);
    grfDif->SetStyle(style);
    SetTwipsGeometry(grfDif, 150, 420, 9195, 5025);

    Shape1 = MakeTwipsRectangle(this, 120, 5550, 9255, 780);
    Label7 = MakeLabel(this, QStringLiteral("Number of Indexed Rounds:"), 180, 5610, 2250, 285);
    pnlrounds = MakePanel(this, 2430, 5610, 540, 285);
    Label1 = MakeLabel(this, QStringLiteral("Highest Index:"), 3060, 5610, 1050, 285);
    pnlhigh = MakePanel(this, 4110, 5610, 840, 285);
    Label6 = MakeLabel(this, QStringLiteral("Lowest Index:"), 5040, 5610, 1020, 285);
    pnllow = MakePanel(this, 6060, 5610, 840, 285);
    Label5 = MakeLabel(this, QStringLiteral("Current Index:"), 6990, 5610, 1080, 285);
    pnlavg = MakePanel(this, 8085, 5610, 1230, 285);

    Label4 = MakeLabel(this, QStringLiteral("  Filter Details:"), 180, 5970, 1260, 285);
    // The four places belong to pnlCall, pnlfrom, Label3 and pnlto, in that order.
    MakeFilterRow(
        {{1440, 5970, 3300, 285}, {4860, 5970, 1800, 285}, {6660, 5970, 420, 285}, {7080, 5970, 1800, 285}},
        [this](const Place &p) { return MakePanel(this, p.left, p.top, p.width, p.height); }, pnlCall, pnlfrom, Label3,
        pnlto);
    for (QLabel *label : {Label7, Label1, Label6, Label5, Label4})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel *panel : {pnlrounds, pnlhigh, pnllow, pnlavg, pnlCall, pnlfrom, pnlto})
        panel->setAlignment(Qt::AlignCenter);

    // The window does not print: Filter and Close alone.
    MakeButtonRow(
        {.first = {6840, 6405, 1215, 420}, .step = 1320, .font = buttonFont, .onFilter = [this] { cmdFilter_Click(); }},
        cmdfilter, cmdcancel);

    // Made after the other controls, because Qt stacks later children above earlier ones and the
    // cover has to hide them all.
    MakeCover(kClientWidth, kClientHeight);

    SetTabChain({cmdfilter, cmdcancel, Command3D4});
}

void frmIndex::Form_Load()
{
    // The cover hides the window while it opens; an activation that completes hides it.
    ShowCover();
    // Comes after ShowCover, since a Recompute started by the load ends by hiding the cover; the
    // other order would leave it up over a finished graph.
    AnalysisWindow::Form_Load();
}

void frmIndex::Form_Activate()
{
    // With no refresh pending, no computation follows that would lower the cover, so it is lowered
    // here.
    if (gRefreshPending != 1) {
        HideCover();
        return;
    }
    AnalysisWindow::Form_Activate();
}

void frmIndex::Form_Paint()
{
    Paint3DControls(*this);
}

// The refusals return early: too few rounds on file closes the window, an insufficient filter
// reopens the dialog. Only a run that passes both sets the labels, draws and lowers the cover.
void frmIndex::Recompute()
{
    if (gRoundCount < kIndexHistoryMinimumRounds) {
        MsgBox(kIndexHistoryTooFewText, MsgStyle::OkOnly, kIndexHistoryTooFewTitle);
        Forms::EnableMain(true);
        Unload();
        return;
    }
    grfDif->setVisible(true);
    if (gFilterCancelled == 1)
        gFilterCancelled = 0;

    grfDif->Reset();
    // The number of points is not known yet, so the graph is first sized for the rounds on file.
    // With 20 rounds, at most 15 stored indexes and the current one are plotted; the count is
    // corrected before drawing.
    grfDif->SetPointCount(gRoundCount);
    const std::span<const RoundRecord> rounds = round_filter::RoundsOnFile();
    const round_filter::Selection selection = CurrentSelection();
    IndexHistory history = IndexHistoryOfRounds(rounds, selection);
    for (size_t k = 0; k < history.points.size(); ++k) {
        // Graph points count from 1, the vector from 0.
        grfDif->SetCurrentPoint(int(k + 1));
        grfDif->SetValue(history.points[k]);
    }

    // This count can differ from the number of points: if the dialog counts 3 rounds and one has
    // no stored index, 2 are plotted and the label still shows 3.
    const QString dialogCount = Forms::Get<frmFilter>().CountText();
    if (IndexHistoryInsufficient(int(Val(dialogCount)), history)) {
        MsgBox(kIndexHistoryInsufficientText, MsgStyle::OkOnly, kIndexHistoryInsufficientTitle);
        ReopenFilter();
        return;
    }

    if (IndexHistoryTakesCurrentIndex(rounds, selection)) {
        // The index is recalculated for the holes mode before gHandicapIndex is read. The new
        // point enters the history first, where it can move the highest or lowest, so that the
        // size then gives its position: after 14 stored points it is number 15.
        if (gHolesMode == 9)
            CalcHandicapIndex9();
        else if (gHolesMode == 18)
            CalcHandicapIndex18();
        if (const std::optional<float> current = CurrentIndexPoint(gHandicapIndex)) {
            history.Add(*current);
            grfDif->SetCurrentPoint(int(history.points.size()));
            grfDif->SetValue(*current);
        }
    }

    pnlhigh->setText(IndexHistoryLabel(history.highest, gHolesMode, gGolferSexCode));
    pnllow->setText(IndexHistoryLabel(history.lowest, gHolesMode, gGolferSexCode));
    pnlavg->setText(AppEvents::instance().indexLabelText());
    // Held to at least 2, so a history of one index is still drawn with a point count of 2.
    grfDif->SetPointCount(history.points.size() < 2 ? 2 : int(history.points.size()));
    grfDif->Draw();
    pnlrounds->setText(dialogCount);
    HideCover();
}

void frmIndex::cmdFilter_Click()
{
    // The dialog is shown first, then this window is disabled.
    gFilterCaller = FrameRules().filterCaller;
    Forms::Show<frmFilter>();
    setEnabled(false);
}
