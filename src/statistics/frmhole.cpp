/*
 * Analyses one hole over the filtered rounds and shows the result as figures and four graphs. A
 * hole button or Recompute puts the hole number in Panel3D8 and calls ShowHoleStats, which fills
 * the labels and graphs and keeps the result in m_analysis for printing. SavedHole carries the
 * hole across a trip to the filter, because Recompute starts from it and not from the label. The
 * view switch changes visibility and its own caption, and the next analysis reads that caption to
 * keep the view. When no round is selected, the previous m_analysis stays.
 */
#include "statistics/frmhole.h"

#include "model/app_state.h"
#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_frame.h"
#include "statistics/hole_report_print.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>

#include <algorithm>
#include <span>

using namespace statistics;

namespace {

constexpr int kClientWidth = 9570;
constexpr int kClientHeight = 6855;

AnalysisWindow::Frame HoleFrame()
{
    AnalysisWindow::Frame frame;
    frame.filterCaller = QStringLiteral("frmhole");
    frame.loadRefresh = AnalysisWindow::LoadRefresh::Always;
    frame.mainWindow = AnalysisWindow::MainWindowRule::WhenRecomputing;
    frame.cancelledReset = AnalysisWindow::CancelledReset::Never;
    return frame;
}

// A graph frame with its graph at its own place inside the frame.
QGroupBox *MakeFrame(QWidget *parent, const QString &caption, const QRect &frame, Graph *&graph, const QRect &place,
                     const GraphStyle &style)
{
    QGroupBox *box =
        MakeTwipsGraphFrame(parent, caption, frame.x(), frame.y(), frame.width(), frame.height(), graph, style);
    SetTwipsGeometry(graph, place.x(), place.y(), place.width(), place.height());
    return box;
}

// With a high value the axis is fixed from 0 to that value; without one both axis limits keep the
// defaults of GraphStyle. The fairway and greens graphs pass 1 because their points are 0 or 1,
// while putts and SRP pass no limit.
GraphStyle LineStyle(const QColor &colour, std::optional<double> high = std::nullopt)
{
    GraphStyle style;
    style.kind = GraphKind::Line;
    style.colour = colour;
    if (high) {
        style.axisLow = 0;
        style.axisHigh = high;
    }
    return style;
}

// A category row's count and percentage: blue and bold when the row holds rounds, else black.
void MarkRow(QLabel *label, bool marked)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, marked ? QColor(0, 0, 255) : QColor(Qt::black));
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(marked);
    label->setFont(f);
}

// The count is held between 0 and the array's upper bound, so a negative count gives an empty span
// and a count of 12 with an upper bound of 10 gives 10 records. The span does not own the records:
// use it at once, before gCourses can change.
std::span<const CourseRecord> CoursesOnFile()
{
    const int count = std::clamp<int>(gCourseCount, 0, gCourses.UBound());
    return {gCourses.vec().data(), static_cast<std::size_t>(count)};
}

} // namespace

