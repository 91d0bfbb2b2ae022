/*
 * Prints one report page body in two passes, first the graph pictures, then the text blocks beside
 * them, moving the progress bar along the way. Both passes take their places from the printer's
 * scale width and height, so the scale mode must be set before either is read.
 */
#include "statistics/score_distribution_print.h"

#include "platform/graph.h"
#include "platform/printer.h"
#include "reports/report_metafile.h"
#include "reports/report_progress.h"

namespace statistics {

void PrintScoreDistributionBody(PrinterObject &p, const ScoreDistributionReportPage &page, ReportProgress &progress)
{
    progress.SetBar(progress.FullWidth() * kScoreDistributionProgressShown);
    progress.Show();
    p.SetScaleMode(3);
    progress.SetBar(progress.FullWidth() * kScoreDistributionProgressPixels);

    for (const ScoreDistributionReportGraph &g : ScoreDistributionReportGraphs(p.ScaleWidth(), p.ScaleHeight())) {
        int16_t left = g.rect.left, top = g.rect.top, right = g.rect.right, height = g.rect.height;
        // A group without a graph prints no picture, but the bar still moves on after it.
        if (Graph *graph = page.graphs[size_t(g.group)])
            PrintMetafile(*graph, left, top, right, height);
        if (g.progressAfter)
            progress.SetBar(progress.FullWidth() * *g.progressAfter);
    }

    const ScoreDistributionReportTable table =
        ScoreDistributionReportTableOf(page.distribution, p.ScaleWidth(), p.ScaleHeight());
    p.FontName = QStringLiteral("Courier New");
    p.FontSize = 12;
    p.FontBold = true;
    p.SetCurrentX(table.x);
    p.SetCurrentY(table.y);
    for (const ScoreDistributionReportBlock &block : table.blocks) {
        for (const QString &line : block.lines) {
            // Set again before each line so that they all start at the table's left edge; the
            // height is set just once, before the first block.
            p.SetCurrentX(table.x);
            p.Print(line);
        }
        if (block.progressAfter)
            progress.SetBar(progress.FullWidth() * *block.progressAfter);
        for (int i = 0; i < block.emptyLinesAfter; ++i)
            p.Print();
    }
    progress.SetBar(progress.FullWidth());
}

} // namespace statistics
