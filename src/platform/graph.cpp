#include "platform/graph.h"

#include "platform/screen_font.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

// ---- The data ----

void GraphData::Reset()
{
    m_values.clear();
    m_current = 1;
}

void GraphData::SetPointCount(int count)
{
    m_count = std::clamp(count, 0, 32767);
    if (size_t(m_count) > m_values.capacity())
        m_values.reserve(size_t(m_count)); // a window sets the count before the values
}

void GraphData::SetCurrentPoint(int point)
{
    if (point >= 1 && point <= 32767)
        m_current = point;
}

void GraphData::SetValue(double value)
{
    const GraphPoint point{float(value), true};
    if (size_t(m_current) == m_values.size() + 1) { // the next point, as a window fills a graph
        m_values.push_back(point);
        return;
    }
    if (size_t(m_current) > m_values.size())
        m_values.resize(size_t(m_current));
    m_values[size_t(m_current - 1)] = point;
}

double GraphData::Value() const
{
    return ValueOf(m_current);
}

bool GraphData::IsSet(int point) const
{
    return point >= 1 && size_t(point) <= m_values.size() && m_values[size_t(point - 1)].set;
}

double GraphData::ValueOf(int point) const
{
    return IsSet(point) ? double(m_values[size_t(point - 1)].value) : 0.0;
}

GraphPicture GraphData::Picture() const
{
    GraphPicture p;
    p.title = m_title;
    p.points.resize(size_t(m_count));
    const size_t given = std::min(m_values.size(), size_t(m_count));
    std::copy_n(m_values.begin(), given, p.points.begin());
    return p;
}

// ---- Layout ----

namespace {

// The look: sizes in points (1/72 inch), colours for screen and paper alike.
constexpr double kPad = 6; // inside the frame
constexpr double kTickFontSize = 7.5;
constexpr double kTitleFontSize = 9;
constexpr double kLineWidth = 1.6;
constexpr double kDotRadius = 2.2;
constexpr double kLoneDotRadius = 3.2;
const QColor kBackground(255, 255, 255);
const QColor kFrameColour(0xc4, 0xc4, 0xc4);
const QColor kGridColour(0xe6, 0xe6, 0xe6);
const QColor kAxisColour(0x8a, 0x8a, 0x8a);
const QColor kZeroColour(0x9e, 0x9e, 0x9e);
const QColor kTextColour(0x3c, 0x3c, 0x3c);
const QColor kTitleColour(0x20, 0x20, 0x20);

QFont TickFont()
{
    return ScreenFont(QStringLiteral("Arial"), kTickFontSize);
}
QFont TitleFont()
{
    return ScreenFont(QStringLiteral("Arial"), kTitleFontSize, true);
}

// The font of a bar's value: the tick font, made smaller (to no less than kSmallestBarLabel of its size) when
// the text is wider than room; none when it cannot fit.
constexpr double kSmallestBarLabel = 0.6;
std::optional<QFont> BarLabelFont(const QString &text, double room, const QPaintDevice *device)
{
    QFont font = TickFont();
    const double width = QFontMetricsF(font, device).horizontalAdvance(text);
    if (width <= room)
        return font;
    const double scale = room / width;
    if (scale < kSmallestBarLabel)
        return std::nullopt;
    // A little below the proportional size: glyph advances do not shrink exactly in proportion.
    font.setPointSizeF(kTickFontSize * scale * 0.97);
    return font;
}

double DeviceDpi(const QPaintDevice *device)
{
    const int dpi = device ? device->logicalDpiY() : 0;
    return dpi > 0 ? double(dpi) : 96.0;
}

// The set points' lowest and highest values; nothing when no point is set.
std::optional<std::pair<double, double>> SetRange(const GraphPicture &picture, int places)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (int k = 0; k < places; ++k) {
        const GraphPoint &p = picture.points[size_t(k)];
        if (!p.set || !std::isfinite(p.value))
            continue;
        low = std::min(low, double(p.value));
        high = std::max(high, double(p.value));
    }
    if (low > high)
        return std::nullopt;
    return std::pair{low, high};
}

bool WholeValues(const GraphPicture &picture, int places)
{
    for (int k = 0; k < places; ++k) {
        const GraphPoint &p = picture.points[size_t(k)];
        if (p.set && std::isfinite(p.value) && p.value != std::floor(p.value))
            return false;
    }
    return true;
}

