#include "statistics/hole_report_print.h"

#include "platform/printer.h"
#include "reports/report_frame.h"
#include "reports/report_progress.h"
#include "statistics/graph_report_print.h"

#include <vector>

namespace statistics {

void PrintHoleReport(PrinterObject &p, const HoleReportPage &page, ReportProgress &progress)
{
    PrintReportTitle(p, kHoleReportTitle, 12);
    PrintReportFilterLine(p, page.course, page.from, page.to, page.rounds);

    // The graphs are placed in the printer's pixels.
    p.SetScaleMode(3);
    p.Print();
    std::vector<StackedGraph> graphs;
    for (const HoleReportBlock &b : HoleReportBlocks(page.holeNumber, p.ScaleWidth(), p.ScaleHeight()))
        graphs.push_back({b.title, b.titleY, b.rect, page.graphs[size_t(b.graph)], b.progressAfter});
    PrintStackedGraphs(p, graphs, QStringLiteral("Arial"), progress);
    // Nothing of an analysis that found no round is printed as a figure.
    PrintPageLines(p, HoleReportFigureLines(page.analysis, p.ScaleHeight()), QStringLiteral("Arial"));
    progress.SetBar(progress.FullWidth());
}

} // namespace statistics
