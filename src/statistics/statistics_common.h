// What the statistics windows and their printed reports share: the figures of a one-graph window, the place
// of a graph on the page, the point count of a graph, and the texts of figures held in tenths.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct RoundRecord;

namespace statistics {

// Which of the golfer's rounds a window looks at: true for a round its filter selects.
using RoundSelector = std::function<bool(const RoundRecord &)>;

// What a one-graph window (performance by differential, tracking average) shows of a computation: one point
// per plotted round and the texts of the panels under the graph.
struct GraphFigures {
    int32_t rounds = 0;        // plotted rounds
    std::vector<float> points; // the graph's points 1 to rounds
    // The texts of the highest, lowest and average panels; pnlrounds in digits.
    QString pnlhigh, pnllow, pnlavg, pnlrounds;
};

// A graph's place on the printed page in printer pixels, as PrintMetafile takes it (the graph is printed
// 0.8 x (right - left) wide and height high).
struct GraphRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t height = 0;

    bool operator==(const GraphRect &) const = default;
};

// One graph of a printed page, as a share of the printer's scale width W and height H in pixels: across
// from W / 16 to W, its top at H / topDivisor, heightFactor x H high; its title at the height
// H / titleDivisor, or on the current line with a titleDivisor of 0.
struct PageGraphRow {
    double titleDivisor = 0;
    double topDivisor = 0;
    double heightFactor = 0;
};

// Whether a page's title height, left and top are taken of W and H as they are, or of W and H each rounded
// to a whole pixel first (its right and height are taken of them as they are).
enum class PageScale { AsItIs, WholePixels };

struct PageGraphPlace {
    std::optional<double> titleY; // none: the title goes on the current line
    GraphRect rect;
};

// Where a row's graph goes on a page of W x H pixels, every whole number rounded half to even. A size beyond
// 16 bits raises OverflowError.
PageGraphPlace PlacePageGraph(const PageGraphRow &row, double scaleWidth, double scaleHeight, PageScale scale);

// One line of text on a printed page in printer pixels: Arial 12, not bold, at print column `column` on the
// height y.
struct PageTextLine {
    double y = 0;
    int column = 0;
    QString text;

    bool operator==(const PageTextLine &) const = default;
};

// The one graph of the differential and tracking average reports, from the printer's scale width W and
// height H in pixels: left W / 16 and top H / 10.5 (each of W or H rounded first), right W, height 0.4 x H,
// every value rounded half to even. A size beyond 16 bits raises OverflowError.
GraphRect FullWidthGraphRect(double scaleWidth, double scaleHeight);

// The height of the summary line under that graph: H rounded, then halved.
double FullWidthSummaryY(double scaleHeight);

// The number of points a graph of n values is given: n, but at least 2 (a single value leaves point 2 unset).
int GraphPointCount(int values);

// A figure held in tenths as its plain decimal text without sign: 18 -> "1.8", 20 -> "2", 3 -> "0.3",
// -15 -> "1.5".
QString PlainTenthsText(int64_t tenths);

// The sign text and the plain absolute value: "+ 1.8", "- 1.5", " 0".
QString SignedTenthsText(int64_t tenths);

// A whole number with the sign text before its absolute value: "+ 2", "- 1", " 0".
QString SignedWholeText(int64_t value);

// Reading a hole array of round after round does not follow a pattern the processor foresees: a loop over
// the rounds asks for the hole arrays of a round a few places ahead while it works on the current one.
inline constexpr size_t kPrefetchAhead = 4;
void PrefetchHoles(const RoundRecord &round);
// The same for the arrays of one hole (grid index g).
void PrefetchHole(const RoundRecord &round, int g);

} // namespace statistics
