/*
 * Fills a one-graph window from computed figures and prints it again from the text its labels
 * hold, so the printed wording is what the panels showed when printing began, not a fresh
 * computation.
 */
#include "statistics/graph_window.h"

#include "platform/graph.h"
#include "platform/printer.h"
#include "reports/report_frame.h"
#include "statistics/graph_report_print.h"
#include "statistics/statistics_common.h"

#include <QLabel>

namespace statistics {

void ShowGraphFigures(Graph &graph, const GraphFigures &figures, const GraphWindowPanels &panels)
{
    for (size_t k = 0; k < figures.points.size(); ++k) {
        graph.SetCurrentPoint(int(k + 1));
        graph.SetValue(figures.points[k]);
    }
    panels.pnlhigh->setText(figures.pnlhigh);
    panels.pnllow->setText(figures.pnllow);
    panels.pnlavg->setText(figures.pnlavg);
    // The count comes from the number of rounds, not from how many points were set above, and must
    // be given before Draw.
    graph.SetPointCount(GraphPointCount(figures.rounds));
    graph.Draw();
    panels.pnlrounds->setText(figures.pnlrounds);
}

void PrintGraphWindow(PrintDialog &dialog, Form *window, const QString &title, Graph *graph,
                      const GraphWindowPanels &panels, GraphSummaryLine summary)
{
    GraphReportPage page;
    page.title = title;
    page.course = panels.pnlCall->text();
    page.from = panels.pnlfrom->text();
    page.to = panels.pnlto->text();
    page.rounds = panels.pnlrounds->text();
    page.graph = graph;
    // A null summary leaves summaryLine empty.
    if (summary)
        page.summaryLine = summary(panels.pnlavg->text(), panels.pnlhigh->text(), panels.pnllow->text());
    RunFramedReport(dialog, window, [&page](ReportProgress &progress) { PrintGraphReport(Printer(), page, progress); });
}

} // namespace statistics
