#include "statistics/differential_report_print.h"

#include "platform/graph.h"
#include "platform/printer.h"
#include "reports/report_frame.h"
#include "reports/report_metafile.h"
#include "reports/report_progress.h"
#include "statistics/differential_figures.h"
#include "statistics/statistics_common.h"

namespace statistics {

void PrintDifferentialReport(PrinterObject &p, const DifferentialReportPage &page, ReportProgress &progress)
{
    PrintReportTitle(p, kDifferentialReportTitle, 12);
    PrintReportFilterLine(p, page.course, page.from, page.to, page.rounds);
    progress.SetBar(progress.FullWidth() * kDifferentialProgressShown);
    progress.Show();

    // The graph and the line under it are placed in printer pixels.
    p.SetScaleMode(3);
    p.Print();
    p.Print();
    progress.SetBar(progress.FullWidth() * kDifferentialProgressGraph);
    const double width = p.ScaleWidth();
    const double height = p.ScaleHeight();
    if (page.graph) {
        GraphRect place = FullWidthGraphRect(width, height);
        PrintMetafile(*page.graph, place.left, place.top, place.right, place.height);
    }
    if (page.summaryLine) {
        p.FontName = QStringLiteral("Arial");
        p.FontSize = 12;
        p.FontBold = true;
        p.SetCurrentY(FullWidthSummaryY(height));
        p.Tab(18);
        p.Print(*page.summaryLine);
    }
    progress.SetBar(progress.FullWidth());
}

} // namespace statistics
