/*
 * Builds a window in which a bar graph and a list share each of four quadrants, and fills them
 * from the rounds of the filter. Recompute counts the holes, keeps the result in m_distribution
 * and draws the graphs from it; the Details lists and the printed page read that stored result
 * later without counting again. ParGroup ties the parts together: its value indexes the quadrants
 * and the graphs of the page, and GraphOf and ListOf turn it into a widget. The lists are filled
 * only when they are opened, so the filter button closes them before it opens the filter.
 */
#include "statistics/frmGpar.h"

#include "model/app_state.h"
#include "platform/graph.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_frame.h"
#include "statistics/score_distribution_print.h"

#include <QLabel>
#include <QPushButton>

using namespace statistics;

namespace {

constexpr int kClientWidth = 9525;
constexpr int kClientHeight = 7005;

// The quadrants of the graphs and of the Details lists over them.
constexpr int kGraphWidth = 4740;
constexpr int kGraphHeight = 3105;
// The quadrants lie 15 twips apart: the left column ends at 15 + 4740 = 4755 and the right one
// runs from 4770 to 9510, 15 short of the client width. The bottom row ends at 3135 + 3105 = 6240,
// just above the Details button at 6255, so a larger graph height means moving the controls below
// as well.
constexpr int kLeftColumn = 15;
constexpr int kRightColumn = 4770;
constexpr int kTopRow = 15;
constexpr int kBottomRow = 3135;

AnalysisWindow::Frame ScoreDistributionFrame()
{
    AnalysisWindow::Frame frame;
    frame.filterCaller = QStringLiteral("frmGpar");
    frame.loadRefresh = AnalysisWindow::LoadRefresh::Always;
    frame.mainWindow = AnalysisWindow::MainWindowRule::WhenRecomputing;
    frame.cancelledReset = AnalysisWindow::CancelledReset::WhenRecomputing;
    return frame;
}

struct Quadrant {
    int left;
    int top;
};
// By ParGroup: par 3 top left, par 4 top right, par 5 bottom left, all holes bottom right.
constexpr Quadrant kQuadrants[] = {
    {kLeftColumn, kTopRow}, {kRightColumn, kTopRow}, {kLeftColumn, kBottomRow}, {kRightColumn, kBottomRow}};

Graph *MakeBarGraph(QWidget *parent, ParGroup group, const QString &title, const QColor &colour)
{
    auto *graph = new Graph(parent);
    GraphStyle style;
    style.kind = GraphKind::Bar;
    style.colour = colour;
    style.barLabels = QStringList(kScoreCategoryBarLabels.begin(), kScoreCategoryBarLabels.end());
    style.valueSuffix = QStringLiteral("%");
    graph->SetStyle(style);
    // One point for each score category. Recompute sets points 1 to 6, so this number and its loop
    // must change together.
    graph->SetPointCount(6);
    graph->SetTitle(title);
    // The group's numeric value is the index, so the entries of kQuadrants must stand in the order
    // of ParGroup.
    const Quadrant &q = kQuadrants[size_t(group)];
    SetTwipsGeometry(graph, q.left, q.top, kGraphWidth, kGraphHeight);
    return graph;
}

// The list takes exactly the quadrant of its group's graph and starts hidden, so the graph is what
// shows until ShowDetails(true).
ListBox *MakeDetailsList(QWidget *parent, ParGroup group)
{
    auto *list = new ListBox(parent);
    list->setFont(ScreenFont(QStringLiteral("Courier New"), 9.75));
    const Quadrant &q = kQuadrants[size_t(group)];
    SetTwipsGeometry(list, q.left, q.top, kGraphWidth, kGraphHeight);
    list->hide();
    return list;
}

} // namespace

