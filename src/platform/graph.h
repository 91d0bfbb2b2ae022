// The graph control of the statistics and handicap windows: line and bar graphs filled point by point.
//
// A window drives its graph by the operations of the control:
//  - Reset() empties the data: every point loses its value (the point count and the title stay);
//  - SetPointCount(n) says how many points the graph has (1 to n);
//  - SetCurrentPoint(k) chooses point k (1-based), SetValue(v) gives it a value, which makes it a set point;
//  - SetTitle(text) is the graph's title;
//  - Draw() (draw mode 3) takes the data as it stands for the picture: the control paints the last drawn
//    picture, so a reset that is not followed by a draw leaves the previous picture on screen;
//  - SetPrintInfo(place) and SetDrawMode(kGraphDrawPrint) draw the last drawn picture onto a printer's page.
// What a graph looks like (line or bar, bar labels, colour, axis) is its design-time style (GraphStyle).
//
// The screen and the printer draw a picture with the same function, RenderGraph, so a printed graph is the
// drawing on screen in vectors, at the size of its rectangle on the page. Sizes of text and lines are given in
// points, so that they keep their size on every device.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;

enum class GraphKind { Line, Bar };

// Design-time settings of a graph.
struct GraphStyle {
    GraphKind kind = GraphKind::Line;
    QStringList barLabels; // the labels under bars 1, 2, ... (bar graphs); points without one show their number
    QColor colour = QColor(0x1f, 0x6f, 0x43); // the line or the bars
    // The value axis reaches at least this low and this high (a percentage graph: 0 and 100); values beyond
    // widen it. Without them the axis spans the values (a bar graph always shows 0).
    std::optional<double> axisLow, axisHigh;
    QString valueSuffix; // after the value printed on a bar ("%")

    bool operator==(const GraphStyle &) const = default;
};

struct GraphPoint {
    float value = 0;
    bool set = false;

    bool operator==(const GraphPoint &) const = default;
};

// What a draw took from the data: the title and points 1 to the point count (point k at element k - 1).
struct GraphPicture {
    QString title;
    std::vector<GraphPoint> points;

    bool operator==(const GraphPicture &) const = default;
};

// Draw modes a window sets.
inline constexpr int kGraphDrawPicture = 3; // draw the data as it stands
inline constexpr int kGraphDrawPrint = 5;   // draw the last drawn picture where the print settings say

// Where the graph prints itself: the printer's device context and the rectangle in its coordinates.
struct GraphPrintInfo {
    QPainter *device = nullptr;
    QRectF place;
};

// The data of a graph and the operations that fill it.
class GraphData {
public:
    void Reset();
    // Below 0 counts as 0; the count stays within 16 bits.
    void SetPointCount(int count);
    int PointCount() const { return m_count; }
    // A point below 1 is refused (the current point stays); a point past the count may be given a value,
    // which shows once the count reaches it.
    void SetCurrentPoint(int point);
    int CurrentPoint() const { return m_current; }
    // The value of the current point; values are 32-bit floats. An unset point reads 0.
    void SetValue(double value);
    double Value() const;
    bool IsSet(int point) const;
    double ValueOf(int point) const;
    void SetTitle(const QString &title) { m_title = title; }
    QString Title() const { return m_title; }
    // The picture a draw would take now.
    GraphPicture Picture() const;

private:
    std::vector<GraphPoint> m_values; // by point - 1, as far as values were given
    int m_count = 0;
    int m_current = 1;
    QString m_title;
};

// The parts of a graph in a rectangle, as RenderGraph lays them out (tests find bars and lines with it).
struct GraphLayout {
    QRectF frame;                   // the whole graph
    QRectF plot;                    // the area of the values
    double axisLow = 0;             // value at the bottom of the plot
    double axisHigh = 1;            // value at the top
    std::vector<double> valueTicks; // values with a grid line and a label
    int tickDecimals = 0;
    int places = 0;              // points given room along the bottom (a line graph leaves out unset points at its end)
    std::vector<int> pointTicks; // points labelled along the bottom (line graphs)
    double unit = 1;             // device pixels per point (1/72 inch)

    double SlotWidth() const { return places > 0 ? plot.width() / places : plot.width(); }
    double X(int point) const { return plot.left() + (point - 0.5) * SlotWidth(); } // centre of point's place
    double Y(double value) const
    {
        const double span = axisHigh - axisLow;
        return span > 0 ? plot.bottom() - (value - axisLow) / span * plot.height() : plot.bottom();
    }
    double BarWidth() const { return SlotWidth() * 0.62; }
};

GraphLayout LayOutGraph(const GraphPicture &picture, const GraphStyle &style, const QRectF &target,
                        const QPaintDevice *device);

// Draws picture into target on painter: background, title, grid, value axis with round numbers, the line or
// the bars. Unset points are left out: a line breaks at them and a lone set point shows as a dot with its
// value; an unset bar leaves its place empty. A picture without points shows the empty frame.
void RenderGraph(QPainter &painter, const QRectF &target, const GraphPicture &picture, const GraphStyle &style);

// Round steps for a value axis from low to high with about maxTicks labels: the axis ends and the step are
// multiples of 1, 2, 2.5 or 5 times a power of ten (a whole step for whole values).
struct AxisTicks {
    double low = 0, high = 1, step = 1;
    int decimals = 0;
};
AxisTicks RoundAxis(double low, double high, int maxTicks, bool wholeValues);

// The graph control on a window.
class Graph : public QWidget {
    Q_OBJECT
public:
    explicit Graph(QWidget *parent = nullptr);

    void SetStyle(const GraphStyle &style);
    const GraphStyle &Style() const { return m_style; }

    // The operations of the control (see the top of this file).
    void Reset() { m_data.Reset(); }
    void SetPointCount(int count) { m_data.SetPointCount(count); }
    int PointCount() const { return m_data.PointCount(); }
    void SetCurrentPoint(int point) { m_data.SetCurrentPoint(point); }
    int CurrentPoint() const { return m_data.CurrentPoint(); }
    void SetValue(double value) { m_data.SetValue(value); }
    double Value() const { return m_data.Value(); }
    void SetTitle(const QString &title) { m_data.SetTitle(title); }
    QString Title() const { return m_data.Title(); }
    void Draw() { SetDrawMode(kGraphDrawPicture); }
    void SetPrintInfo(const GraphPrintInfo &info) { m_printInfo = info; }
    const GraphPrintInfo &PrintInfo() const { return m_printInfo; }
    // kGraphDrawPicture draws the data; kGraphDrawPrint prints the last drawn picture (nothing without a
    // device); any other mode does nothing.
    void SetDrawMode(int mode);

    const GraphData &Data() const { return m_data; }
    // The picture the control shows: the last one drawn (none before the first draw).
    const GraphPicture &DrawnPicture() const { return m_drawn; }
    // Draws the last drawn picture into target of painter, as the control shows it.
    void Render(QPainter &painter, const QRectF &target) const;
    // A printer of the picture for a page: it sets the print info to the painter and the rectangle it is
    // given and draws in print mode (what the report service that places graphs on a page calls).
    std::function<void(QPainter &, const QRectF &)> PagePrinter();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GraphData m_data;
    GraphStyle m_style;
    GraphPicture m_drawn;
    GraphPrintInfo m_printInfo;
};
