/*
 * Draws four graphs of the filtered rounds, one point per round, and prints them with their
 * figures. Recompute does the main work: it resets the graphs, computes the trend, then fills the
 * graphs, captions and figure panels and keeps the figures in m_figures. The SRP frame covers the
 * three other frames, so switching the view just shows or hides that one frame. The caption of the
 * switch button holds the chosen view between computations. Print builds its page from the labels,
 * graph controls and m_figures, without computing again.
 */
#include "statistics/frmtrend1.h"

#include "model/app_state.h"
#include "model/clock.h"
#include "platform/graph.h"
#include "platform/msgbox.h"
#include "platform/paint3d.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_frame.h"
#include "reports/report_header.h"
#include "reports/report_services.h"
#include "statistics/trend_report_print.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace statistics;

namespace {

constexpr int kClientWidth = 9540;
constexpr int kClientHeight = 6825;

AnalysisWindow::Frame TrendFrame()
{
    AnalysisWindow::Frame frame;
    frame.filterCaller = QStringLiteral("frmtrend1");
    frame.loadRefresh = AnalysisWindow::LoadRefresh::Always;
    frame.mainWindow = AnalysisWindow::MainWindowRule::EveryActivation;
    frame.cancelledReset = AnalysisWindow::CancelledReset::EveryActivation;
    return frame;
}

// A percentage graph has its axis fixed from 0 to 100, so rounds under different filters are drawn
// to the same scale; otherwise the limits keep the defaults of GraphStyle.
GraphStyle LineStyle(const QColor &colour, bool percentage)
{
    GraphStyle style;
    style.kind = GraphKind::Line;
    style.colour = colour;
    if (percentage) {
        style.axisLow = 0;
        style.axisHigh = 100;
    }
    return style;
}

} // namespace

frmtrend1::frmtrend1() : AnalysisWindow(TrendFrame())
{
    SetUpFace(QStringLiteral("Round SRP (Score Relative to Par)/ Putts / Fairway /Greens"), kClientWidth, kClientHeight,
              455, true);

    panel3d1 = MakeTwipsGraphFrame(this, QStringLiteral("Putts/Hole "), 60, 60, 9405, 1845, GraphPar,
                                   LineStyle(QColor(0x1f, 0x4e, 0x9a), false));
    panel3d6 = MakeTwipsGraphFrame(this, QStringLiteral("Frame1"), 60, 2010, 9405, 1845, GraphFH,
                                   LineStyle(QColor(0x1f, 0x6f, 0x43), true));
    panel3d7 = MakeTwipsGraphFrame(this, QStringLiteral("Frame1"), 60, 3930, 9405, 1875, graphgr,
                                   LineStyle(QColor(0x8a, 0x4b, 0x08), true));
    // This frame runs from 30 to 30 + 5775 = 5805, where the greens frame also ends (3930 + 1875).
    // It is created after the three others, so Qt stacks it above them and it covers their whole
    // area.
    panel3d4 = MakeTwipsGraphFrame(this, QStringLiteral("Round SRP (Score Relative to Par)"), 60, 30, 9405, 5775,
                                   GraphScore, LineStyle(QColor(0xa0, 0x1c, 0x1c), false));

    // Under the graphs a rule, then the figures of the bunker shots and penalties and the filter under them,
    // each group in an outline.
    Line1 = MakeTwipsRectangle(this, 60, 5835, 9405, 15);
    // Each outline leaves a margin around its group: the first spans 90 to 1215, while its label
    // starts at 120 and its panel ends at 585 + 600 = 1185.
    Shape1[0] = MakeTwipsOutline(this, 90, 5880, 1125, 345);
    Shape1[1] = MakeTwipsOutline(this, 1275, 5880, 1275, 345);
    Shape1[2] = MakeTwipsOutline(this, 2610, 5880, 1875, 345);
    Shape1[3] = MakeTwipsOutline(this, 90, 6360, 6510, 345);
    Shape1[4] = MakeTwipsOutline(this, 6660, 6360, 1275, 345);
    Label1 = MakeTwipsLabel(this, QStringLiteral("Sand"), 120, 5925, 450, 285);
    pnlsand = MakeTwipsFigurePanel(this, 585, 5910, 600, 285);
    Label2 = MakeTwipsLabel(this, QStringLiteral("Save%"), 1305, 5925, 540, 285);
    pnlsave = MakeTwipsFigurePanel(this, 1860, 5910, 660, 285);
    Label3 = MakeTwipsLabel(this, QStringLiteral("Penalty Strokes"), 2640, 5925, 1200, 285);
    pnlpen = MakeTwipsFigurePanel(this, 3855, 5910, 600, 285);

    MakeFilterRow({{120, 6390, 3000, 285}, {3240, 6390, 1500, 285}, {4755, 6405, 300, 285}, {5070, 6390, 1500, 285}},
                  FigurePanels(), pnlCall, pnlfrom, Label4, pnlto);
    Label5 = MakeTwipsLabel(this, QStringLiteral("#Rnds:"), 6720, 6405, 570, 285);
    pnlRounds = MakeTwipsFigurePanel(this, 7305, 6390, 600, 285);

    Command3D1 = MakeTwipsButton(this, kTrendSwitchToOthers, 4680, 5865, 1395, 390);
    MakeButtonRow({.first = {6150, 5865, 1035, 390}, .step = 1110, .onPrint = [this] { cmdPrint_Click(); }}, cmdcancel,
                  cmdPrint, Command1);
    // Help at the top right, in the caption row of the frames, clear of their graphs.
    Command3D4 = MakeHelpButton({9090, 45, 345, 210});

    MakeCover(kClientWidth, kClientHeight);

    SetTabChain({Command3D1, cmdcancel, cmdPrint, Command1, Command3D4});

    connect(Command3D1, &QPushButton::clicked, this, &frmtrend1::Command3D1_Click);
}

