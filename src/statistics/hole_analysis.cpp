/*
 * Turns the rounds a filter keeps into the figures, graph points and texts for one hole, and lays
 * out the lines and graphs of its printed page. ComputeHoleStats makes one pass over the rounds to
 * gather sums, category counts and extremes, then derives averages and captions from them.
 * HoleReportFigureLines later reuses those captions and figures, so page and window come from the
 * same computation. Hole keys skip 9, and grid arrays such as Strokes and Putts are read at key +
 * 1 while Srp is read at the key itself.
 */
#include "statistics/hole_analysis.h"

#include "handicap/exact.h"
#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"

namespace statistics {

int HoleKeyOfButton(int buttonIndex)
{
    // Key 9 is the Out sum at grid index 10, so the back nine moves up by one: button 8 gives key
    // 8 (hole 9), button 9 gives key 10 (hole 10).
    return buttonIndex <= 8 ? buttonIndex : buttonIndex + 1;
}

int HoleKeyOfNumber(int holeNumber)
{
    return HoleKeyOfButton(holeNumber - 1);
}

int HoleNumberOfKey(int holeKey)
{
    // The front nine keys are one below the hole number; from key 10 on the skipped position makes
    // key and number equal.
    return holeKey <= 8 ? holeKey + 1 : holeKey;
}

int HoleNumberToAnalyse(int savedHole)
{
    return savedHole == 0 ? 1 : savedHole;
}

std::optional<int> HoleCategoryRow(int srp)
{
    if (srp < -5 || srp > 21)
        return std::nullopt;
    if (srp <= -4)
        return 0;
    if (srp >= 4)
        return 8;
    // The two end rows are already taken, so this covers -3 to 3: -3 gives row 1, 0 gives row 4
    // and 3 gives row 7.
    return srp + 4;
}

const std::vector<float> &HoleAnalysis::Series(HoleGraph graph) const
{
    switch (graph) {
    case HoleGraph::Putts:
        return putts;
    case HoleGraph::Fairway:
        return fairway;
    case HoleGraph::Greens:
        return greens;
    // Score leaves the switch and shares the final return, which gives every path a valid
    // reference. The reference lives only as long as this analysis.
    case HoleGraph::Score:
        break;
    }
    return srp;
}

namespace {

// num / den rounded half to even (den > 0).
int64_t Quotient(int64_t num, int64_t den)
{
    return handicap::DivHalfEven(num, den);
}

} // namespace

std::optional<HoleAnalysis> ComputeHoleStats(std::span<const RoundRecord> rounds, const RoundSelector &selected,
                                             int holeKey)
{
    if (holeKey < 0 || holeKey > 18)
        return std::nullopt;
    // Grid index of the hole. With key 10, strokes and putts come from index 11 and the SRP from
    // index 10.
    const int g = holeKey + 1;
    HoleAnalysis a;
    a.holeKey = holeKey;
    std::array<int32_t, 9> rowCounts{};
    int64_t puttsSum = 0, fairwaySum = 0, greensSum = 0, srpSum = 0;
    int32_t skipped = 0;
    bool anyPlayed = false;
    for (std::vector<float> *series : {&a.putts, &a.fairway, &a.greens, &a.srp})
        series->reserve(rounds.size());
    // The 1000 marks that no putts were taken in yet and becomes 0 at the end. The SRP extremes
    // rely on anyPlayed instead, since 0 is a real SRP and a hole may have only negative ones.
    int32_t highestSrp = 0, lowestSrp = 0, highestPutts = 0, lowestPutts = 1000;
    for (size_t i = 0; i < rounds.size(); ++i) {
        const RoundRecord &round = rounds[i];
        // The bound keeps the look-ahead inside the span over the last rounds. It runs before the
        // filter test, so skipped rounds still prepare the ones behind them.
        if (i + kPrefetchAhead < rounds.size())
            PrefetchHole(rounds[i + kPrefetchAhead], g);
        if (!selected(round))
            continue;
        ++a.selectedRounds;
        const int strokes = round.Strokes[g];
        const int srp = round.Srp[holeKey];
        const int putts = round.Putts[g];
        // The points are added before strokes are looked at, so the four series keep the same
        // length as selectedRounds.
        a.putts.push_back(float(putts));
        a.fairway.push_back(float(round.FairwayHit[g]));
        a.greens.push_back(float(round.GreenInRegulation[g]));
        a.srp.push_back(float(srp));
        if (strokes == 0) {
            // An SRP outside the category range is not counted here: that round still belongs to
            // the divisor of the percentages, though no row holds it.
            ++skipped;
        } else if (const std::optional<int> row = HoleCategoryRow(srp)) {
            ++rowCounts[size_t(*row)];
        }
        puttsSum += putts;
        fairwaySum += round.FairwayHit[g];
        greensSum += round.GreenInRegulation[g];
        if (strokes > 0)
            srpSum += srp;
        a.penalties += round.Penalties[g];
        // Values 1 and 2 both count as a bunker shot and 2 also as a save, so sandSaves cannot
        // exceed bunkerShots.
        if (round.Sand[g] == 1 || round.Sand[g] == 2)
            ++a.bunkerShots;
        if (round.Sand[g] == 2)
            ++a.sandSaves;
        if (strokes != 0) {
            if (!anyPlayed || srp > highestSrp)
                highestSrp = srp;
            if (!anyPlayed || srp < lowestSrp)
                lowestSrp = srp;
            anyPlayed = true;
            if (putts > highestPutts)
                highestPutts = putts;
            if (putts < lowestPutts)
                lowestPutts = putts;
        }
    }
    if (a.selectedRounds < 1)
        return std::nullopt;

    const int32_t played = a.selectedRounds - skipped;
    a.playedRounds = played;
    for (size_t i = 0; i < rowCounts.size(); ++i) {
        // Rows passed over keep the defaults of HoleCategory, and the test on played guards the
        // division below.
        if (rowCounts[i] == 0 || played <= 0)
            continue;
        HoleCategory &row = a.categories[i];
        row.count = rowCounts[i];
        row.ph = CStr(row.count);
        // The cast makes this a floating division: 3 of 8 played rounds give 37.5%.
        row.pper = Format(double(row.count) / played * 100, QStringLiteral("##0.0")) + QStringLiteral("%");
        row.marked = true;
    }

    HoleFigures &f = a.figures;
    f.HoleFairwayHits = int32_t(fairwaySum);
    f.HoleGreensHit = int32_t(greensSum);
    // Without a played round there is nothing to divide by: the figures keep their plain sums.
    int64_t srpTenths = srpSum * 10, puttsThousandths = puttsSum * 1000;
    // These starting values stand when played is 0. The SRP and putts sums are already scaled by
    // 10 and 1000, so the divisions further down give the plain sums back.
    int64_t fairwayPercent = fairwaySum, greensPercent = greensSum;
    if (played > 0) {
        // Averages are rounded as scaled integers, which makes ties exact: an SRP sum of 1 over 4
        // rounds is 10 / 4 = 2.5, goes to the even 2 and shows as 0.2, while a sum of 3 gives 7.5,
        // then 8, and 0.8.
        srpTenths = Quotient(srpSum * 10, played);
        puttsThousandths = Quotient(puttsSum * 1000, played);
        fairwayPercent = Quotient(fairwaySum * 100, played);
        greensPercent = Quotient(greensSum * 100, played);
    }
    f.HoleSrpAverage = float(double(srpTenths) / 10);
    f.HolePuttsAverage = float(double(puttsThousandths) / 1000);
    f.HoleFairwayPercent = float(fairwayPercent);
    f.HoleGreensPercent = float(greensPercent);
    f.HoleHighestSrp = anyPlayed ? highestSrp : 0;
    f.HoleLowestSrp = anyPlayed ? lowestSrp : 0;
    f.HoleHighestPutts = highestPutts;
    f.HoleLowestPutts = lowestPutts == 1000 ? 0 : lowestPutts;
    f.HolePlayedRounds = played;

    a.pnlsand = CStr(a.bunkerShots);
    a.pnlpen = CStr(a.penalties);
    // Without a bunker shot pnlsave stays empty rather than showing a percentage; 2 saves of 4
    // give 50.0.
    if (a.bunkerShots > 0)
        a.pnlsave = Format(double(a.sandSaves) / a.bunkerShots * 100, QStringLiteral("###.0"));
    a.pnlRounds = CStr(a.selectedRounds);

    a.panel3D4 = QStringLiteral("Hole SRP                             Average  SRP : ") + SignedTenthsText(srpTenths) +
                 QStringLiteral("        Highest: ") + SignedWholeText(f.HoleHighestSrp) +
                 QStringLiteral("         Lowest: ") + SignedWholeText(f.HoleLowestSrp);
    a.panel3d1 = QStringLiteral("Putts/Hole                         Average Putts: ") +
                 Format(double(puttsThousandths) / 1000, QStringLiteral("#.000")) + QStringLiteral("       Highest: ") +
                 Str(f.HoleHighestPutts) + QStringLiteral("        Lowest: ") + Str(f.HoleLowestPutts);
    a.panel3d6 = QStringLiteral("Fairway Hit                          Fairway Hits: ") + Str(fairwayPercent) +
                 QStringLiteral("%          ") + Str(f.HoleFairwayHits) + QStringLiteral(" /") + Str(played);
    a.panel3d9 = QStringLiteral("Green in Regulation (GR)                       GR: ") + Str(greensPercent) +
                 QStringLiteral("%            ") + Str(f.HoleGreensHit) + QStringLiteral(" /") + Str(played);
    return a;
}

QString HoleParYardsCaption(std::span<const CourseRecord> courses, const QString &course, int holeKey)
{
    const QString wanted = Trim(course);
    // The key is checked before the loop because it indexes Par and Yards at holeKey + 1.
    if (wanted == QStringLiteral("ALL COURSES") || holeKey < 0 || holeKey > 18)
        return {};
    for (const CourseRecord &c : courses) {
        if (Trim(c.Name.str()) != wanted)
            continue;
        return QStringLiteral("Par ") + Str(c.Par[holeKey + 1]) + QStringLiteral(" - ") + Str(c.Yards[holeKey + 1]) +
               QStringLiteral(" yards");
    }
    return {};
}

std::array<HoleReportBlock, 4> HoleReportBlocks(const QString &holeNumber, double scaleWidth, double scaleHeight)
{
    struct Row {
        HoleGraph graph;
        const char *title;
        PageGraphRow place;
        double progress;
    };
    // Printing order differs from the order of HoleGraph, so each row names its graph and the page
    // printer picks the window's graph by that value, not by position.
    static constexpr Row kRows[] = {
        {HoleGraph::Score, " SRP", {0, 10.5, 0.3}, 0.29},
        {HoleGraph::Putts, " Putts", {2.1, 2, 0.12}, 0.59},
        {HoleGraph::Fairway, " Fairway Hit %", {1.48362, 1.4362, 0.08}, 0.89},
        {HoleGraph::Greens, " Greens in Regulation %", {1.228, 1.20184328, 0.08}, 0.95},
    };
    std::array<HoleReportBlock, 4> blocks;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Row &row = kRows[i];
        const PageGraphPlace place = PlacePageGraph(row.place, scaleWidth, scaleHeight, PageScale::AsItIs);
        blocks[i] = {row.graph, QStringLiteral("Hole ") + holeNumber + QString::fromLatin1(row.title), place.titleY,
                     place.rect, row.progress};
    }
    return blocks;
}

std::vector<HoleReportLine> HoleReportFigureLines(const std::optional<HoleAnalysis> &analysis, double scaleHeight)
{
    if (!analysis)
        return {};
    const HoleFigures &f = analysis->figures;
    const double h = scaleHeight;
    // The putts line keeps the zero before the point that the window's caption leaves out (0.500).
    const QString putts = QStringLiteral("Putts/Hole                         Average Putts: ") +
                          Format(f.HolePuttsAverage, QStringLiteral("0.000")) + QStringLiteral("       Highest: ") +
                          Str(f.HoleHighestPutts) + QStringLiteral("        Lowest: ") + Str(f.HoleLowestPutts);
    // Heights are fractions of the page from the top: with a scale height of 2200 the SRP line is
    // at 1000 and the putts line at about 1410. They are divided from the height directly, apart
    // from PlacePageGraph, so moving a graph does not move its line.
    return {
        {h / 2.2, 18, analysis->panel3D4},
        {h / 1.56, 18, putts},
        {h / 1.283, 18, analysis->panel3d6},
        {h / 1.091119456025, 18, analysis->panel3d9},
    };
}

} // namespace statistics
