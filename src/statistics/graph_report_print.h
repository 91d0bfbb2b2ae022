// The one-graph printed reports ("PERFORMANCE BY DIFFERENTIAL", "TRACKING AVERAGE"): the header and title lines,
// the filter line, the window's graph across the page and the summary line under it, on one page. The report
// command around it (print dialog, "Printing" window, printer errors) is the printed report frame's
// (reports/report_frame.h).
#pragma once

#include <QString>

#include <optional>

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

} // namespace statistics
