/*
 * Checks a graph from its stored values to its painted pixels. GraphData collects a title and
 * numbered points, Graph keeps the picture of its last draw, RoundAxis picks the scale, and
 * LayOutGraph and RenderGraph turn a picture into positions and paint. The rendering tests paint a
 * picture into an image, lay out the same picture with the same style and size, and probe the
 * pixels where the layout says something should or should not be. Points count from 1 in these
 * calls, while the vector behind a picture counts from 0.
 */
#include "platform/graph.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Makes a point that has a value. It takes a float because points keep single precision.
GraphPoint P(float v)
{
    return GraphPoint{v, true};
}
// A point without a value, which is not the same as a point whose value is 0.
constexpr GraphPoint kUnset{};

TEST(GraphData, OperationsFillThePicture)
{
    // Each case runs its calls on a fresh GraphData and compares the whole picture, so title and
    // points must both match.
    struct Case {
        const char *name;
        std::function<void(GraphData &)> run;
        GraphPicture expected;
    };
    const Case cases[] = {
        {"count set high, then lowered to the plotted values",
         [](GraphData &g) {
             g.SetPointCount(30);
             g.SetCurrentPoint(1);
             g.SetValue(3);
             g.SetCurrentPoint(2);
             g.SetValue(-1.5);
             // Lowering the count from 30 to 2 drops the 28 points that never got a value from the
             // picture.
             g.SetPointCount(2);
         },
         {QString(), {P(3), P(-1.5f)}}},
        {"one value among two points leaves the second unset",
         [](GraphData &g) {
             g.SetPointCount(2);
             g.SetCurrentPoint(1);
             g.SetValue(7);
         },
         {QString(), {P(7), kUnset}}},
        {"reset drops the values, keeps the count and the title",
         [](GraphData &g) {
             g.SetPointCount(3);
             g.SetTitle(QStringLiteral("Par 3's"));
             g.SetCurrentPoint(3);
             g.SetValue(40);
             // The 40 goes, but the three places and the title remain.
             g.Reset();
         },
         {QStringLiteral("Par 3's"), {kUnset, kUnset, kUnset}}},
        {"reset starts again at point 1",
         [](GraphData &g) {
             g.SetPointCount(2);
             g.SetCurrentPoint(2);
             g.SetValue(1);
             g.Reset();
             // No point is chosen after Reset, so the 9 shows where it starts again. Had the
             // current point stayed at 2, the picture would be unset, 9.
             g.SetValue(9);
         },
         {QString(), {P(9), kUnset}}},
        {"a value past the count shows once the count reaches it",
         [](GraphData &g) {
             g.SetPointCount(2);
             g.SetCurrentPoint(4);
             // Point 4 lies past the count of 2. The value is kept all the same and appears when
             // the count becomes 4, with point 3 still unset.
             g.SetValue(12);
             g.SetPointCount(4);
         },
         {QString(), {kUnset, kUnset, kUnset, P(12)}}},
        {"a point below 1 is refused, the current point stays",
         [](GraphData &g) {
             g.SetPointCount(2);
             g.SetCurrentPoint(2);
             // The call has no effect, so the 5 goes to point 2 and not to point 1.
             g.SetCurrentPoint(0);
             g.SetValue(5);
         },
         {QString(), {kUnset, P(5)}}},
        {"a negative count is no point", [](GraphData &g) { g.SetPointCount(-4); }, {QString(), {}}},
        {"the title goes with the picture, set again with every point",
         [](GraphData &g) {
             g.SetPointCount(1);
             // A new GraphData stands at point 1, so no point needs to be chosen first. The
             // title's leading spaces are kept as given.
             g.SetValue(2);
             g.SetTitle(QStringLiteral("  All Holes - 18 Holes Played"));
         },
         {QStringLiteral("  All Holes - 18 Holes Played"), {P(2)}}},
    };
    for (const Case &c : cases) {
        GraphData g;
        c.run(g);
        EXPECT_EQ(g.Picture(), c.expected) << c.name;
    }
}