// Points given room along the bottom: every point of a bar graph; a line graph up to its last set point.
int SlotsOf(const GraphPicture &picture, const GraphStyle &style)
{
    const int count = int(picture.points.size());
    if (style.kind == GraphKind::Bar)
        return count;
    for (int k = count; k >= 1; --k)
        if (picture.points[size_t(k - 1)].set)
            return k;
    return count;
}

int DecimalsOf(double step)
{
    for (int d = 0; d < 6; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return d;
    }
    return 6;
}

QString NumberText(double value, int decimals)
{
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0; // no "-0"
    return QString::number(value, 'f', decimals);
}

// A value as a label: whole numbers without decimals, others with up to three, trailing zeros dropped.
QString ValueText(double value)
{
    if (std::fabs(value - std::round(value)) < 1e-6)
        return NumberText(std::round(value), 0);
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

} // namespace

AxisTicks RoundAxis(double low, double high, int maxTicks, bool wholeValues)
{
    maxTicks = std::max(maxTicks, 2);
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    if (low > high)
        std::swap(low, high);
    if (high == low) {
        const double spread = wholeValues ? 1.0 : (low != 0 ? std::fabs(low) * 0.1 : 1.0);
        low -= spread;
        high += spread;
    }
    const double raw = (high - low) / (maxTicks - 1);
    int exponent = int(std::floor(std::log10(raw)));
    static constexpr double kMantissas[] = {1, 2, 2.5, 5};
    AxisTicks axis;
    for (int guard = 0; guard < 64; ++guard) {
        for (double m : kMantissas) {
            const double step = m * std::pow(10.0, exponent);
            if (step < raw * (1 - 1e-9))
                continue;
            if (wholeValues && step != std::floor(step))
                continue;
            const double from = std::floor(low / step + 1e-9) * step;
            const double to = std::ceil(high / step - 1e-9) * step;
            const int ticks = int(std::lround((to - from) / step)) + 1;
            if (ticks <= maxTicks + 1) {
                axis.low = from;
                axis.high = to > from ? to : from + step;
                axis.step = step;
                axis.decimals = DecimalsOf(step);
                return axis;
            }
        }
        ++exponent;
    }
    axis.low = low;
    axis.high = high;
    axis.step = high - low;
    return axis;
}