Graph *frmtrend1::GraphOf(TrendGraph graph) const
{
    switch (graph) {
    case TrendGraph::Greens:
        return graphgr;
    case TrendGraph::Putts:
        return GraphPar;
    case TrendGraph::Fairway:
        return GraphFH;
    case TrendGraph::Score:
        break;
    }
    return GraphScore;
}

void frmtrend1::Form_Load()
{
    // The cover hides the window until its first computation that finds rounds.
    ShowCover();
    AnalysisWindow::Form_Load();
}

void frmtrend1::Form_Paint()
{
    PaintOutlinedControls(*this);
}

void frmtrend1::Recompute()
{
    // With fewer than 2 rounds on file nothing is touched, and a cover that is still showing
    // stays.
    if (gRoundCount < 2)
        return;
    constexpr TrendGraph kResetOrder[] = {TrendGraph::Greens, TrendGraph::Putts, TrendGraph::Fairway,
                                          TrendGraph::Score};
    for (TrendGraph g : kResetOrder) {
        GraphOf(g)->Reset();
        // Sized for all rounds on file, as the number selected comes with the result;
        // TrendPointCount gives the final number before drawing.
        GraphOf(g)->SetPointCount(gRoundCount);
    }
    const round_filter::Selection selection = CurrentSelection();
    const std::optional<TrendResult> result =
        ComputeTrend(round_filter::RoundsOnFile(),
                     [&selection](const RoundRecord &r) { return round_filter::IsSelected(r, selection); });
    if (!result) {
        // The figures, captions and graphs keep what the last computation that found rounds gave them.
        MsgBox(kTrendNoRoundsText, MsgStyle::OkOnly, kTrendTitle);
        // m_figures is assigned further down, so it is unchanged on this path, and HideCover is
        // not reached.
        ReopenFilter();
        return;
    }
    for (TrendGraph g : kResetOrder) {
        Graph *graph = GraphOf(g);
        const std::vector<float> &values = result->Series(g);
        for (size_t k = 0; k < values.size(); ++k) {
            // Points are numbered from 1: the round at index 0 of the series becomes point 1, and
            // a series of 5 values fills points 1 to 5.
            graph->SetCurrentPoint(int(k + 1));
            graph->SetValue(values[k]);
        }
    }
    m_figures = result->figures;
    const TrendTexts texts = TrendWindowTexts(*result);
    panel3d4->setTitle(texts.panel3d4);
    panel3d1->setTitle(texts.panel3d1);
    panel3d6->setTitle(texts.panel3d6);
    panel3d7->setTitle(texts.panel3d7);
    for (Graph *graph : {GraphPar, GraphFH, GraphScore, graphgr}) {
        graph->SetPointCount(TrendPointCount(result->rounds));
        graph->Draw();
    }
    pnlRounds->setText(texts.pnlRounds);
    pnlpen->setText(texts.pnlpen);
    pnlsand->setText(texts.pnlsand);
    pnlsave->setText(texts.pnlsave);

    // A computation keeps the view the user chose.
    panel3d4->setVisible(TrendViewOfSwitchCaption(Command3D1->text()) == TrendView::Srp);
    // These three stay visible even in the SRP view, where panel3d4 lies over them.
    // Command3D1_Click relies on this, since it does not show or hide them itself.
    panel3d1->setVisible(true);
    panel3d6->setVisible(true);
    panel3d7->setVisible(true);
    HideCover();
}

void frmtrend1::Command3D1_Click()
{
    // The view on show is read from the frame, and the new caption names the view that the next
    // click leads to. Recompute turns that caption back into a view with TrendViewOfSwitchCaption,
    // so that function and TrendSwitchCaption must agree.
    const TrendView shown = panel3d4->isVisible() ? TrendView::Srp : TrendView::PuttsFairwayGreens;
    const TrendView next = SwitchedTrendView(shown);
    panel3d4->setVisible(next == TrendView::Srp);
    Command3D1->setText(TrendSwitchCaption(next));
}

void frmtrend1::cmdPrint_Click()
{
    TrendReportPage page;
    page.title = TrendReportTitle(Clock::Today());
    page.filterLine = TrendReportFilterLine(pnlCall->text(), pnlfrom->text(), pnlto->text(), pnlRounds->text());
    // Each graph goes into the slot given by its enumeration value, so the order of this list has
    // no effect on the page.
    for (TrendGraph g : {TrendGraph::Greens, TrendGraph::Putts, TrendGraph::Fairway, TrendGraph::Score})
        page.graphs[size_t(g)] = GraphOf(g);
    page.srpCaption = panel3d4->title();
    page.figures = m_figures;
    // page is captured by reference and lives on this method's stack, so the callback must finish
    // before the method returns.
    RunFramedReport(dialPrint, this, [&page](ReportProgress &progress) {
        PrinterObject &p = Printer();
        p.FontName = QStringLiteral("arial");
        p.FontSize = 8;
        p.FontBold = false;
        PrintHeaderLine(p, gOwnerName, ReportGolferName(), p.ScaleWidth());
        PrintTrendReportTitleLines(p, page);
        PrintTrendReportBody(p, page, progress);
    });
}
