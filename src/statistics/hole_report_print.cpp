#include "statistics/hole_report_print.h"

#include "platform/graph.h"
#include "platform/printer.h"
#include "reports/report_frame.h"
#include "reports/report_header.h"
#include "reports/report_metafile.h"
#include "reports/report_progress.h"

namespace statistics {

void PrintHoleReport(PrinterObject &p, const HoleReportPage &page, ReportProgress &progress)
{
    PrintReportTitle(p, kHoleReportTitle, 12);
    PrintReportFilterLine(p, page.course, page.from, page.to, page.rounds);

    // The graphs are placed in the printer's pixels.
    p.SetScaleMode(3);
    p.Print();
    bool first = true;
    for (const HoleReportBlock &block : HoleReportBlocks(page.holeNumber, p.ScaleWidth(), p.ScaleHeight())) {
        SetReportFont(p, QStringLiteral("Arial"), 12, true);
        if (block.titleY)
            p.SetCurrentY(*block.titleY);
        p.Tab(11);
        p.Print(block.title);
        int16_t left = block.rect.left, top = block.rect.top, right = block.rect.right, height = block.rect.height;
        if (Graph *graph = page.graphs[size_t(block.graph)])
            PrintMetafile(*graph, left, top, right, height);
        progress.SetBar(progress.FullWidth() * block.progressAfter);
        if (first)
            progress.Show();
        first = false;
    }
    // Nothing of an analysis that found no round is printed as a figure.
    for (const HoleReportLine &line : HoleReportFigureLines(page.analysis, p.ScaleHeight())) {
        SetReportFont(p, QStringLiteral("Arial"), 12, false);
        p.SetCurrentY(line.y);
        p.Tab(line.column);
        p.Print(line.text);
    }
    progress.SetBar(progress.FullWidth());
}

} // namespace statistics