GraphLayout LayOutGraph(const GraphPicture &picture, const GraphStyle &style, const QRectF &target,
                        const QPaintDevice *device)
{
    GraphLayout layout;
    layout.frame = target;
    layout.unit = DeviceDpi(device) / 72.0;
    const double u = layout.unit;
    const QFontMetricsF tick(TickFont(), device);
    const QFontMetricsF title(TitleFont(), device);

    layout.places = SlotsOf(picture, style);
    const bool hasPoints = !picture.points.empty();

    double top = target.top() + kPad * u;
    if (!picture.title.trimmed().isEmpty())
        top += title.height() + 3 * u;
    top += tick.height() / 2; // room for the top label
    const double bottom = target.bottom() - kPad * u - (hasPoints ? tick.height() + 3 * u : 0);

    // The value axis: round numbers over the values, at most one label for every 2.2 lines of text.
    const double plotHeightGuess = std::max(bottom - top, 1.0);
    const int maxTicks = std::clamp(int(plotHeightGuess / (tick.height() * 2.2)) + 1, 2, 9);
    auto range = SetRange(picture, layout.places);
    double low = range ? range->first : 0.0;
    double high = range ? range->second : 1.0;
    if (style.kind == GraphKind::Bar || !range) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    // A little room beyond the extreme values, so that no point sits on the frame of the plot (never across
    // zero, nor below a bar's foot).
    const double pad = (high - low) * 0.04;
    if (style.kind == GraphKind::Line)
        low = low >= 0 ? std::max(low - pad, 0.0) : low - pad;
    else if (low < 0)
        low -= pad;
    high = high <= 0 && style.kind == GraphKind::Line ? std::min(high + pad, 0.0) : high + pad;
    if (style.axisLow)
        low = range && range->first >= *style.axisLow ? std::max(low, *style.axisLow) : std::min(low, *style.axisLow);
    if (style.axisHigh)
        high = range && range->second <= *style.axisHigh ? std::min(high, *style.axisHigh)
                                                         : std::max(high, *style.axisHigh);
    const AxisTicks axis = RoundAxis(low, high, maxTicks, WholeValues(picture, layout.places));
    layout.axisLow = axis.low;
    layout.axisHigh = axis.high;
    layout.tickDecimals = axis.decimals;
    for (int i = 0;; ++i) {
        const double v = axis.low + i * axis.step;
        if (v > axis.high + axis.step * 1e-6)
            break;
        layout.valueTicks.push_back(std::fabs(v) < axis.step * 1e-6 ? 0.0 : v);
    }

    double labelWidth = 0;
    if (hasPoints)
        for (double v : layout.valueTicks)
            labelWidth = std::max(labelWidth, tick.horizontalAdvance(NumberText(v, layout.tickDecimals)));
    const double left = target.left() + kPad * u + labelWidth + (hasPoints ? 4 * u : 0);
    const double right = target.right() - kPad * u - (style.kind == GraphKind::Line ? 4 * u : 0);
    layout.plot = QRectF(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));

    // Point numbers along the bottom of a line graph: 1 and every step-th point, as many as fit.
    if (style.kind == GraphKind::Line && layout.places > 0) {
        const double needed = tick.horizontalAdvance(QString::number(layout.places)) + 8 * u;
        const int fit = std::max(1, int(layout.plot.width() / needed));
        int step = 1;
        static constexpr int kSteps[] = {1, 2, 5};
        for (int scale = 1; step * fit < layout.places && scale < 100000; scale *= 10)
            for (int m : kSteps) {
                step = m * scale;
                if (step * fit >= layout.places)
                    break;
            }
        layout.pointTicks.push_back(1);
        for (int k = step; k <= layout.places; k += step)
            if (k - 1 >= step * 0.6)
                layout.pointTicks.push_back(k);
    }
    return layout;
}

// ---- Rendering ----

