/*
 * Lays out the window and, on Recompute, shows the course averages of the filtered rounds as a
 * line graph with their summary figures. Recompute first checks the number of rounds on file, then
 * whether the filter leaves any figures; only when both hold does it fill the labels and lift the
 * cover. Form_Activate lifts the cover itself when no refresh was pending. Panels hands the same
 * set of labels to the graph display and to printing, so the page repeats what the window shows.
 */
#include "statistics/frmaverage.h"

#include "model/app_state.h"
#include "platform/graph.h"
#include "platform/msgbox.h"
#include "platform/paint3d.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "statistics/statistics_common.h"
#include "statistics/tracking_average.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>

using namespace statistics;

namespace {

constexpr int kClientWidth = 9510;
constexpr int kClientHeight = 6870;

AnalysisWindow::Frame TrackingAverageFrame()
{
    AnalysisWindow::Frame frame;
    frame.filterCaller = QStringLiteral("frmaverage");
    frame.loadRefresh = AnalysisWindow::LoadRefresh::Always;
    frame.mainWindow = AnalysisWindow::MainWindowRule::EveryActivation;
    frame.cancelledReset = AnalysisWindow::CancelledReset::Never;
    return frame;
}

} // namespace

frmaverage::frmaverage() : AnalysisWindow(TrackingAverageFrame())
{
    SetUpFace(QStringLiteral("Tracking Average SRP (Score Relative to Par)"), kClientWidth, kClientHeight, 457);

    Shape2 = MakeTwipsRectangle(this, 120, 390, 9255, 5085);
    grfDif = new Graph(this);
    GraphStyle style;
    style.kind = GraphKind::Line;
    style.colour = QColor(0x1f, 0x6f, 0x43);
    grfDif->SetStyle(style);
    SetTwipsGeometry(grfDif, 150, 420, 9195, 5025);

    // The figures and the filter details under the graph, each caption with its panels in an outlined shape.
    Shape3 = MakeTwipsRectangle(this, 120, 5550, 9255, 780);
    constexpr int kRow1 = 5610, kRow2 = 5970, kPanelHeight = 285;
    // Each outline stands 30 twips outside its caption and panels on all sides. The first runs
    // from 150 to 2250 around a caption starting at 180 and a panel ending at 1680 + 540 = 2220,
    // so moving a label means moving its outline too.
    Shape1[0] = MakeTwipsOutline(this, 150, kRow1 - 30, 2100, kPanelHeight + 60);
    Shape1[1] = MakeTwipsOutline(this, 2310, kRow1 - 30, 2160, kPanelHeight + 60);
    Shape1[2] = MakeTwipsOutline(this, 4530, kRow1 - 30, 2100, kPanelHeight + 60);
    Shape1[3] = MakeTwipsOutline(this, 6690, kRow1 - 30, 2610, kPanelHeight + 60);
    Shape1[4] = MakeTwipsOutline(this, 150, kRow2 - 30, 4620, kPanelHeight + 60);
    Shape1[5] = MakeTwipsOutline(this, 4830, kRow2 - 30, 4080, kPanelHeight + 60);

    Panel3D1 = MakeTwipsLabel(this, QStringLiteral("Number of Rounds:"), 180, kRow1, 1500, kPanelHeight);
    pnlrounds = MakeTwipsFigurePanel(this, 1680, kRow1, 540, kPanelHeight);
    Label1 = MakeTwipsLabel(this, QStringLiteral("Highest Average"), 2340, kRow1, 1260, kPanelHeight);
    pnlhigh = MakeTwipsFigurePanel(this, 3600, kRow1, 840, kPanelHeight);
    Label2 = MakeTwipsLabel(this, QStringLiteral("Lowest Average"), 4560, kRow1, 1200, kPanelHeight);
    pnllow = MakeTwipsFigurePanel(this, 5760, kRow1, 840, kPanelHeight);
    LabelAvg = MakeTwipsLabel(this, QStringLiteral("Tracking Average"), 6720, kRow1, 1320, kPanelHeight);
    pnlavg = MakeTwipsFigurePanel(this, 8040, kRow1, 1230, kPanelHeight);
    // The font is copied and changed only in weight, so the average keeps the family and size of
    // the other figures.
    QFont bold = pnlavg->font();
    bold.setBold(true);
    pnlavg->setFont(bold);

    Label3 = MakeTwipsLabel(this, QStringLiteral("  Filter Details"), 180, kRow2, 1260, kPanelHeight);
    MakeFilterRow({{1440, kRow2, 3300, kPanelHeight},
                   {4860, kRow2, 1800, kPanelHeight},
                   {6660, kRow2, 420, kPanelHeight},
                   {7080, kRow2, 1800, kPanelHeight}},
                  FigurePanels(), pnlCall, pnlfrom, Label4, pnlto);
    for (QLabel *label : {Panel3D1, Label1, Label2, LabelAvg, Label3})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Command3D1 = MakeHelpButton({9000, 45, 420, 300});
    Command3D1->hide();
    // With a step of 1320 the buttons start at 5520, 6840 and 8160, and the last ends at 9375, in
    // line with the right edge of Shape3 (120 + 9255).
    MakeButtonRow({.first = {5520, 6405, 1215, 420}, .step = 1320, .onPrint = [this] { cmdPrint_Click(); }}, cmdfilter,
                  cmdPrint, cmdcancel);

    MakeCover(kClientWidth, kClientHeight);

    SetTabChain({cmdfilter, cmdPrint, cmdcancel, Command3D1});
}

