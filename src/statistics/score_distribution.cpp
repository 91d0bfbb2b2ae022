/*
 * Sorts the played holes of the selected rounds by par and by score category, then turns the
 * counts into bar heights, text lines and the placement of the printed report.
 * ComputeScoreDistribution fills one flat Counts array and the hole totals; the bars and lines
 * read them through Count and Divisor, so both show the same percentages. Categories run from 1 to
 * 6, and the group of all holes is stored as a fourth block after the three pars.
 */
#include "statistics/score_distribution.h"

#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"

#include <algorithm>

namespace statistics {

namespace {

int GroupIndex(ParGroup group)
{
    return static_cast<int>(group);
}

inline int Category(int srp)
{
    // Scores beyond either end fall into the end categories: -4 gives 1, 0 gives 3 and 5 gives 6.
    // The result is never 0.
    return std::clamp(srp, -2, 3) + 3;
}

} // namespace

int ScoreCategory(int srp)
{
    return Category(srp);
}

int32_t ScoreDistribution::Count(ParGroup group, int category) const
{
    // Each group takes six places and categories start at 1, so par 4 category 3 is at 9 and all
    // holes use 19 to 24. A category outside 1 to 6 would read another group's count.
    return Counts[category + 6 * GroupIndex(group)];
}

int32_t ScoreDistribution::Holes(ParGroup group) const
{
    switch (group) {
    case ParGroup::Par3:
        return Par3Holes;
    case ParGroup::Par4:
        return Par4Holes;
    case ParGroup::Par5:
        return Par5Holes;
    case ParGroup::AllHoles:
        break;
    }
    return Par3Holes + Par4Holes + Par5Holes;
}

int32_t ScoreDistribution::Divisor(ParGroup group) const
{
    const int32_t holes = Holes(group);
    // A group without holes has only zero counts, so dividing by 1 yields 0 per cent instead of a
    // division by zero.
    return holes > 0 ? holes : 1;
}

std::optional<ScoreDistribution> ComputeScoreDistribution(std::span<const RoundRecord> rounds,
                                                          const RoundSelector &selected)
{
    ScoreDistribution d;
    // Counts by group (0 par 3, 1 par 4, 2 par 5) and category, and the holes of each group. A hole that is
    // not counted goes to the spare group 3, which is thrown away: the loop over many thousand rounds then
    // has no branch that depends on the scores.
    std::array<std::array<int32_t, 7>, 4> counts{};
    for (size_t i = 0; i < rounds.size(); ++i) {
        const RoundRecord &round = rounds[i];
        if (i + kPrefetchAhead < rounds.size())
            PrefetchHoles(rounds[i + kPrefetchAhead]);
        if (!selected(round))
            continue;
        ++d.selectedRounds;
        // Par by grid index from 1, strokes from 0, SRP of grid index g at g - 1.
        const int16_t *par = round.Par.data();
        const int16_t *strokes = round.Strokes.data();
        const int16_t *srp = round.Srp.data();
        for (int g = 1; g <= 19; ++g) {
            if (g == 10) // the Out sum
                continue;
            const int p = par[g - 1];
            // Subtracting 3 as unsigned tests both limits at once: par 2 wraps to a huge value and
            // fails like par 6. The single & evaluates both tests without a short-circuit branch.
            const int counted = int(unsigned(p - 3) <= 2u) & int(strokes[g] != 0);
            const int group = 3 + counted * (p - 6); // p - 3 when counted, else 3
            ++counts[size_t(group)][size_t(Category(srp[g - 1]))];
        }
    }
    // Same order as the group index, so the loop can add to the matching total.
    std::array<int32_t *, 3> holes = {&d.Par3Holes, &d.Par4Holes, &d.Par5Holes};
    for (int group = 0; group < 3; ++group)
        for (int c = 1; c <= 6; ++c) {
            // Starts at category 1 because Category never yields 0; group 3 is left out of the
            // loop and so dropped.
            const int32_t n = counts[size_t(group)][size_t(c)];
            d.Counts[c + 6 * group] = n;
            d.Counts[c + 18] += n;
            *holes[size_t(group)] += n;
        }
    // Selected rounds whose holes were all left uncounted give no result either.
    if (d.selectedRounds == 0 || d.Holes(ParGroup::AllHoles) == 0)
        return std::nullopt;
    return d;
}

std::array<float, 6> ScoreDistributionBars(const ScoreDistribution &d, ParGroup group)
{
    std::array<float, 6> bars{};
    const double divisor = d.Divisor(group);
    for (int c = 1; c <= 6; ++c)
        bars[size_t(c - 1)] = float(double(d.Count(group, c)) / divisor * 100);
    return bars;
}

QString ScoreDistributionGraphTitle(const ScoreDistribution &d, ParGroup group)
{
    static const char *const kNames[] = {"  Par 3's - ", "  Par 4's - ", "  Par 5's - ", "  All Holes - "};
    return QString::fromLatin1(kNames[GroupIndex(group)]) + Str(d.Holes(group)) + QStringLiteral(" Holes Played");
}

QString ScoreDistributionRoundsText(const ScoreDistribution &d)
{
    return CStr(d.selectedRounds);
}

QString ScoreDistributionLine(int category, int32_t count, int32_t divisor)
{
    const double percent = divisor != 0 ? double(count) / divisor * 100 : 0;
    // Category must be 1 to 6, as it indexes the captions from 0. A count of 7 with divisor 72
    // prints 9.7%.
    return kScoreCategoryCaptions[size_t(category - 1)] + Format(Str(count), QStringLiteral("@@@@@")) +
           QStringLiteral("  ") + Format(percent, QStringLiteral("#0.0")) + QStringLiteral("%");
}

QStringList ScoreDistributionLines(const ScoreDistribution &d, ParGroup group)
{
    QStringList lines;
    for (int c = 1; c <= 6; ++c)
        lines << ScoreDistributionLine(c, d.Count(group, c), d.Divisor(group));
    return lines;
}

std::array<ScoreDistributionReportGraph, 4> ScoreDistributionReportGraphs(double scaleWidth, double scaleHeight)
{
    // The page size is rounded before it is divided and each quotient is rounded again; only the
    // graph height uses the unrounded scale height. For 4800 by 6300 the first graph has left 300,
    // top 350, right 2400 and height 1134.
    const double w = CInt(scaleWidth);
    const double h = CInt(scaleHeight);
    struct Row {
        double topDivisor;
        double progress; // 0: none
    };
    static constexpr Row kRows[] = {{18, 0}, {3.5, 0.48}, {1.91, 0.78}, {1.34, 0.85}};
    std::array<ScoreDistributionReportGraph, 4> graphs;
    for (size_t i = 0; i < graphs.size(); ++i) {
        ScoreDistributionReportGraph &g = graphs[i];
        g.group = kParGroups[i];
        g.rect.left = CInt(w / 16);
        g.rect.top = CInt(h / kRows[i].topDivisor);
        g.rect.right = CInt(w / 2);
        g.rect.height = CInt(scaleHeight * 0.18);
        if (kRows[i].progress > 0)
            g.progressAfter = kRows[i].progress;
    }
    return graphs;
}

ScoreDistributionReportTable ScoreDistributionReportTableOf(const std::optional<ScoreDistribution> &d,
                                                            double scaleWidth, double scaleHeight)
{
    ScoreDistributionReportTable table;
    // At about 58 per cent of the width the table starts to the right of the graphs, which end at
    // half.
    table.x = CInt(double(CInt(scaleWidth)) / 1.71);
    table.y = CInt(double(CInt(scaleHeight)) / 8.8);
    // Without a distribution the table still has its position but no blocks.
    if (!d)
        return table;
    struct Row {
        double progress; // 0: none
        int emptyLines;
    };
    // Rows pair with kParGroups by index; a progress of 0 leaves progressAfter untouched.
    static constexpr Row kRows[] = {{0, 6}, {0.92, 8}, {0.94, 8}, {0, 0}};
    for (size_t i = 0; i < kParGroups.size(); ++i) {
        ScoreDistributionReportBlock block;
        block.group = kParGroups[i];
        block.lines = ScoreDistributionLines(*d, block.group);
        if (kRows[i].progress > 0)
            block.progressAfter = kRows[i].progress;
        block.emptyLinesAfter = kRows[i].emptyLines;
        table.blocks.push_back(block);
    }
    return table;
}

} // namespace statistics