namespace {

// Whether a run of set points has more points than the plot has pixels across: then it is drawn as the band
// its values cover in every pixel column, which looks the same as the line folding over itself and is far
// quicker to draw.
bool DenseRun(const GraphLayout &layout, int first, int last)
{
    return last - first + 1 > 2 * std::max(1.0, layout.plot.width() / std::max(layout.unit * 72.0 / 96.0, 1e-9));
}

QPolygonF RunPolyline(const GraphPicture &picture, const GraphLayout &layout, int first, int last)
{
    QPolygonF line;
    line.reserve(last - first + 1);
    for (int k = first; k <= last; ++k)
        line.append(QPointF(layout.X(k), layout.Y(picture.points[size_t(k - 1)].value)));
    return line;
}

// The band of a dense run: for every pixel column (of the screen's size) the highest and the lowest value,
// widened by half the line's width all round; the upper edge from left to right, then the lower edge back.
QPolygonF RunBand(const GraphPicture &picture, const GraphLayout &layout, int first, int last, double halfWidth)
{
    const double column = std::max(layout.unit * 72.0 / 96.0, 1e-9);
    const double columnsPerPoint = layout.SlotWidth() / column;
    std::vector<QPointF> upper, lower;
    upper.reserve(size_t(layout.plot.width() / column) * 2 + 4);
    lower.reserve(upper.capacity());
    double x = 0;
    float high = 0, low = 0; // the column's values
    long current = -1;
    // Every column is as wide as the line at least, so that a single high or low value shows.
    const double half = std::max(column / 2, halfWidth);
    auto flush = [&] {
        if (current < 0)
            return;
        const double top = layout.Y(high) - halfWidth;
        const double bottom = layout.Y(low) + halfWidth;
        upper.emplace_back(x - half, top);
        upper.emplace_back(x + half, top);
        lower.emplace_back(x - half, bottom);
        lower.emplace_back(x + half, bottom);
    };
    for (int k = first; k <= last; ++k) {
        const float v = picture.points[size_t(k - 1)].value;
        const long c = long((k - 0.5) * columnsPerPoint); // never negative: truncation is the floor
        if (c != current) {
            flush();
            current = c;
            x = layout.X(k);
            high = low = v;
            continue;
        }
        high = std::max(high, v);
        low = std::min(low, v);
    }
    flush();
    QPolygonF band;
    band.reserve(qsizetype(upper.size()) + qsizetype(lower.size()));
    for (const QPointF &p : upper)
        band.append(p);
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        band.append(*it);
    return band;
}

void DrawDot(QPainter &painter, QPointF centre, double radius, const QColor &colour, double unit)
{
    painter.setPen(QPen(kBackground, 0.8 * unit));
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void DrawLine(QPainter &painter, const GraphPicture &picture, const GraphStyle &style, const GraphLayout &layout)
{
    const double u = layout.unit;
    QPen pen(style.colour, kLineWidth * u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const bool dots = layout.SlotWidth() >= 5 * u;
    int setCount = 0;
    for (int k = 1; k <= layout.places; ++k)
        setCount += picture.points[size_t(k - 1)].set ? 1 : 0;

    int k = 1;
    while (k <= layout.places) {
        if (!picture.points[size_t(k - 1)].set) {
            ++k;
            continue;
        }
        int last = k;
        while (last < layout.places && picture.points[size_t(last)].set)
            ++last;
        if (last > k) {
            if (DenseRun(layout, k, last)) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(style.colour);
                painter.drawPolygon(RunBand(picture, layout, k, last, kLineWidth * u / 2), Qt::WindingFill);
            } else {
                // Segment by segment: stroking one antialiased polyline that folds over itself is slow
                // (a hundred rounds would take a tenth of a second); square ends close the joints.
                const QPolygonF run = RunPolyline(picture, layout, k, last);
                QVector<QLineF> segments;
                segments.reserve(run.size());
                for (qsizetype i = 1; i < run.size(); ++i)
                    segments.append(QLineF(run[i - 1], run[i]));
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawLines(segments);
            }
            if (dots)
                for (int j = k; j <= last; ++j)
                    DrawDot(painter, QPointF(layout.X(j), layout.Y(picture.points[size_t(j - 1)].value)),
                            kDotRadius * u, style.colour, u);
        } else {
            // A lone value between points without one: a larger dot, so that it is seen.
            const QPointF at(layout.X(k), layout.Y(picture.points[size_t(k - 1)].value));
            DrawDot(painter, at, kLoneDotRadius * u, style.colour, u);
            if (setCount == 1) {
                painter.setPen(kTextColour);
                painter.setFont(TickFont());
                const QFontMetricsF fm(TickFont(), painter.device());
                const QString text = ValueText(picture.points[size_t(k - 1)].value);
                const double w = fm.horizontalAdvance(text);
                double y = at.y() - kLoneDotRadius * u - 2 * u;
                if (y - fm.ascent() < layout.plot.top())
                    y = at.y() + kLoneDotRadius * u + 2 * u + fm.ascent();
                painter.drawText(QPointF(at.x() - w / 2, y), text);
            }
        }
        k = last + 1;
    }
}

void DrawBars(QPainter &painter, const GraphPicture &picture, const GraphStyle &style, const GraphLayout &layout)
{
    const double u = layout.unit;
    const double base = layout.Y(std::clamp(0.0, layout.axisLow, layout.axisHigh));
    const double width = layout.BarWidth();
    for (int k = 1; k <= layout.places; ++k) {
        const GraphPoint &p = picture.points[size_t(k - 1)];
        if (!p.set || !std::isfinite(p.value))
            continue;
        const double top = layout.Y(p.value);
        const QRectF bar(QPointF(layout.X(k) - width / 2, std::min(top, base)),
                         QPointF(layout.X(k) + width / 2, std::max(top, base)));
        painter.setPen(QPen(style.colour.darker(125), 0.8 * u));
        painter.setBrush(style.colour.lighter(118));
        painter.drawRect(bar);

        // The value over the bar, in the tick font, or smaller where the bar's place is narrower than the
        // text (a graph printed smaller than on screen); left out only where even that does not fit.
        const QString text = ValueText(p.value) + style.valueSuffix;
        const std::optional<QFont> font = BarLabelFont(text, layout.SlotWidth() * 0.96, painter.device());
        if (!font)
            continue;
        const QFontMetricsF fm(*font, painter.device());
        const double w = fm.horizontalAdvance(text);
        double y = p.value >= 0 ? bar.top() - 2 * u : bar.bottom() + 2 * u + fm.ascent();
        if (p.value >= 0 && y - fm.ascent() < layout.frame.top())
            y = bar.top() + 2 * u + fm.ascent();
        painter.setFont(*font);
        painter.setPen(kTextColour);
        painter.drawText(QPointF(layout.X(k) - w / 2, y), text);
    }
}

} // namespace

void RenderGraph(QPainter &painter, const QRectF &target, const GraphPicture &picture, const GraphStyle &style)
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(target, Qt::IntersectClip);