TEST(GraphData, ValuesAreSinglesAndUnsetPointsReadZero)
{
    GraphData g;
    g.SetPointCount(3);
    g.SetCurrentPoint(2);
    g.SetValue(0.1);
    // 0.1 kept as a float and widened again is about 0.1000000015, so comparing with the double
    // 0.1 would fail.
    EXPECT_EQ(g.Value(), double(0.1f));
    EXPECT_TRUE(g.IsSet(2));
    EXPECT_FALSE(g.IsSet(1));
    // An unset point reads as 0, so only IsSet can tell it from a real zero.
    EXPECT_EQ(g.ValueOf(1), 0.0);
    // Numbers outside 1 to 3 are simply not set; asking about them is allowed.
    EXPECT_FALSE(g.IsSet(0));
    EXPECT_FALSE(g.IsSet(99));
}

TEST(GraphControl, ShowsTheLastDrawnPictureUntilTheNextDraw)
{
    Graph graph;
    graph.SetPointCount(2);
    graph.SetValue(4);
    EXPECT_TRUE(graph.DrawnPicture().points.empty()); // nothing drawn yet
    graph.Draw();
    // A copy, so that the comparisons below hold the later state against this one.
    const GraphPicture first = graph.DrawnPicture();
    EXPECT_EQ(first.points.size(), 2u);

    graph.Reset(); // not followed by a draw: the old picture stays
    graph.SetPointCount(5);
    EXPECT_EQ(graph.DrawnPicture(), first);
    graph.SetDrawMode(7); // no such mode: nothing happens
    EXPECT_EQ(graph.DrawnPicture(), first);
    // This mode does what Draw() does: the earlier Reset and the new count of 5 take effect only
    // now, as five unset points.
    graph.SetDrawMode(kGraphDrawPicture);
    EXPECT_EQ(graph.DrawnPicture().points, std::vector<GraphPoint>(5, kUnset));
}

TEST(GraphAxis, RoundNumbers)
{
    // maxTicks guides the step but is no strict limit: 0.9 to 2.1 with 4 gives 0.5, 1, 1.5, 2 and
    // 2.5, which is five ticks.
    struct Case {
        double low, high;
        int maxTicks;
        bool whole;
        AxisTicks expected;
    };
    // The ends are the range widened to multiples of the step. For 3 to 17 with step 5, the low
    // end goes down to 0 and the high end up to 20. The last number is the decimals a label needs:
    // 1 for a step of 0.5, 0 for a step of 20. A range without width is opened on both sides, so
    // that low and high differ.
    const Case cases[] = {
        {3, 17, 5, true, {0, 20, 5, 0}},
        {-3, 4, 5, true, {-4, 4, 2, 0}},
        {5, 5, 4, true, {4, 6, 1, 0}},            // one whole value: one either side
        {1.8, 1.8, 3, false, {1.6, 2.0, 0.2, 1}}, // one putting average
        {0, 100, 6, false, {0, 100, 20, 0}},
        {0.9, 2.1, 4, false, {0.5, 2.5, 0.5, 1}},
        {0, 7.5, 4, false, {0, 7.5, 2.5, 1}},
        {0.4, 1.4, 4, true, {0, 2, 1, 0}}, // whole values never get a step below 1
        {0, 0, 3, false, {-1, 1, 1, 0}},
    };
    for (const Case &c : cases) {
        const AxisTicks a = RoundAxis(c.low, c.high, c.maxTicks, c.whole);
        // Ends and steps such as 1.6 and 0.2 have no exact binary form, hence the tolerance. The
        // decimals are a whole number and must match exactly.
        EXPECT_NEAR(a.low, c.expected.low, 1e-9) << c.low << ".." << c.high;
        EXPECT_NEAR(a.high, c.expected.high, 1e-9) << c.low << ".." << c.high;
        EXPECT_NEAR(a.step, c.expected.step, 1e-9) << c.low << ".." << c.high;
        EXPECT_EQ(a.decimals, c.expected.decimals) << c.low << ".." << c.high;
    }
}

