// A graph control printed on a page through PrintMetafile: the drawing on screen, at its place on the page.
#include "model/app_state.h"
#include "platform/graph.h"
#include "platform/printer.h"
#include "platform/printer_qt.h"
#include "reports/report_metafile.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

GraphStyle BarStyle()
{
    GraphStyle style;
    style.kind = GraphKind::Bar;
    style.barLabels = {QStringLiteral("<-1"), QStringLiteral("-1"), QStringLiteral("Par"),
                       QStringLiteral("+1"),  QStringLiteral("+2"), QStringLiteral(">+2")};
    style.valueSuffix = QStringLiteral("%");
    return style;
}

// Gives the graph one point per value and draws it. Points are numbered from 1, so k is raised
// before it is used, and a point must be made current before its value is set. Draw comes last
// because it makes the picture that is printed later.
void Fill(Graph &graph, std::initializer_list<float> values, const QString &title = {})
{
    graph.Reset();
    graph.SetPointCount(int(values.size()));
    int k = 0;
    for (float v : values) {
        graph.SetCurrentPoint(++k);
        graph.SetValue(v);
        graph.SetTitle(title);
    }
    graph.Draw();
}

TEST(GraphPrint, TheLastDrawnPictureLandsInTheRectangleOnThePage)
{
    ResetAppState();
    RecordingPrinter rec;
    Graph graph;
    graph.SetStyle(BarStyle());
    Fill(graph, {2.5f, 12.5f, 45, 27.5f, 10, 2.5f}, QStringLiteral("  Par 4's - 40 Holes Played"));
    // Kept before Reset, because the expected bar positions are worked out from it further down.
    const GraphPicture drawn = graph.DrawnPicture();
    graph.Reset(); // not drawn again: the page shows the picture on screen

    // The right argument is not the edge of the printed graph. The width comes out as four fifths
    // of the span: (1100 - 100) * 0.8 = 800, so the graph ends at 900.
    int16_t left = 100, top = 400, right = 1100, height = 300;
    PrintMetafile(graph, left, top, right, height);
    Printer().EndDoc();

    const QRectF place(100, 400, 800, 300);
    // Stops the test here when nothing was recorded, as the next line reads the first picture.
    ASSERT_EQ(rec->pictures.size(), 1);
    EXPECT_EQ(rec->pictures[0].rect, place);
    EXPECT_EQ(graph.PrintInfo().place, place);
    EXPECT_EQ(graph.PrintInfo().device, nullptr); // the page's painter is not kept

    // The page's drawing holds the bars where the layout puts them in that rectangle.
    QImage page(1000, 800, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawPicture(0, 0, rec->Drawing());
    }
    // Gives the layout a paint device to measure with, without needing a printer.
    QPicture device;
    const GraphLayout l = LayOutGraph(drawn, graph.Style(), place, &device);
    const QColor fill = graph.Style().colour.lighter(118);
    // Adds up the differences in red, green and blue and allows less than 12, so small rendering
    // differences do not fail the test.
    auto near = [&](QPointF at) {
        const QColor c = page.pixelColor(at.toPoint());
        const int distance =
            std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) + std::abs(c.blue() - fill.blue());
        return distance < 12;
    };
    // Bars count from 1 here too. Bar 3 reaches 45 and bar 4 reaches 27.5, so the heights 20 and
    // 13 lie inside them and must show the fill colour.
    EXPECT_TRUE(near(QPointF(l.X(3), l.Y(20))));
    EXPECT_TRUE(near(QPointF(l.X(4), l.Y(13))));
    EXPECT_FALSE(near(QPointF(l.X(3), l.Y(20)) - QPointF(0, 200))); // above the page's graph
    EXPECT_EQ(page.pixelColor(50, 350), QColor(Qt::white));         // left of its rectangle
}

