// The printed report "PERFORMANCE BY DIFFERENTIAL": the header and title lines, the filter line, the window's
// graph across the page and the summary line under it, on one page. The report command around it (print
// dialog, "Printing" window, printer errors) is the printed report frame's (reports/report_frame.h).
#pragma once

#include <QString>

#include <optional>

class Graph;
class PrinterObject;
class ReportProgress;

namespace statistics {

// What the page shows, read from the window when Print is pressed.
struct DifferentialReportPage {
    // The filter and round count as the window's pnlCall, pnlfrom, pnlto and pnlrounds show them.
    QString course, from, to, rounds;
    Graph *graph = nullptr; // prints its last drawn picture
    // DifferentialSummaryLine of the window's labels; none while no computation has found enough rounds, so
    // that no figure is printed that the window never computed.
    std::optional<QString> summaryLine;
};

// The whole page after the print dialog; the "Printing" bar goes to 0.3 (and the window is shown), 0.5 and
// full. The document is left open for the frame to end.
void PrintDifferentialReport(PrinterObject &printer, const DifferentialReportPage &page, ReportProgress &progress);

} // namespace statistics
