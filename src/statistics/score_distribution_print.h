// The printed score distribution "HOLE DISTRIBUTION BY PAR": one page with the four bar graphs of the window
// down the left half and, to their right, the six category lines of each group with count and percentage. The
// report command around it (print dialog, header, title and filter lines, "Printing" window, printer errors)
// is the printed report frame's; this prints the report's own body.
#pragma once

#include "statistics/score_distribution.h"

#include <array>
#include <optional>

class Graph;
class PrinterObject;
class ReportProgress;

namespace statistics {

// What the page shows, read from the window when Print is pressed.
struct ScoreDistributionReportPage {
    // The window's graphs by ParGroup (par 3, par 4, par 5, all holes); they print their last drawn picture.
    std::array<Graph *, 4> graphs{};
    // The counts of the last computation that found holes; without one the page holds no figures.
    std::optional<ScoreDistribution> distribution;
};

// After the title and filter lines: the "Printing" window appears at 0.3 of its bar, the printer's scale
// becomes pixels (bar 0.24), the four graphs through PrintMetafile, then the tables in Courier New 12 bold; the
// bar ends at its full width. The document is left open for the frame to end.
void PrintScoreDistributionBody(PrinterObject &printer, const ScoreDistributionReportPage &page,
                                ReportProgress &progress);

} // namespace statistics