// ---- Rendering ----

GraphPicture Picture(std::initializer_list<std::optional<float>> values, const QString &title = {})
{
    GraphPicture p;
    p.title = title;
    // An empty optional becomes an unset point, which lets a test write gaps in line with the
    // values.
    for (const auto &v : values)
        p.points.push_back(v ? P(*v) : kUnset);
    return p;
}

QImage Render(const GraphPicture &picture, const GraphStyle &style, QSize size = QSize(600, 300))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::magenta); // anything the graph leaves unpainted would show
    QPainter painter(&image);
    RenderGraph(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture, style);
    return image;
}

// Picture, style and size must be the ones given to Render, or the probes miss what was painted.
// The rectangle carries the size, so the one-pixel image serves only as a device with the same
// default resolution as Render's image.
GraphLayout LayoutOf(const GraphPicture &picture, const GraphStyle &style, QSize size = QSize(600, 300))
{
    QImage device(1, 1, QImage::Format_ARGB32);
    return LayOutGraph(picture, style, QRectF(QPointF(0, 0), QSizeF(size)), &device);
}

// Adds up the differences of the three channels: 0 for equal colours, 765 between black and white.
// Alpha is left out.
int Distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Rounds the position to the nearest pixel. The tolerance is for the sum of the channels, so 60
// allows about 20 in each and leaves room for smoothed edges.
bool Near(const QImage &image, QPointF at, QColor colour, int tolerance = 60)
{
    return Distance(image.pixelColor(at.toPoint()), colour) <= tolerance;
}

// Whether any pixel within radius of at is near the colour.
bool Around(const QImage &image, QPointF at, QColor colour, int radius = 2, int tolerance = 60)
{
    // Looks at a square and not a circle: radius 2 means 5 by 5 pixels.
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            if (Near(image, at + QPointF(dx, dy), colour, tolerance))
                return true;
    return false;
}

TEST(GraphRender, LineRunsThroughSetPointsAndBreaksAtUnsetOnes)
{
    GraphStyle style;
    const GraphPicture picture = Picture({2, 6, std::nullopt, 4, 8, 5});
    const QImage image = Render(picture, style);
    const GraphLayout l = LayoutOf(picture, style);

    EXPECT_EQ(l.places, 6);
    // Point 3 is the unset one and is left out. The point number less 1 is the index into the
    // vector.
    for (int k : {1, 2, 4, 5, 6})
        EXPECT_TRUE(Near(image, QPointF(l.X(k), l.Y(picture.points[size_t(k - 1)].value)), style.colour)) << k;
    // Half way between points 1 and 2 the line is there; from point 2 to point 4 it is not.
    EXPECT_TRUE(Around(image, QPointF((l.X(1) + l.X(2)) / 2, (l.Y(2) + l.Y(6)) / 2), style.colour, 1));
    // A line drawn straight from 6 to 4 would pass point 3 at 5, the height probed here.
    EXPECT_FALSE(Around(image, QPointF(l.X(3), (l.Y(6) + l.Y(4)) / 2), style.colour, 3));
    // Nothing of the line outside the plot, and the whole rectangle is painted.
    EXPECT_FALSE(Around(image, QPointF(l.X(1), l.plot.top() - 8), style.colour, 2));
    // Every seventh pixel each way is enough of a sample. ASSERT stops at the first bare one
    // instead of reporting hundreds.
    for (int x = 0; x < image.width(); x += 7)
        for (int y = 0; y < image.height(); y += 7)
            ASSERT_NE(image.pixelColor(x, y), QColor(Qt::magenta)) << x << "," << y;
}

