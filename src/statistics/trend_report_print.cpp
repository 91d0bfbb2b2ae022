/*
 * Prints the page in two steps on one printer: first the title lines, then the body, which turns
 * the layout blocks into stacked graphs and sets the summary under them. The order matters because
 * the title prints from the current line.
 */
#include "statistics/trend_report_print.h"

#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "statistics/graph_report_print.h"

#include <vector>

namespace statistics {

void PrintTrendReportTitleLines(PrinterObject &p, const TrendReportPage &page)
{
    SetReportFont(p, QStringLiteral("arial"), 12, true);
    p.Tab(9);
    p.Print(page.title);
    SetReportFont(p, QStringLiteral("arial"), 12, true);
    p.Tab(11);
    p.Print(page.filterLine);
}

void PrintTrendReportBody(PrinterObject &p, const TrendReportPage &page, ReportProgress &progress)
{
    p.SetScaleMode(3);
    p.Print();
    std::vector<StackedGraph> graphs;
    // The scale must be switched before this, since the blocks are laid out from the width and
    // height read here.
    for (const TrendReportBlock &b : TrendReportBlocks(p.ScaleWidth(), p.ScaleHeight()))
        graphs.push_back(
            {b.title, b.titleY, {b.left, b.top, b.right, b.height}, page.graphs[size_t(b.graph)], b.progressAfter});
    PrintStackedGraphs(p, graphs, QStringLiteral("arial"), progress);
    PrintPageLines(p, TrendReportSummaryLines(page.srpCaption, page.figures, p.ScaleHeight()), QStringLiteral("arial"));
    progress.SetBar(progress.FullWidth());
}

} // namespace statistics
