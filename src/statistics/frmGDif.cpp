#include "statistics/frmGDif.h"

#include "model/app_state.h"
#include "platform/graph.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/view_controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace statistics;

namespace {

constexpr int kClientWidth = 9495;
constexpr int kClientHeight = 6810;

AnalysisWindow::Frame DifferentialFrame()
{
    AnalysisWindow::Frame frame;
    frame.filterCaller = QStringLiteral("frmGDif");
    frame.loadRefresh = AnalysisWindow::LoadRefresh::WithRounds;
    frame.mainWindow = AnalysisWindow::MainWindowRule::WhenRecomputing;
    frame.cancelledReset = AnalysisWindow::CancelledReset::Never;
    return frame;
}

// A white box with a single-line border (box), and the white label inside it that shows a value centred.
QLabel *MakeValueBox(QWidget *parent, int left, int top, int width, int height, QLabel *&box)
{
    box = MakeTwipsFigurePanel(parent, left, top, width, height, PanelEdge::Line);
    constexpr int kInset = 2 * kTwipsPerPixel;
    return MakeTwipsFigurePanel(parent, left + kInset, top + kInset, width - 2 * kInset, height - 2 * kInset,
                                PanelEdge::None);
}

} // namespace

frmGDif::frmGDif() : AnalysisWindow(DifferentialFrame())
{
    SetUpFace(QStringLiteral("Performance by Handicap Differential"), kClientWidth, kClientHeight, 460);

    Command3D1 = MakeHelpButton({9015, 30, 390, 300});
    Shape2 = MakeTwipsRectangle(this, 90, 360, 9315, 4875);
    grfDif = new Graph(this);
    GraphStyle style;
    style.kind = GraphKind::Line;
    style.colour = QColor(0x1f, 0x4e, 0x9a);
    grfDif->SetStyle(style);
    SetTwipsGeometry(grfDif, 105, 375, 9285, 4845);

    // The values in one row, the filter details in a second one, both framed.
    Shape1 = MakeTwipsRectangle(this, 90, 5310, 9315, 825);
    Label1 = MakeTwipsLabel(this, QStringLiteral("Number of Indexed Rounds:"), 105, 5385, 2085, 300);
    pnlrounds = MakeValueBox(this, 2205, 5370, 480, 315, Label7);
    Label5 = MakeTwipsLabel(this, QStringLiteral("Highest Differential:"), 2760, 5385, 1455, 300);
    pnlhigh = MakeValueBox(this, 4245, 5370, 630, 315, Label9);
    Label4 = MakeTwipsLabel(this, QStringLiteral("Lowest Differential:"), 4950, 5385, 1410, 300);
    pnllow = MakeValueBox(this, 6390, 5370, 630, 315, Label10);
    Label3 = MakeTwipsLabel(this, QStringLiteral("Average Differential:"), 7095, 5385, 1515, 300);
    pnlavg = MakeValueBox(this, 8640, 5370, 630, 315, Label11);
    for (QLabel *label : {Label1, Label5, Label4, Label3})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label2 = MakeTwipsLabel(this, QStringLiteral("  Filter Details"), 90, 5775, 1260, 300);
    // The white boxes behind the filter panels, in the order the panels are made: course, from, to.
    QLabel **boxes[] = {&Label12, &Label13, &Label14};
    size_t box = 0;
    MakeFilterRow(
        {{1380, 5760, 3300, 315}, {4800, 5760, 1800, 315}, {6600, 5775, 420, 300}, {7020, 5760, 1800, 315}},
        [this, &boxes, &box](const Place &p) {
            return MakeValueBox(this, p.left, p.top, p.width, p.height, *boxes[box++]);
        },
        pnlCall, pnlfrom, Label6, pnlto);

    MakeButtonRow({.first = {5475, 6270, 1215, 420}, .step = 1335, .onPrint = [this] { cmdPrint_Click(); }}, cmdfilter,
                  cmdPrint, cmdcancel);

    MakeCover(kClientWidth, kClientHeight);

    SetTabChain({cmdfilter, cmdPrint, cmdcancel, Command3D1});
}

void frmGDif::Form_Load()
{
    // The cover hides the window while it opens; an activation that completes hides it.
    ShowCover();
    AnalysisWindow::Form_Load();
    // With rounds on file the window shows itself, and its first activation computes.
    if (gRoundCount > 0)
        Show();
}

void frmGDif::Form_Activate()
{
    if (gRefreshPending != 1) {
        HideCover();
        return;
    }
    AnalysisWindow::Form_Activate();
}

void frmGDif::Form_Paint()
{}

void frmGDif::Recompute()
{
    grfDif->setVisible(true);
    grfDif->Reset();
    grfDif->SetPointCount(gRoundCount);
    const round_filter::Selection selection = CurrentSelection();
    std::optional<DifferentialPerformance> result =
        ComputeDifferentialPerformance(round_filter::RoundsOnFile(), [&selection](const RoundRecord &r) {
            return round_filter::IsSelected(r, selection);
        });
    if (!result) {
        // The labels and the graph keep what they showed; the cover stays until the next activation.
        MsgBox(kDifferentialTooFewText, MsgStyle::OkOnly, kDifferentialTitle);
        ReopenFilter();
        return;
    }
    ShowGraphFigures(*grfDif, *result, Panels());
    m_performance = std::move(result);
    HideCover();
}

void frmGDif::cmdPrint_Click()
{
    PrintGraphWindow(dialPrint, this, kDifferentialReportTitle, grfDif, Panels(),
                     m_performance ? DifferentialSummaryLine : nullptr);
}

GraphWindowPanels frmGDif::Panels() const
{
    return {pnlrounds, pnlhigh, pnllow, pnlavg, pnlCall, pnlfrom, pnlto};
}
