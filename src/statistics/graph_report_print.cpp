/*
 * Prints graphs and text lines at set places on the printer page. PrintGraphReport makes a whole
 * page with a title, one full-width graph and a summary line; PrintStackedGraphs and
 * PrintPageLines print blocks whose places the caller has worked out. The two graph functions also
 * move the progress bar as they go.
 */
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
    // Read after the change to scale mode 3, so width and height are in the pixels that the
    // placement functions below work with.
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

void PrintStackedGraphs(PrinterObject &p, std::span<const StackedGraph> graphs, const QString &fontName,
                        ReportProgress &progress)
{
    bool first = true;
    for (const StackedGraph &block : graphs) {
        SetReportFont(p, fontName, 12, true);
        // Without a titleY the title goes wherever the previous output left the printer.
        if (block.titleY)
            p.SetCurrentY(*block.titleY);
        p.Tab(11);
        p.Print(block.title);
        int16_t left = block.rect.left, top = block.rect.top, right = block.rect.right, height = block.rect.height;
        if (block.graph)
            PrintMetafile(*block.graph, left, top, right, height);
        progress.SetBar(progress.FullWidth() * block.progressAfter);
        // The progress display appears after the first block, when the bar already has a value to
        // show.
        if (first)
            progress.Show();
        first = false;
    }
}

void PrintPageLines(PrinterObject &p, std::span<const PageTextLine> lines, const QString &fontName)
{
    for (const PageTextLine &line : lines) {
        SetReportFont(p, fontName, 12, false);
        // The position is read in the printer's current scale mode, which this function does not
        // set, so the caller must choose it beforehand.
        p.SetCurrentY(line.y);
        p.Tab(line.column);
        p.Print(line.text);
    }
}

} // namespace statistics