    const GraphLayout layout = LayOutGraph(picture, style, target, painter.device());
    const double u = layout.unit;

    painter.fillRect(target, kBackground);
    const double frameWidth = 0.75 * u;
    painter.setPen(QPen(kFrameColour, frameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target.adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2, -frameWidth / 2));

    if (!picture.title.trimmed().isEmpty()) { // centred without the blanks it may be given around it
        painter.setFont(TitleFont());
        painter.setPen(kTitleColour);
        const QFontMetricsF fm(TitleFont(), painter.device());
        const QRectF titleBox(target.left() + kPad * u, target.top() + kPad * u, target.width() - 2 * kPad * u,
                              fm.height());
        painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, picture.title.trimmed());
    }
    if (picture.points.empty()) {
        painter.restore();
        return;
    }

    const QRectF &plot = layout.plot;
    const QFontMetricsF fm(TickFont(), painter.device());
    painter.setFont(TickFont());

    // Grid and value labels.
    for (double v : layout.valueTicks) {
        const double y = layout.Y(v);
        const bool zero = v == 0 && layout.axisLow < 0 && layout.axisHigh > 0;
        painter.setPen(QPen(zero ? kZeroColour : kGridColour, (zero ? 0.9 : 0.6) * u));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const QString text = NumberText(v, layout.tickDecimals);
        painter.setPen(kTextColour);
        const QPointF at(plot.left() - 4 * u - fm.horizontalAdvance(text), y + fm.ascent() / 2 - fm.descent() / 2);
        painter.drawText(at, text);
    }
    painter.setPen(QPen(kAxisColour, 0.8 * u));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Labels along the bottom.
    painter.setPen(kTextColour);
    const double labelBase = plot.bottom() + 3 * u + fm.ascent();
    if (style.kind == GraphKind::Line) {
        for (int k : layout.pointTicks) {
            const QString text = QString::number(k);
            const double x = layout.X(k);
            painter.setPen(QPen(kAxisColour, 0.8 * u));
            painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 2 * u));
            painter.setPen(kTextColour);
            painter.drawText(QPointF(x - fm.horizontalAdvance(text) / 2, labelBase), text);
        }
        DrawLine(painter, picture, style, layout);
    } else {
        for (int k = 1; k <= layout.places; ++k) {
            const QString text = k <= style.barLabels.size() ? style.barLabels[k - 1] : QString::number(k);
            painter.drawText(QPointF(layout.X(k) - fm.horizontalAdvance(text) / 2, labelBase), text);
        }
        DrawBars(painter, picture, style, layout);
    }
    painter.restore();
}

// ---- The control ----

Graph::Graph(QWidget *parent) : QWidget(parent)
{}

void Graph::SetStyle(const GraphStyle &style)
{
    m_style = style;
    update();
}

void Graph::SetDrawMode(int mode)
{
    if (mode == kGraphDrawPicture) {
        m_drawn = m_data.Picture();
        update();
    } else if (mode == kGraphDrawPrint && m_printInfo.device) {
        RenderGraph(*m_printInfo.device, m_printInfo.place, m_drawn, m_style);
    }
}

void Graph::Render(QPainter &painter, const QRectF &target) const
{
    RenderGraph(painter, target, m_drawn, m_style);
}

std::function<void(QPainter &, const QRectF &)> Graph::PagePrinter()
{
    return [this](QPainter &painter, const QRectF &target) {
        SetPrintInfo(GraphPrintInfo{&painter, target});
        SetDrawMode(kGraphDrawPrint);
        m_printInfo.device = nullptr; // the page's painter is not kept beyond the print
    };
}

void Graph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Render(painter, QRectF(rect()));
}
