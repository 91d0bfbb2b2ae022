// Printing a graph into a rectangle of the page.
#pragma once

#include <QRectF>

#include <cstdint>
#include <functional>

class Graph;
class QPainter;

// Draws a graph into target (the painter's coordinates are the printer's pixels). The graph windows pass the
// render function of their graph.
using GraphRenderer = std::function<void(QPainter &painter, const QRectF &target)>;

// Prints graph on the printer: first a line holding a blank (so that a page is open), then the printer's scale
// becomes pixels and the graph is drawn at left, top, (right - left) x 0.8 wide and height high, in those
// pixels. The scale stays at pixels; the caller sets what it needs next. The painter's state is the same after
// the graph as before it, also when the graph fails. On any failure (right - left outside the 16-bit range is
// error 6, a printer error keeps its number, running out of memory is 7, any other failure of the graph 440) it
// shows "Function PrintMetafile has failed with error number <n> - recheck your parameters" and returns; the
// print job stays open for the caller. The result is always 0.
int16_t PrintMetafile(const GraphRenderer &graph, int16_t &left, int16_t &top, int16_t &right, int16_t &height);

// The same for a graph control: it draws its last drawn picture there, as on screen (Graph::PagePrinter).
int16_t PrintMetafile(Graph &graph, int16_t &left, int16_t &top, int16_t &right, int16_t &height);
