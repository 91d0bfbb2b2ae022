// What the one-graph windows (performance by differential, tracking average) share: showing the figures of a
// computation in the graph and the panels under it, and their Print, which prints the page of
// graph_report_print.h from the window's panels as they stand.
#pragma once

#include <QString>

class Form;
class Graph;
class PrintDialog;
class QLabel;

namespace statistics {

struct GraphFigures;

// The panels under the graph of a one-graph window.
struct GraphWindowPanels {
    QLabel *pnlrounds = nullptr;
    QLabel *pnlhigh = nullptr;
    QLabel *pnllow = nullptr;
    QLabel *pnlavg = nullptr;
    QLabel *pnlCall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *pnlto = nullptr;
};

// Sets the graph's points 1 to n to the figures' points, fills the highest, lowest and average panels, gives
// the graph its point count (GraphPointCount), draws it, then fills the round count.
void ShowGraphFigures(Graph &graph, const GraphFigures &figures, const GraphWindowPanels &panels);

// The summary line of a page, from the average, highest and lowest panels as they stand.
using GraphSummaryLine = QString (*)(const QString &pnlavg, const QString &pnlhigh, const QString &pnllow);

// Print: the page titled title, with the filter and round count panels as they stand, the graph's last drawn
// picture and, unless summary is null, the summary line, run as a framed report through dialog.
void PrintGraphWindow(PrintDialog &dialog, Form *window, const QString &title, Graph *graph,
                      const GraphWindowPanels &panels, GraphSummaryLine summary);

} // namespace statistics
