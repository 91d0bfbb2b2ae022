/*
 * Computes the trend of the selected rounds and turns it into window texts and the geometry and
 * lines of the printed report. ComputeTrend fills the series, totals and figures in one pass;
 * TrendWindowTexts then formats its result, while TrendReportSummaryLines needs just the figures
 * and can do without them. The view functions map between the two views, the switch caption and
 * the graphs shown. Nothing is stored here, so the caller holds the result between computing,
 * showing and printing.
 */
#include "statistics/trend_figures.h"

#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"

#include <cmath>

namespace statistics {

// Returns a reference into this result, so it must not be used after the result is gone.
const std::vector<float> &TrendResult::Series(TrendGraph graph) const
{
    switch (graph) {
    case TrendGraph::Greens:
        return greens;
    case TrendGraph::Putts:
        return putts;
    case TrendGraph::Fairway:
        return fairway;
    case TrendGraph::Score:
        // Leaves the switch for the return below it, which also gives a value outside the enum a
        // series.
        break;
    }
    return srp;
}

namespace {

// A figure's highest and lowest value; ties keep the one found first.
template <class T>
void Extremes(T value, bool first, T &highest, T &lowest)
{
    // The first value is taken whatever the fields hold. Compared with their initial 0 alone, the
    // values 5 and 8 would leave the lowest at 0.
    if (first || value > highest)
        highest = value;
    if (first || value < lowest)
        lowest = value;
}

// CInt(sum / n x scale) / scale as a Single: the average kept to 1 / scale, halves to the even neighbour.
float RoundedAverage(double sum, int n, double scale)
{
    // With a sum of 5.5 over 3 rounds and a scale of 1000, 1833.33 is rounded to 1833 and gives
    // 1.833. The caller must make sure that n is not 0.
    return float(RoundHalfEven(sum / n * scale) / scale);
}

} // namespace

std::optional<TrendResult> ComputeTrend(std::span<const RoundRecord> rounds,
                                        const std::function<bool(const RoundRecord &)> &selected)
{
    TrendResult r;
    TrendFigures &f = r.figures;
    // The sums are kept in double precision, so that thousands of rounds add up to their true total.
    int64_t srpSum = 0;
    double puttsSum = 0, fairwaySum = 0, greensSum = 0;
    // The number of all rounds is an upper bound for the selected ones, so the series need not
    // grow during the loop.
    for (std::vector<float> *series : {&r.srp, &r.putts, &r.fairway, &r.greens})
        series->reserve(rounds.size());
    for (const RoundRecord &round : rounds) {
        if (!selected(round))
            continue;
        // Must be read before the count goes up, or no round would be seen as the first.
        const bool first = r.rounds == 0;
        ++r.rounds;
        r.putts.push_back(round.PuttsPerHole);
        r.fairway.push_back(round.FairwayPercent);
        r.greens.push_back(round.GreensPercent);
        r.srp.push_back(float(round.TotalSrp));
        r.sandShots += round.SandShots;
        r.penalties += round.TotalPenalties;
        r.sandSaves += round.SandSaves;
        greensSum += round.GreensPercent;
        puttsSum += round.PuttsPerHole;
        fairwaySum += round.FairwayPercent;
        srpSum += round.TotalSrp;
        // Value, highest and lowest share one template type, so a round's field and its figures
        // must be declared with the same type.
        Extremes(round.TotalSrp, first, f.TrendHighestSrp, f.TrendLowestSrp);
        Extremes(round.PuttsPerHole, first, f.TrendHighestPutts, f.TrendLowestPutts);
        Extremes(round.FairwayPercent, first, f.TrendHighestFairway, f.TrendLowestFairway);
        Extremes(round.GreensPercent, first, f.TrendHighestGreens, f.TrendLowestGreens);
    }
    // Without a selected round there is nothing to divide by, and the caller gets no figures that
    // could replace its earlier ones.
    if (r.rounds < 1)
        return std::nullopt;
    const int n = r.rounds;
    // The scale sets the decimals kept: 1000 for the three of the putts, 10 for the one of each
    // percentage.
    f.TrendPuttsAverage = RoundedAverage(puttsSum, n, 1000);
    f.TrendFairwayAverage = RoundedAverage(fairwaySum, n, 10);
    f.TrendGreensAverage = RoundedAverage(greensSum, n, 10);
    // The average of 16-bit figures stays within 16 bits.
    f.TrendSrpAverage = int16_t(RoundHalfEven(double(srpSum) / n));
    return r;
}

TrendTexts TrendWindowTexts(const TrendResult &result)
{
    const TrendFigures &f = result.figures;
    TrendTexts t;
    t.panel3d4 = QStringLiteral("Round SRP                             Average  SRP : ") +
                 SignedWholeText(f.TrendSrpAverage) + QStringLiteral("        Highest: ") +
                 SignedWholeText(f.TrendHighestSrp) + QStringLiteral("         Lowest: ") +
                 SignedWholeText(f.TrendLowestSrp);
    // Three decimals match the precision to which the putts average was rounded; the highest and
    // lowest are stored values that get rounded just for this text.
    t.panel3d1 = QStringLiteral("Average Putts                                          Average: ") +
                 Format(f.TrendPuttsAverage, QStringLiteral("#.000")) + QStringLiteral("       Highest: ") +
                 Format(f.TrendHighestPutts, QStringLiteral("#.000")) + QStringLiteral("        Lowest: ") +
                 Format(f.TrendLowestPutts, QStringLiteral("#.000"));
    t.panel3d6 = QStringLiteral("Fairway Hit %                                          Average: ") +
                 Str(f.TrendFairwayAverage) + QStringLiteral("%        Highest: ") + Str(f.TrendHighestFairway) +
                 QStringLiteral("%        Lowest: ") + Str(f.TrendLowestFairway) + QStringLiteral("%");
    t.panel3d7 = QStringLiteral("Greens in Regulation(GR) %                  Average: ") + Str(f.TrendGreensAverage) +
                 QStringLiteral("%          Highest: ") + Str(f.TrendHighestGreens) +
                 QStringLiteral("%        Lowest: ") + Str(f.TrendLowestGreens) + QStringLiteral("%");
    t.pnlRounds = CStr(result.rounds);
    t.pnlpen = CStr(result.penalties);
    t.pnlsand = CStr(float(result.sandShots));
    // Without bunker shots there is no share to work out, and pnlsave stays empty. With 3 saves
    // from 8 shots it shows 37.5.
    if (result.sandShots > 0) {
        const float save = float(result.sandSaves) / float(result.sandShots) * 100.0f;
        t.pnlsave = Format(save, QStringLiteral("##0.0"));
    }
    return t;
}

TrendView TrendViewOfSwitchCaption(const QString &caption)
{
    // The caption names the view to switch to, so the SRP caption means that the other view is
    // showing. Any other text counts as the SRP view.
    return caption == kTrendSwitchToSrp ? TrendView::PuttsFairwayGreens : TrendView::Srp;
}

QString TrendSwitchCaption(TrendView view)
{
    // The inverse of TrendViewOfSwitchCaption: a view turned into its caption and read back gives
    // the same view.
    return view == TrendView::Srp ? kTrendSwitchToOthers : kTrendSwitchToSrp;
}

TrendView SwitchedTrendView(TrendView view)
{
    return view == TrendView::Srp ? TrendView::PuttsFairwayGreens : TrendView::Srp;
}

std::vector<TrendGraph> TrendGraphsOfView(TrendView view)
{
    if (view == TrendView::Srp)
        return {TrendGraph::Score};
    return {TrendGraph::Putts, TrendGraph::Fairway, TrendGraph::Greens};
}

// ---- The printed report ----

QString TrendReportTitle(const QDate &today)
{
    return QStringLiteral("TREND   SRP/PUTTS/FAIRWAY/GREENS   Printed on ") +
           Format(today, QStringLiteral("mmm. dd, yyyy"));
}

QString TrendReportFilterLine(const QString &course, const QString &from, const QString &to, const QString &rounds)
{
    return QStringLiteral("For ") + course + QStringLiteral("  from  ") + from + QStringLiteral("  to  ") + to +
           QStringLiteral("              ") + rounds + QStringLiteral(" Rounds");
}

std::array<TrendReportBlock, 4> TrendReportBlocks(double scaleWidth, double scaleHeight)
{
    struct Row {
        TrendGraph graph;
        const char *title;
        PageGraphRow place;
        double progress;
    };
    // The place values are title divisor, top divisor and height factor, in that order. The first
    // row's title divisor of 0 puts its title on the current line.
    static constexpr Row kRows[] = {
        {TrendGraph::Score, "Round SRP", {0, 10.5, 0.3}, 0.29},
        {TrendGraph::Putts, "Putting Average", {2.1, 2, 0.1}, 0.59},
        {TrendGraph::Fairway, "Fairway Hit %", {1.6, 1.54362, 0.1}, 0.89},
        {TrendGraph::Greens, "Green's in Regulation%", {1.228, 1.20184328, 0.1}, 0.95},
    };
    std::array<TrendReportBlock, 4> blocks;
    // The loop runs over the blocks and indexes kRows with the same number, so the table must have
    // at least as many rows as the array has places.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Row &row = kRows[i];
        // With H 6600 the putts row gets its title at about 3142.86, its top at 3300 and a height
        // of 660; the title height alone keeps its fraction.
        const PageGraphPlace place = PlacePageGraph(row.place, scaleWidth, scaleHeight, PageScale::WholePixels);
        const GraphRect &r = place.rect;
        const QString title = QString::fromLatin1(row.title);
        // Filled by position, so the order must follow the fields of TrendReportBlock; left, top,
        // right and height are all int16_t, and a swap would still compile.
        blocks[i] = {row.graph, title, place.titleY, r.left, r.top, r.right, r.height, row.progress};
    }
    return blocks;
}

