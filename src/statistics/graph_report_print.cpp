#include "statistics/graph_report_print.h"

#include "platform/graph.h"
#include "platform/printer.h"
#include "reports/report_frame.h"
#include "reports/report_header.h"
#include "reports/report_metafile.h"
#include "reports/report_progress.h"
#include "statistics/statistics_common.h"

namespace statistics {

void PrintGraphReport(PrinterObject &p, const GraphReportPage &page, ReportProgress &progress)
{
    PrintReportTitle(p, page.title, 12);
    PrintReportFilterLine(p, page.course, page.from, page.to, page.rounds);
    progress.SetBar(progress.FullWidth() * kGraphReportProgressShown);
    progress.Show();

    // The graph and the line under it are placed in printer pixels.
    p.SetScaleMode(3);
    p.Print();
    p.Print();
    progress.SetBar(progress.FullWidth() * kGraphReportProgressGraph);
    const double width = p.ScaleWidth();
    const double height = p.ScaleHeight();
    if (page.graph) {
        GraphRect place = FullWidthGraphRect(width, height);
        PrintMetafile(*page.graph, place.left, place.top, place.right, place.height);
    }
    if (page.summaryLine) {
        SetReportFont(p, QStringLiteral("Arial"), 12, true);
        p.SetCurrentY(FullWidthSummaryY(height));
        p.Tab(18);
        p.Print(*page.summaryLine);
    }
    progress.SetBar(progress.FullWidth());
}

} // namespace statistics