frmGpar::frmGpar() : AnalysisWindow(ScoreDistributionFrame())
{
    SetUpFace(QStringLiteral("Score Distribution by Par"), kClientWidth, kClientHeight, 450, true);

    Graph3 = MakeBarGraph(this, ParGroup::Par3, QStringLiteral("Score Pareto -  Par 3's"), QColor(0x1f, 0x4e, 0x9a));
    Graph4 = MakeBarGraph(this, ParGroup::Par4, QStringLiteral("Score Pareto -  Par 4's"), QColor(0x1f, 0x6f, 0x43));
    Graph5 = MakeBarGraph(this, ParGroup::Par5, QStringLiteral("Score Pareto -  Par 5's"), QColor(0x8a, 0x4b, 0x08));
    GraphAll =
        MakeBarGraph(this, ParGroup::AllHoles, QStringLiteral("Score Pareto -  All Holes"), QColor(0xa0, 0x1c, 0x1c));
    // The lists are made after the graphs because Qt stacks later children above earlier ones;
    // made first, they would open underneath the graphs.
    List2 = MakeDetailsList(this, ParGroup::Par3);
    List3 = MakeDetailsList(this, ParGroup::Par4);
    List4 = MakeDetailsList(this, ParGroup::Par5);
    List1 = MakeDetailsList(this, ParGroup::AllHoles);

    // The filter and the number of rounds along the bottom edge.
    constexpr int kPanelTop = 6660;
    constexpr int kPanelHeight = 285;
    MakeFilterRow({{60, kPanelTop, 2400, kPanelHeight},
                   {2520, kPanelTop, 1200, kPanelHeight},
                   {3735, kPanelTop, 300, kPanelHeight},
                   {4050, kPanelTop, 1200, kPanelHeight}},
                  FigurePanels(PanelEdge::Sunken), pnlcall, pnlfrom, Label2, pnlto);
    Label3 = MakeTwipsLabel(this, QStringLiteral("#Rnds:"), 5310, kPanelTop, 510, kPanelHeight);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlrounds = MakeTwipsFigurePanel(this, 5850, kPanelTop, 465, kPanelHeight, PanelEdge::Sunken);

    // Filter, Print and Close in a row at the bottom right, the wider Details above Print and Close.
    constexpr int kButtonTop = 6630;
    constexpr int kButtonHeight = 345;
    Command3d2 = MakeTwipsButton(this, kDetailsButtonFirstCaption, 7425, 6255, 1995, kButtonHeight);
    // With a step of 1035 the buttons start at 6390, 7425 and 8460, and the last ends at 9420, the
    // right edge of Details (7425 + 1995). Filter gets its own handler here because the Details
    // lists have to be closed first.
    MakeButtonRow({.first = {6390, kButtonTop, 960, kButtonHeight},
                   .step = 1035,
                   .onFilter = [this] { cmdcancel_Click(); },
                   .onPrint = [this] { cmdPrint_Click(); }},
                  cmdCancel, cmdprint, Command1);
    // Help at the top right, in the title row of the par-4 graph, inside its frame.
    Command3D1 = MakeHelpButton({9090, 105, 330, 255});

    MakeCover(kClientWidth, kClientHeight);

    SetTabChain({Command3d2, cmdCancel, cmdprint, Command1, Command3D1});

    connect(Command3d2, &QPushButton::clicked, this, &frmGpar::Command3d2_Click);
}

// AllHoles leaves the switch and takes the final return, as would a value that no case names, so a
// caller gets one of the four graphs whatever it passes.
Graph *frmGpar::GraphOf(ParGroup group) const
{
    switch (group) {
    case ParGroup::Par3:
        return Graph3;
    case ParGroup::Par4:
        return Graph4;
    case ParGroup::Par5:
        return Graph5;
    case ParGroup::AllHoles:
        break;
    }
    return GraphAll;
}

// Must pair the groups as GraphOf does, since a list covers the graph of the same group.
ListBox *frmGpar::ListOf(ParGroup group) const
{
    switch (group) {
    case ParGroup::Par3:
        return List2;
    case ParGroup::Par4:
        return List3;
    case ParGroup::Par5:
        return List4;
    case ParGroup::AllHoles:
        break;
    }
    return List1;
}

void frmGpar::Form_Load()
{
    // The cover hides the window until its first computation that finds holes.
    ShowCover();
    AnalysisWindow::Form_Load();
}

