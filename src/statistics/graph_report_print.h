// The one-graph printed reports ("PERFORMANCE BY DIFFERENTIAL", "TRACKING AVERAGE"): the header and title lines,
// the filter line, the window's graph across the page and the summary line under it, on one page. The report
// command around it (print dialog, "Printing" window, printer errors) is the printed report frame's
// (reports/report_frame.h). Also what the pages that stack several graphs (the hole and trend reports) print
// their graphs and lines with.
#pragma once

#include "statistics/statistics_common.h"

#include <QString>

#include <optional>
#include <span>

class Graph;
class PrinterObject;
class ReportProgress;

namespace statistics {

// The "Printing" bar: 0.3 when the window is shown, 0.5 after the two empty lines, then full.
inline constexpr double kGraphReportProgressShown = 0.3;
inline constexpr double kGraphReportProgressGraph = 0.5;

// What the page shows, read from the window when Print is pressed.
struct GraphReportPage {
    QString title; // printed at column 9 in Arial 12 bold, followed by today's date
    // The filter and round count as the window's pnlCall, pnlfrom, pnlto and pnlrounds show them.
    QString course, from, to, rounds;
    Graph *graph = nullptr; // prints its last drawn picture
    // The summary line of the window's labels; none while no computation has found enough rounds, so that no
    // figure is printed that the window never computed.
    std::optional<QString> summaryLine;
};

// The whole page after the print dialog; the "Printing" bar goes to 0.3 (and the window is shown), 0.5 and
// full. The document is left open for the frame to end.
void PrintGraphReport(PrinterObject &printer, const GraphReportPage &page, ReportProgress &progress);

// One graph of a page that stacks graphs, in printer pixels: its title, the height the title is printed at
// (none: on the current line), where the graph goes, the graph (none: nothing is drawn) and the "Printing"
// bar after it, a fraction of its full width.
struct StackedGraph {
    QString title;
    std::optional<double> titleY;
    GraphRect rect;
    Graph *graph = nullptr;
    double progressAfter = 0;
};

// The graphs one after the other: each title in fontName 12 bold at print column 11, the graph through
// PrintMetafile, then the "Printing" bar, which is shown after the first graph.
void PrintStackedGraphs(PrinterObject &printer, std::span<const StackedGraph> graphs, const QString &fontName,
                        ReportProgress &progress);

// Lines of text, each in fontName 12, not bold, at its height and print column.
void PrintPageLines(PrinterObject &printer, std::span<const PageTextLine> lines, const QString &fontName);

} // namespace statistics
