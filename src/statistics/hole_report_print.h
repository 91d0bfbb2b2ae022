// The printed hole report "HOLE  SRP/PUTTS/FAIRWAY": one page with the header and title lines, the filter line,
// the four graphs of the hole window, each under its title, and the four figure lines. The report command
// around it (print dialog, "Printing" window, printer errors) is the printed report frame's.
#pragma once

#include "statistics/hole_analysis.h"

#include <QString>

#include <array>
#include <optional>

class Graph;
class PrinterObject;
class ReportProgress;

namespace statistics {

// What the page shows, read from the window when Print is pressed.
struct HoleReportPage {
    QString holeNumber; // the hole of the graph titles
    QString course, from, to, rounds;
    // The window's graphs by HoleGraph (Putts, Fairway, Greens, Score); they print their last drawn picture.
    std::array<Graph *, 4> graphs{};
    std::optional<HoleAnalysis> analysis; // the last analysis that found rounds
};

// The whole page, from the header line to the figure lines; the "Printing" bar ends at its full width. The
// document is left open for the frame to end.
void PrintHoleReport(PrinterObject &printer, const HoleReportPage &page, ReportProgress &progress);

} // namespace statistics