frmhole::frmhole() : AnalysisWindow(HoleFrame())
{
    SetUpFace(QStringLiteral("Hole SRP(Score Relative to Par) / Putts / Fairway Hits"), kClientWidth, kClientHeight,
              455, true);

    // The putts, fairway and greens view; the SRP view lies over it.
    Panel3d1 = MakeFrame(this, QStringLiteral("Putts/Hole"), QRect(90, 90, 9405, 2325), GraphPar,
                         QRect(30, 270, 9255, 1935), LineStyle(QColor(0x1f, 0x4e, 0x9a)));
    Panel3d9 = MakeFrame(this, QStringLiteral("Greens In Regulation"), QRect(60, 2490, 9405, 1455), graphgr,
                         QRect(90, 210, 9255, 1035), LineStyle(QColor(0x8a, 0x4b, 0x08), 1));
    panel3d6 = MakeFrame(this, QStringLiteral("Fairway Hits"), QRect(90, 4050, 9405, 1545), GraphFH,
                         QRect(90, 390, 9255, 1035), LineStyle(QColor(0x1f, 0x6f, 0x43), 1));
    for (QGroupBox *frame : {Panel3d1, Panel3d9, panel3d6})
        frame->hide();

    Panel3D4 = MakeFrame(this, QStringLiteral("Hole SRP"), QRect(60, 60, 9435, 5535), GraphScore,
                         QRect(120, 360, 9255, 3705), LineStyle(QColor(0xa0, 0x1c, 0x1c)));
    phol = MakeTwipsLabel(Panel3D4, QString(), 2970, 4080, 3825, 345);
    phol->setAlignment(Qt::AlignCenter);
    // The categories in three columns: under par at the left, par in the middle, over par at the right.
    struct RowPlace {
        int left, top;
    };
    // Each entry places a caption together with its count and percentage, so moving an entry moves
    // the three together. The index also picks from kHoleCategoryCaptions and from the categories
    // of a result, so those two must keep the same order.
    constexpr RowPlace kRows[9] = {{240, 4440},  {240, 4650},  {240, 4860},  {240, 5070}, {3660, 4710},
                                   {6180, 4440}, {6180, 4650}, {6180, 4860}, {6180, 5070}};
    std::array<QLabel *, 9> captions{};
    for (size_t i = 0; i < captions.size(); ++i) {
        const RowPlace &row = kRows[i];
        captions[i] = MakeTwipsLabel(Panel3D4, kHoleCategoryCaptions[i], row.left, row.top, 1035, 210);
        ph[i] = MakeTwipsLabel(Panel3D4, QStringLiteral("0"), row.left + 1080, row.top, 555, 210);
        ph[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pper[i] = MakeTwipsLabel(Panel3D4, QStringLiteral("00.0%"), row.left + 1755, row.top, 720, 210);
        pper[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label1 = captions[0];
    Label12 = captions[1];
    Label11 = captions[2];
    Label10 = captions[3];
    Label5 = captions[4];
    Label9 = captions[5];
    Label8 = captions[6];
    Label7 = captions[7];
    Label6 = captions[8];

    // The bunker shots and penalties.
    Label19 = MakeTwipsLabel(this, QStringLiteral("Sand"), 150, 5715, 450, 255);
    pnlsand = MakeTwipsFigurePanel(this, 615, 5700, 600, 285, PanelEdge::Sunken);
    Label18 = MakeTwipsLabel(this, QStringLiteral("Save%"), 1350, 5715, 555, 255);
    pnlsave = MakeTwipsFigurePanel(this, 1920, 5700, 660, 285, PanelEdge::Sunken);
    Label17 = MakeTwipsLabel(this, QStringLiteral("Penalty Strokes"), 2760, 5715, 1215, 255);
    pnlpen = MakeTwipsFigurePanel(this, 3990, 5700, 600, 285, PanelEdge::Sunken);

    // The hole label and the hole buttons.
    Label2 = MakeTwipsLabel(this, QStringLiteral("Hole #"), 150, 6030, 570, 255);
    Panel3D8 = MakeTwipsFigurePanel(this, 750, 6000, 435, 300, PanelEdge::Sunken);
    // The buttons are 330 apart but 345 wide, so neighbours overlap by 15; the first starts at
    // 1680 and the last at 1680 + 330 * 17 = 7290. The index is captured by value, since the loop
    // variable is gone when a click arrives.
    for (size_t i = 0; i < cd1.size(); ++i) {
        const int index = int(i);
        cd1[i] = MakeTwipsButton(this, QString::number(index + 1), 1680 + 330 * index, 6000, 345, 300);
        connect(cd1[i], &QPushButton::clicked, this, [this, index] { cd1_Click(index); });
    }

    // The filter and the number of selected rounds.
    MakeFilterRow({{120, 6420, 2580, 285}, {2760, 6420, 1290, 285}, {4080, 6435, 270, 255}, {4380, 6420, 1290, 285}},
                  FigurePanels(PanelEdge::Sunken), pnlCall, pnlfrom, Label15, pnlto);
    Label16 = MakeTwipsLabel(this, QStringLiteral("#Rnds:"), 5730, 6435, 555, 255);
    pnlRounds = MakeTwipsFigurePanel(this, 6300, 6420, 480, 285, PanelEdge::Sunken);

    Command3D1 = MakeTwipsButton(this, kHoleSwitchToOthers, 7710, 5850, 1680, 435);
    MakeButtonRow({.first = {6840, 6360, 825, 390},
                   .step = 870,
                   .onFilter = [this] { cmdcancel_Click(); },
                   .onPrint = [this] { cmdPrint_Click(); }},
                  cmdcancel, cmdprint, Command1);
    // Help at the top right, in the caption row of the frames, clear of their graphs.
    Command3D4 = MakeHelpButton({9120, 45, 315, 240});

    MakeCover(kClientWidth, kClientHeight);

    // Tab goes through the hole buttons left to right, then the buttons at the right.
    for (size_t i = 1; i < cd1.size(); ++i)
        setTabOrder(cd1[i - 1], cd1[i]);
    // Starting with the last hole button joins this chain to the one made in the loop above.
    SetTabChain({cd1.back(), Command3D1, cmdcancel, cmdprint, Command1, Command3D4});

    connect(Command3D1, &QPushButton::clicked, this, &frmhole::Command3D1_Click);
}

Graph *frmhole::GraphOf(HoleGraph graph) const
{
    switch (graph) {
    case HoleGraph::Putts:
        return GraphPar;
    case HoleGraph::Fairway:
        return GraphFH;
    case HoleGraph::Greens:
        return graphgr;
    case HoleGraph::Score:
        break;
    }
    // Score, and a value outside the enumeration, ends here, so the method returns a graph control
    // in every case.
    return GraphScore;
}

int16_t frmhole::HoleShown() const
{
    // toInt gives 0 for text that is not a number, and the range check turns a number such as 19
    // into 0 too, which Recompute treats as no saved hole.
    const int hole = Panel3D8->text().trimmed().toInt();
    return hole >= 1 && hole <= 18 ? int16_t(hole) : int16_t(0);
}

void frmhole::Form_Load()
{
    // Cleared before the base class loads, so that an analysis started by the load begins on hole
    // 1 and not on a hole saved earlier.
    SavedHole = 0;
    // The cover hides the window until its first analysis that finds rounds.
    ShowCover();
    AnalysisWindow::Form_Load();
}

void frmhole::Recompute()
{
    if (gRoundCount < 2)
        return;
    const int hole = HoleNumberToAnalyse(SavedHole);
    Panel3D8->setText(QString::number(hole));
    ShowHoleStats(HoleKeyOfNumber(hole));
}

void frmhole::ShowHoleStats(int k)
{
    // These rows are cleared before it is known whether a round is selected, so after an analysis
    // without rounds they stay at 0 and 00.0%.
    for (size_t i = 0; i < ph.size(); ++i) {
        ph[i]->setText(QStringLiteral("0"));
        pper[i]->setText(QStringLiteral("00.0%"));
        MarkRow(ph[i], false);
        MarkRow(pper[i], false);
    }
    constexpr HoleGraph kResetOrder[] = {HoleGraph::Greens, HoleGraph::Putts, HoleGraph::Fairway, HoleGraph::Score};
    // The graphs get room for every round on file, since the number selected is not known yet; the
    // count is set again before drawing. With 40 rounds on file and 12 selected, 40 points are set
    // here and the first 12 are filled.
    if (gRoundCount > 1) {
        for (HoleGraph g : kResetOrder) {
            GraphOf(g)->Reset();
            GraphOf(g)->SetPointCount(gRoundCount);
        }
    }

    const round_filter::Selection selection = CurrentSelection();
    std::optional<HoleAnalysis> result = ComputeHoleStats(
        round_filter::RoundsOnFile(),
        [&selection](const RoundRecord &r) { return round_filter::IsSelected(r, selection); }, k);
    if (!result) {
        // The captions, figures and drawn graphs keep what the last analysis that found rounds gave them.
        MsgBox(kHoleNoRoundsText, MsgStyle::OkOnly, kHoleTitle);
        // Leaving here skips HideCover, so a window that has not yet found rounds stays covered
        // while the user changes the filter.
        ReopenFilter();
        return;
    }

    for (HoleGraph g : kResetOrder) {
        Graph *graph = GraphOf(g);
        const std::vector<float> &values = result->Series(g);
        for (size_t i = 0; i < values.size(); ++i) {
            // Graph points count from 1 and the series from 0, so values[0] goes to point 1; the
            // point must be chosen before its value is set.
            graph->SetCurrentPoint(int(i + 1));
            graph->SetValue(values[i]);
        }
    }
    phol->setText(HoleParYardsCaption(CoursesOnFile(), pnlCall->text(), k));

    for (size_t i = 0; i < ph.size(); ++i) {
        const HoleCategory &row = result->categories[i];
        ph[i]->setText(row.ph);
        pper[i]->setText(row.pper);
        MarkRow(ph[i], row.marked);
        MarkRow(pper[i], row.marked);
    }
    pnlsand->setText(result->pnlsand);
    pnlpen->setText(result->pnlpen);
    pnlsave->setText(result->pnlsave);
    Panel3D4->setTitle(result->panel3D4);
    Panel3d1->setTitle(result->panel3d1);
    panel3d6->setTitle(result->panel3d6);
    Panel3d9->setTitle(result->panel3d9);

    const int points = GraphPointCount(result->selectedRounds);
    for (Graph *graph : {GraphPar, GraphFH, graphgr, GraphScore}) {
        graph->SetPointCount(points);
        graph->Draw();
    }
    pnlRounds->setText(result->pnlRounds);
    GraphScore->setVisible(true);
    // An analysis keeps the view the user chose.
    Panel3D4->setVisible(Command3D1->text() != kHoleSwitchToSrp);
    HideCover();
    // Moved last, because the lines above still read result. From here on Print reports this
    // analysis.
    m_analysis = std::move(result);
}

void frmhole::cd1_Click(int Index)
{
    if (Index < 0 || Index >= int(cd1.size()))
        return;
    Panel3D8->setText(cd1[size_t(Index)]->text());
    // Keys skip 9: button index 8 is hole 9 with key 8, while button index 9 is hole 10 with key
    // 10.
    ShowHoleStats(HoleKeyOfButton(Index));
}

void frmhole::Command3D1_Click()
{
    const bool srpShown = Panel3D4->isVisible();
    Panel3D4->setVisible(!srpShown);
    for (QGroupBox *frame : {Panel3d1, panel3d6, Panel3d9})
        frame->setVisible(srpShown);
    // The caption names the view a click leads to, not the one on show. ShowHoleStats compares it
    // with kHoleSwitchToSrp, so it must change together with the frames.
    Command3D1->setText(srpShown ? kHoleSwitchToSrp : kHoleSwitchToOthers);
}

void frmhole::cmdcancel_Click()
{
    // Saved before the dialog opens, so that Recompute comes back to the hole the user was looking
    // at and not to hole 1.
    SavedHole = HoleShown();
    // The dialog is shown first, then this window is disabled.
    gFilterCaller = FrameRules().filterCaller;
    Forms::Show<frmFilter>();
    setEnabled(false);
}

void frmhole::cmdPrint_Click()
{
    RunFramedReport(dialPrint, this, [this](ReportProgress &progress) {
        SavedHole = HoleShown();
        HoleReportPage page;
        // The graph titles name the hole of the figures and graphs printed: the hole shown, unless a later
        // click found no rounds and left the previous analysis in place.
        page.holeNumber = m_analysis ? QString::number(HoleNumberOfKey(m_analysis->holeKey)) : Panel3D8->text();
        page.course = pnlCall->text();
        page.from = pnlfrom->text();
        page.to = pnlto->text();
        page.rounds = pnlRounds->text();
        for (HoleGraph g : {HoleGraph::Putts, HoleGraph::Fairway, HoleGraph::Greens, HoleGraph::Score})
            page.graphs[size_t(g)] = GraphOf(g);
        page.analysis = m_analysis;
        PrintHoleReport(Printer(), page, progress);
    });
}
