#include "statistics/trend_report_print.h"

#include "platform/graph.h"
#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_metafile.h"
#include "reports/report_progress.h"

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
    bool first = true;
    for (const TrendReportBlock &block : TrendReportBlocks(p.ScaleWidth(), p.ScaleHeight())) {
        SetReportFont(p, QStringLiteral("arial"), 12, true);
        if (block.titleY)
            p.SetCurrentY(*block.titleY);
        p.Tab(11);
        p.Print(block.title);
        int16_t left = block.left, top = block.top, right = block.right, height = block.height;
        if (Graph *graph = page.graphs[size_t(block.graph)])
            PrintMetafile(*graph, left, top, right, height);
        progress.SetBar(progress.FullWidth() * block.progressAfter);
        if (first)
            progress.Show();
        first = false;
    }
    for (const TrendReportLine &line : TrendReportSummaryLines(page.srpCaption, page.figures, p.ScaleHeight())) {
        SetReportFont(p, QStringLiteral("arial"), 12, false);
        p.SetCurrentY(line.y);
        p.Tab(line.column);
        p.Print(line.text);
    }
    progress.SetBar(progress.FullWidth());
}

} // namespace statistics