TEST(GraphRender, ValueAxisHasRoundNumbersWithLightGridLines)
{
    GraphStyle style;
    const GraphPicture picture = Picture({3, 17, 9});
    const GraphLayout l = LayoutOf(picture, style);
    // The step is taken from the first two ticks, so there must be two before they are read.
    ASSERT_GE(l.valueTicks.size(), 2u);
    const double step = l.valueTicks[1] - l.valueTicks[0];
    for (double v : l.valueTicks) {
        EXPECT_EQ(v, std::round(v)); // whole values: whole labels
        EXPECT_EQ(std::fmod(v, step), 0.0);
    }
    EXPECT_LE(l.axisLow, 3);
    EXPECT_GE(l.axisHigh, 17);

    const QImage image = Render(picture, style);
    // A grid line inside the plot, away from the line: light grey, not black.
    const double y = l.Y(l.valueTicks[1]);
    // The second tick is used since the first may lie on the plot's edge. Grey of 229 in each
    // channel is 78 away from white and passes below 80, 228 is 81 away and fails; exactly white
    // means that no line was drawn.
    const QColor grid = image.pixelColor(QPointF(l.plot.left() + 3, y).toPoint());
    EXPECT_LT(Distance(grid, Qt::white), 80) << grid.name().toStdString();
    EXPECT_GT(Distance(grid, Qt::white), 0) << "no grid line";
}

TEST(GraphRender, OneRoundShowsOneDotInTheMiddleWithItsValue)
{
    GraphStyle style;
    const GraphPicture picture = Picture({1.812f, std::nullopt}); // point count 2, one round
    const GraphLayout l = LayoutOf(picture, style);
    EXPECT_EQ(l.places, 1); // the unset point at the end takes no room
    EXPECT_NEAR(l.X(1), l.plot.center().x(), 0.5);
    const QImage image = Render(picture, style);
    EXPECT_TRUE(Near(image, QPointF(l.X(1), l.Y(1.812)), style.colour));
    // Its value is written above the dot: dark pixels there.
    bool text = false;
    // Searches 25 by 11 pixels, starting 6 above the centre so that the dot itself is not met. The
    // tolerance is wide because small smoothed letters seldom reach their full colour.
    for (int dx = -12; dx <= 12 && !text; ++dx)
        for (int dy = 6; dy <= 16 && !text; ++dy)
            text = Near(image, QPointF(l.X(1) + dx, l.Y(1.812) - dy), QColor(0x3c, 0x3c, 0x3c), 120);
    EXPECT_TRUE(text);
}

TEST(GraphRender, ALoneSetPointBetweenUnsetOnesIsADot)
{
    GraphStyle style;
    const GraphPicture picture = Picture({std::nullopt, 5, std::nullopt, 7, 6});
    const QImage image = Render(picture, style);
    const GraphLayout l = LayoutOf(picture, style);
    EXPECT_TRUE(Near(image, QPointF(l.X(2), l.Y(5)), style.colour));
    EXPECT_TRUE(Near(image, QPointF(l.X(2) + 2, l.Y(5)), style.colour)); // wider than the line
    // The unset first point gets no dot, and no line leads to it from the lone one.
    EXPECT_FALSE(Around(image, QPointF(l.X(1), l.Y(5)), style.colour, 2));
}