void frmaverage::Form_Load()
{
    // The cover hides the window until an activation completes.
    ShowCover();
    AnalysisWindow::Form_Load();
}

void frmaverage::Form_Activate()
{
    // Read before the base class runs, since the flag may have changed by the time it returns.
    // When a refresh was due, lifting the cover is left to Recompute, which does so only once it
    // has figures to show.
    const bool due = gRefreshPending == 1;
    AnalysisWindow::Form_Activate();
    if (!due) {
        gRefreshPending = 0;
        HideCover();
    }
}

void frmaverage::Form_Paint()
{
    PaintOutlinedControls(*this);
}

void frmaverage::Recompute()
{
    // Counts all rounds on file, not those of the filter, and comes before the graph is reset. The
    // filter is not reopened here, as it can only narrow the rounds and not add to them.
    if (gRoundCount < kTrackingMinimumRounds) {
        // The window keeps what it shows.
        MsgBox(kTrackingTooFewText, MsgStyle::OkOnly | MsgStyle::Information, kTrackingTooFewTitle);
        return;
    }
    grfDif->Reset();
    grfDif->SetPointCount(TrackingAverageResetPointCount(gRoundCount));
    const round_filter::Selection selection = CurrentSelection();
    const std::optional<TrackingAverage> result =
        ComputeTrackingAverage(round_filter::RoundsOnFile(),
                               [&selection](const RoundRecord &r) { return round_filter::IsSelected(r, selection); });
    if (!result) {
        // The graph stays reset and undrawn, the labels keep their captions.
        MsgBox(kTrackingNoRoundsText, MsgStyle::OkOnly, kTrackingNoRoundsTitle);
        ReopenFilter();
        return;
    }
    // The figures go in before the cover is lifted, so the window is uncovered with its graph and
    // labels already filled.
    ShowGraphFigures(*grfDif, *result, Panels());
    Command3D1->setVisible(true);
    HideCover();
}

void frmaverage::cmdPrint_Click()
{
    // The page shows the window's captions as they stand.
    PrintGraphWindow(dialPrint, this, kTrackingReportTitle, grfDif, Panels(), TrackingSummaryLine);
}

GraphWindowPanels frmaverage::Panels() const
{
    // The order is fixed: number, highest, lowest, average, then course, from and to. All are
    // QLabel pointers, so two exchanged entries would still compile and put figures under the
    // wrong captions, on the page as well.
    return {pnlrounds, pnlhigh, pnllow, pnlavg, pnlCall, pnlfrom, pnlto};
}