TEST(GraphPrint, OnAPdfPageTheGraphIsVectorsWithItsTexts)
{
    ResetAppState();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graphs.pdf"));
    Printer().SetBackend(nullptr);
    PrinterObject &p = Printer();

    Graph line;
    Fill(line, {18, 14, 21, 16, 12, 15, 19, 11});
    Graph bars;
    bars.SetStyle(BarStyle());
    Fill(bars, {2.5f, 12.5f, 45, 27.5f, 10, 2.5f}, QStringLiteral("  Par 4's - 40 Holes Played"));

    PrintIntoPdf(path, [&] {
        p.FontName = QStringLiteral("arial");
        p.FontSize = 12;
        p.FontBold = true;
        p.Print(QStringLiteral("Round SRP"));
        // Set before the page is measured, since the width and height read next are in the units
        // of this mode.
        p.SetScaleMode(3);
        const double w = p.ScaleWidth(), h = p.ScaleHeight();
        // The casts drop the fraction, and int16_t holds at most 32767, so the page must not
        // measure more than that in these units.
        int16_t left = int16_t(w / 16), top = int16_t(h / 10.5), right = int16_t(w), height = int16_t(h * 0.3);
        PrintMetafile(line, left, top, right, height);
        // Starts at half the page height, clear of the line graph, which ends at about 0.095 + 0.3
        // = 0.395 of it.
        int16_t left2 = int16_t(w / 16), top2 = int16_t(h / 2), right2 = int16_t(w / 2), height2 = int16_t(h * 0.25);
        PrintMetafile(bars, left2, top2, right2, height2);
        p.EndDoc();
    });

    // Read only after PrintIntoPdf has returned, with the document ended inside it. Labels can be
    // found this way only if they were written as text and not as an image.
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Round SRP"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Par 4's - 40 Holes Played")));
    for (const char *label : {"Par", ">+2", "45%", "27.5%"})
        EXPECT_TRUE(text.contains(QLatin1String(label))) << label;
    // The line graph's axis: round numbers and the round numbers along the bottom.
    for (const char *label : {"12", "16", "20"})
        EXPECT_TRUE(text.contains(QLatin1String(label))) << label;
    // The temporary directory goes away with the test, so this keeps a copy for viewing in the
    // directory the variable names. QFile::copy does not overwrite, so a graphs.pdf already there
    // stays as it is.
    if (qEnvironmentVariableIsSet("PARVANE_GRAPH_PNG"))
        QFile::copy(path, qEnvironmentVariable("PARVANE_GRAPH_PNG") + QStringLiteral("/graphs.pdf"));
}

TEST(GraphPrint, EveryBarValueShownOnScreenIsPrinted)
{
    // A score distribution as printed: the graph 0.35 of the page wide, narrower than on screen, with values
    // of three decimals over tall bars.
    ResetAppState();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bars.pdf"));
    Printer().SetBackend(nullptr);
    PrinterObject &p = Printer();

    Graph bars;
    bars.SetStyle(BarStyle());
    Fill(bars, {3.571f, 10.714f, 67.857f, 14.286f, 3.571f, 0}, QStringLiteral("  Par 3's - 28 Holes Played"));
    // Five labels for six bars: 3.571 occurs twice, and a search of the text cannot tell one
    // occurrence from two. The bar of zero must have its label as well.
    const QStringList labels = {QStringLiteral("3.571%"), QStringLiteral("10.714%"), QStringLiteral("67.857%"),
                                QStringLiteral("14.286%"), QStringLiteral("0%")};
    PrintIntoPdf(path, [&] {
        p.SetScaleMode(3);
        const double w = p.ScaleWidth(), h = p.ScaleHeight();
        // This gives the 0.35 of the page: 0.8 * (1/2 - 1/16) = 0.35.
        int16_t left = int16_t(w / 16), top = int16_t(h / 18), right = int16_t(w / 2), height = int16_t(h * 0.18);
        PrintMetafile(bars, left, top, right, height);
        p.EndDoc();
    });

    const QString text = PdfText(path);
    for (const QString &label : labels)
        EXPECT_TRUE(text.contains(label)) << label.toStdString() << "\n" << text.toStdString();
}

} // namespace