TEST(GraphRender, BarsStandOnZeroWithTheirLabels)
{
    GraphStyle style;
    style.kind = GraphKind::Bar;
    style.barLabels = {QStringLiteral("<-1"), QStringLiteral("-1"), QStringLiteral("Par"),
                       QStringLiteral("+1"),  QStringLiteral("+2"), QStringLiteral(">+2")};
    style.valueSuffix = QStringLiteral("%");
    const GraphPicture picture =
        Picture({10, 0, 40, std::nullopt, 25, 5}, QStringLiteral("  Par 4's - 40 Holes Played"));
    const QImage image = Render(picture, style);
    const GraphLayout l = LayoutOf(picture, style);
    // lighter(118) raises the brightness by 18 per cent. The bars are compared with this shade at
    // a tolerance of 10, so a change of their fill has to be made here as well.
    const QColor fill = style.colour.lighter(118);

    EXPECT_EQ(l.axisLow, 0);
    EXPECT_GE(l.axisHigh, 40);
    // Probes half way up the bar of 40, then near the middle of the bar of 25, then 3 pixels
    // inside the right edge of the first of these, which checks its width.
    EXPECT_TRUE(Near(image, QPointF(l.X(3), (l.Y(0) + l.Y(40)) / 2), fill, 10));
    EXPECT_TRUE(Near(image, QPointF(l.X(5), l.Y(12)), fill, 10));
    EXPECT_TRUE(Near(image, QPointF(l.X(3) + l.BarWidth() / 2 - 3, l.Y(20)), fill, 10));
    // Between bars, above a bar's top and where the unset bar would stand: no bar.
    EXPECT_FALSE(Near(image, QPointF(l.X(3) + l.SlotWidth() / 2, l.Y(20)), fill, 30));
    // The first bar ends at 10, well below this probe.
    EXPECT_FALSE(Near(image, QPointF(l.X(1), l.Y(20)), fill, 30));
    // Probed just above zero, where even a short bar would show.
    EXPECT_FALSE(Near(image, QPointF(l.X(4), l.Y(1)), fill, 30));
    // Each place has room; the title sits above the plot.
    EXPECT_EQ(l.places, 6);
    EXPECT_GT(l.plot.top(), 20);
}

TEST(GraphRender, NegativeBarsHangFromZero)
{
    GraphStyle style;
    style.kind = GraphKind::Bar;
    const GraphPicture picture = Picture({-4, 6});
    const QImage image = Render(picture, style);
    const GraphLayout l = LayoutOf(picture, style);
    const QColor fill = style.colour.lighter(118);
    // With -3.9 as the bound, an axis that ends exactly at -4 passes the strict comparison.
    EXPECT_LT(l.axisLow, -3.9);
    EXPECT_TRUE(Near(image, QPointF(l.X(1), l.Y(-2)), fill, 10));
    EXPECT_FALSE(Near(image, QPointF(l.X(1), l.Y(2)), fill, 30));
}

TEST(GraphRender, AGraphNeverDrawnIsAnEmptyFrame)
{
    const QImage image = Render(GraphPicture{}, GraphStyle{}, QSize(200, 100));
    int marked = 0;
    // Leaves out 3 pixels on each side for the frame. Each comparison adds 1 for a pixel that is
    // not white, so no text, axis or grid line may appear inside.
    for (int x = 3; x < 197; ++x)
        for (int y = 3; y < 97; ++y)
            marked += image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_EQ(marked, 0);
    EXPECT_NE(image.pixelColor(0, 50), QColor(Qt::white)); // the frame
}

TEST(GraphRender, ManyPointsDrawTheSameLineFaster)
{
    // 32,000 rounds on a 600 pixel graph: every column keeps its lowest and highest value.
    GraphPicture picture;
    // 37 and 23 share no factor, so the values run through all of 0 to 22 and jump at each step.
    for (int k = 0; k < 32000; ++k)
        picture.points.push_back(P(float((k * 37) % 23)));
    // Index 16000 is point 16001. With more than 50 points to a pixel column, keeping just one of
    // them would probably lose the spike.
    picture.points[16000] = P(60); // one spike must still show
    GraphStyle style;
    const QImage image = Render(picture, style);
    const GraphLayout l = LayoutOf(picture, style);
    // 58 is just below the spike's tip and far above the 22 that the other points reach. The spike
    // is very thin, hence the wider tolerance.
    EXPECT_TRUE(Around(image, QPointF(l.X(16001), l.Y(58)), style.colour, 1, 90));
}