namespace {

// A number as the printer prints it: its shortest text with a blank (or the minus sign) before and a blank
// after.
QString Printed(float value)
{
    return Str(value) + QLatin1Char(' ');
}

} // namespace

std::vector<TrendReportLine> TrendReportSummaryLines(const QString &srpCaption,
                                                     const std::optional<TrendFigures> &figures, double scaleHeight)
{
    // Taken as it is, not rounded to a whole pixel first as the graph blocks do.
    const double h = scaleHeight;
    std::vector<TrendReportLine> lines;
    // With H 6600 this is 3000, between the end of the score graph at 2609 and the putts title at
    // about 3143.
    lines.push_back({h / 2.2, 18, srpCaption});
    // The caption comes from the window and needs no figures, so it is printed even when the other
    // lines are not.
    if (!figures)
        return lines;
    const TrendFigures &f = *figures;
    // With H 6600 this is about 3985, below the putts graph, which ends at 3960. The divisors here
    // and in kRows belong together: moving a graph means moving its line too.
    lines.push_back({h / 1.656, 21,
                     QStringLiteral("Average Putts: ") + Printed(f.TrendPuttsAverage) +
                         QStringLiteral("        Highest: ") + Printed(f.TrendHighestPutts) +
                         QStringLiteral("        Lowest: ") + Printed(f.TrendLowestPutts)});
    lines.push_back({h / 1.283, 21,
                     QStringLiteral("Average Fairway Hits: ") + Printed(f.TrendFairwayAverage) +
                         QStringLiteral("%        Highest: ") + Printed(f.TrendHighestFairway) +
                         QStringLiteral("%        Lowest: ") + Printed(f.TrendLowestFairway) + QStringLiteral("%")});
    lines.push_back({h / 1.0491119456025, 21,
                     QStringLiteral("Average Greens in Reg.: ") + Printed(f.TrendGreensAverage) +
                         QStringLiteral("%        Highest: ") + Printed(f.TrendHighestGreens) +
                         QStringLiteral("%        Lowest: ") + Printed(f.TrendLowestGreens) + QStringLiteral("%")});
    return lines;
}

} // namespace statistics
