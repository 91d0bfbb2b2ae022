// The printed trend report: one page with the four graphs of the trend window, each under its title, and
// the summary lines under them. The report command around it (print dialog, header line, "Printing" window,
// printer errors) is the printed report frame's; these print the report's own lines.
#pragma once

#include "statistics/trend_figures.h"

#include <QString>

#include <array>
#include <optional>

class Graph;
class PrinterObject;
class ReportProgress;

namespace statistics {

// What the page shows, read from the window when Print is pressed.
struct TrendReportPage {
    QString title;      // TrendReportTitle
    QString filterLine; // TrendReportFilterLine of the window's filter panels and round count
    // The window's graphs by TrendGraph (Greens, Putts, Fairway, Score); they print their last drawn picture.
    std::array<Graph *, 4> graphs{};
    QString srpCaption;                  // panel3d4 as it stands
    std::optional<TrendFigures> figures; // of the last computation that found rounds
};

// The title at print column 9 and the filter line at column 11, Arial 12 bold, from the current line.
void PrintTrendReportTitleLines(PrinterObject &printer, const TrendReportPage &page);

// The rest of the page: the printer's scale becomes pixels, an empty line, the four graph blocks (title,
// graph through PrintMetafile, the "Printing" bar, shown after the first block) and the summary lines; the bar
// ends at its full width. The document is left open for the frame to end.
void PrintTrendReportBody(PrinterObject &printer, const TrendReportPage &page, ReportProgress &progress);

} // namespace statistics