void frmGpar::Recompute()
{
    for (ParGroup group : kParGroups)
        GraphOf(group)->Reset();
    const round_filter::Selection selection = CurrentSelection();
    // The lambda holds the selection by reference; it is read once above, so every round is tested
    // against the same filter.
    const std::optional<ScoreDistribution> result =
        ComputeScoreDistribution(round_filter::RoundsOnFile(),
                                 [&selection](const RoundRecord &r) { return round_filter::IsSelected(r, selection); });
    if (!result) {
        // No round, or no scored hole of par 3, 4 or 5 among them: the window keeps what the last computation
        // that found holes showed, and the filter is offered again.
        MsgBox(kScoreByParNoRoundsText, MsgStyle::OkOnly, kScoreByParTitle);
        ReopenFilter();
        return;
    }
    // Stored only after the check above, so a filter that finds no holes leaves the earlier counts
    // in place for Details and Print.
    m_distribution = result;
    for (ParGroup group : kParGroups) {
        Graph *graph = GraphOf(group);
        const std::array<float, 6> bars = ScoreDistributionBars(*m_distribution, group);
        for (int point = 1; point <= 6; ++point) {
            // SetValue names no point and works on the current one, so the point is chosen first.
            // Points count from 1 and the array from 0: point 6 takes bars[5].
            graph->SetCurrentPoint(point);
            graph->SetValue(bars[size_t(point - 1)]);
            graph->SetTitle(ScoreDistributionGraphTitle(*m_distribution, group));
        }
    }
    pnlrounds->setText(ScoreDistributionRoundsText(*m_distribution));
    for (ParGroup group : kParGroups) {
        GraphOf(group)->Draw();
        GraphOf(group)->setVisible(true);
    }
    HideCover();
}

// Switches the four lists together, which lets Command3d2_Click test List1 alone to know whether
// the details are open.
void frmGpar::ShowDetails(bool shown)
{
    for (ParGroup group : kParGroups)
        ListOf(group)->setVisible(shown);
}

void frmGpar::Command3d2_Click()
{
    if (List1->isVisible()) {
        ShowDetails(false);
        Command3d2->setText(kDetailsButtonCaption);
        return;
    }
    // The caption names what the next click brings: the graphs while the lists are open, the
    // details while they are closed.
    Command3d2->setText(kGraphsButtonCaption);
    for (ParGroup group : kParGroups) {
        ListBox *list = ListOf(group);
        // The lists are refilled at each opening, so they follow the latest stored counts; without
        // the clearing, the lines would pile up with every opening.
        list->Clear();
        // Before any computation that found holes there is nothing to list.
        if (m_distribution)
            for (const QString &line : ScoreDistributionLines(*m_distribution, group))
                list->AddItem(line);
    }
    ShowDetails(true);
}

// Recompute does not touch the lists, so lists left open across a change of filter would still
// show the lines of the former counts.
void frmGpar::cmdcancel_Click()
{
    Command3d2->setText(kDetailsButtonCaption);
    ShowDetails(false);
    OpenFilter();
}

void frmGpar::cmdPrint_Click()
{
    ScoreDistributionReportPage page;
    for (ParGroup group : kParGroups)
        page.graphs[size_t(group)] = GraphOf(group);
    // This is a copy of the counts, and it is empty if no computation has found holes yet; the
    // graphs, in contrast, are passed as pointers to the live widgets.
    page.distribution = m_distribution;
    // The texts are read before the report starts. The lambda refers to these locals and to page,
    // so it is valid only until this method returns.
    const QString course = pnlcall->text(), from = pnlfrom->text(), to = pnlto->text(), rounds = pnlrounds->text();
    RunFramedReport(dialPrint, this, [&](ReportProgress &progress) {
        PrinterObject &p = Printer();
        PrintReportTitle(p, kScoreDistributionReportTitle, 12);
        PrintReportFilterLine(p, course, from, to, rounds);
        PrintScoreDistributionBody(p, page, progress);
    });
}