TEST(GraphRender, SizesFollowTheDevicesResolution)
{
    // The same picture at four times the resolution is the same drawing four times as large.
    GraphStyle style;
    const GraphPicture picture = Picture({2, 6, 4});
    QImage screen(600, 300, QImage::Format_ARGB32);
    QImage paper(2400, 1200, QImage::Format_ARGB32);
    // Four times the pixels at four times the density gives the same physical size, as on a
    // printer. With the size alone changed, text and margins would not grow along.
    paper.setDotsPerMeterX(screen.dotsPerMeterX() * 4);
    paper.setDotsPerMeterY(screen.dotsPerMeterY() * 4);
    const GraphLayout a = LayOutGraph(picture, style, QRectF(0, 0, 600, 300), &screen);
    const GraphLayout b = LayOutGraph(picture, style, QRectF(0, 0, 2400, 1200), &paper);
    // 8 pixels on the paper are 2 on the screen, which leaves room for rounding of text sizes. The
    // ticks must be the same, as the choice of step may not depend on the pixel count.
    EXPECT_NEAR(b.plot.left(), a.plot.left() * 4, 8);
    EXPECT_NEAR(b.plot.top(), a.plot.top() * 4, 8);
    EXPECT_EQ(b.valueTicks, a.valueTicks);
}

// Writes the graphs of the tests to PNG files for a look, when PARVANE_GRAPH_PNG names a folder.
TEST(GraphRender, GrabToPng)
{
    const QString folder = qEnvironmentVariable("PARVANE_GRAPH_PNG");
    // Skipped and not failed when the variable is missing, so an ordinary run writes no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "set PARVANE_GRAPH_PNG to a folder to grab the graphs";
    QDir().mkpath(folder);

    Graph line;
    line.resize(617, 313); // the trend window's SRP graph
    line.SetPointCount(40);
    const float srp[] = {18, 14, 21, 16, 12, 15, 19, 11, 13, 17, 10, 14, 12, 9, 15, 11, 13, 8, 12, 10};
    for (int k = 1; k <= 20; ++k) {
        line.SetCurrentPoint(k);
        line.SetValue(srp[k - 1]);
    }
    // The count drops from 40 to the 20 plotted values before Draw(), because the picture is fixed
    // at that moment.
    line.SetPointCount(20);
    line.Draw();
    // grab() paints the widget into a pixmap without a window being shown.
    EXPECT_TRUE(line.grab().save(folder + QStringLiteral("/line.png")));

    Graph small;
    small.resize(617, 105); // a putting graph
    small.SetPointCount(20);
    const float putts[] = {1.9f, 1.85f, 2.0f, 1.75f, 1.8f, 1.95f, 1.7f, 1.8f};
    for (int k = 1; k <= 8; ++k) {
        small.SetCurrentPoint(k);
        small.SetValue(putts[k - 1]);
    }
    small.SetPointCount(8);
    small.Draw();
    EXPECT_TRUE(small.grab().save(folder + QStringLiteral("/putts.png")));

    Graph one;
    one.resize(617, 105);
    // Two points and one value, as in the test of a single round: the picture should show one dot
    // in the middle.
    one.SetPointCount(2);
    one.SetValue(1.812);
    one.Draw();
    EXPECT_TRUE(one.grab().save(folder + QStringLiteral("/one.png")));

    Graph bars;
    bars.resize(420, 260);
    GraphStyle style;
    style.kind = GraphKind::Bar;
    style.barLabels = {QStringLiteral("<-1"), QStringLiteral("-1"), QStringLiteral("Par"),
                       QStringLiteral("+1"),  QStringLiteral("+2"), QStringLiteral(">+2")};
    style.valueSuffix = QStringLiteral("%");
    bars.SetStyle(style);
    bars.SetPointCount(6);
    // The six shares add up to 100 per cent.
    const float share[] = {2.5f, 12.5f, 45, 27.5f, 10, 2.5f};
    for (int k = 1; k <= 6; ++k) {
        bars.SetCurrentPoint(k);
        bars.SetValue(share[k - 1]);
        // The title is set again with each point, and repeating it changes nothing in the picture.
        bars.SetTitle(QStringLiteral("  Par 4's - 40 Holes Played"));
    }
    bars.Draw();
    EXPECT_TRUE(bars.grab().save(folder + QStringLiteral("/bars.png")));
}

} // namespace
