#include "statistics/score_distribution.h"

#include "stat_fixtures.h"

#include <gtest/gtest.h>

using namespace statistics;
using namespace stat_fixtures;

namespace {

// Two selected rounds worked out by hand, and one the filter leaves out.
//   Pine: ace on a par 3 (cat 1), par on a par 4 (3), birdie on a par 5 (2), eagle on a par 4 (1), +3 on a
//         par 4 (6), a par 6 (nowhere), a par 3 not played, an albatross on the par-5 10th (1), and a par-4
//         value in the Out cell that is never a hole.
//   Oak:  bogey on a par 3 (4), double bogey on a par 4 (5), bogey on the par-4 11th (4).
//   Elm (not selected): par on a par 3.
std::vector<RoundRecord> Fixture()
{
    RoundRecord pine = Round(QStringLiteral("Pine"), {
                                                         {.hole = 1, .par = 3, .strokes = 1},
                                                         {.hole = 2, .par = 4, .strokes = 4},
                                                         {.hole = 3, .par = 5, .strokes = 4},
                                                         {.hole = 4, .par = 4, .strokes = 2},
                                                         {.hole = 5, .par = 4, .strokes = 7},
                                                         {.hole = 6, .par = 6, .strokes = 6},
                                                         {.hole = 7, .par = 3, .strokes = 0},
                                                         {.hole = 10, .par = 5, .strokes = 2},
                                                     });
    pine.Par[10] = 4;
    pine.Strokes[10] = 4;
    return {
        pine,
        Round(QStringLiteral("Oak"),
              {
                  {.hole = 1, .par = 3, .strokes = 4},
                  {.hole = 2, .par = 4, .strokes = 6},
                  {.hole = 11, .par = 4, .strokes = 5},
              }),
        Round(QStringLiteral("Elm"), {{.hole = 1, .par = 3, .strokes = 3}}),
    };
}

auto PineAndOak()
{
    return [](const RoundRecord &r) { return r.CourseName.str().trimmed() != QStringLiteral("Elm"); };
}

} // namespace

TEST(ScoreDistribution, CategoriesBySrp)
{
    const std::pair<int, int> cases[] = {{-4, 1}, {-3, 1}, {-2, 1}, {-1, 2}, {0, 3}, {1, 4}, {2, 5}, {3, 6}, {9, 6}};
    for (const auto &[srp, category] : cases)
        EXPECT_EQ(ScoreCategory(srp), category) << srp;
}

TEST(ScoreDistribution, CountsOfAWorkedFixture)
{
    const std::vector<RoundRecord> rounds = Fixture();
    const auto d = ComputeScoreDistribution(rounds, PineAndOak());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->selectedRounds, 2);
    EXPECT_EQ(ScoreDistributionRoundsText(*d), QStringLiteral("2"));
    EXPECT_EQ(d->Par3Holes, 2);
    EXPECT_EQ(d->Par4Holes, 5);
    EXPECT_EQ(d->Par5Holes, 2);
    EXPECT_EQ(d->Holes(ParGroup::AllHoles), 9);
    // Counts of categories 1 to 6 in each group.
    const std::array<std::array<int, 6>, 4> expected = {{
        {1, 0, 0, 1, 0, 0}, // par 3
        {1, 0, 1, 1, 1, 1}, // par 4
        {1, 1, 0, 0, 0, 0}, // par 5
        {3, 1, 1, 2, 1, 1}, // all holes
    }};
    for (ParGroup group : kParGroups)
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(d->Count(group, c), expected[size_t(group)][size_t(c - 1)]) << int(group) << " " << c;
            if (group != ParGroup::AllHoles)
                continue;
            // The all-holes counter is the sum of the three groups.
            EXPECT_EQ(d->Count(group, c),
                      d->Count(ParGroup::Par3, c) + d->Count(ParGroup::Par4, c) + d->Count(ParGroup::Par5, c));
        }

    const std::array<float, 6> par4 = ScoreDistributionBars(*d, ParGroup::Par4);
    const std::array<float, 6> all = ScoreDistributionBars(*d, ParGroup::AllHoles);
    const std::array<float, 6> par4Expected = {20, 0, 20, 20, 20, 20};
    const std::array<float, 6> allExpected = {100.0f / 3, 100.0f / 9, 100.0f / 9, 200.0f / 9, 100.0f / 9, 100.0f / 9};
    float allSum = 0;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(par4[i], par4Expected[i]) << i;
        EXPECT_FLOAT_EQ(all[i], allExpected[i]) << i;
        allSum += all[i];
    }
    EXPECT_NEAR(allSum, 100, 1e-4);

    EXPECT_EQ(ScoreDistributionGraphTitle(*d, ParGroup::Par3), QStringLiteral("  Par 3's -  2 Holes Played"));
    EXPECT_EQ(ScoreDistributionGraphTitle(*d, ParGroup::Par4), QStringLiteral("  Par 4's -  5 Holes Played"));
    EXPECT_EQ(ScoreDistributionGraphTitle(*d, ParGroup::AllHoles), QStringLiteral("  All Holes -  9 Holes Played"));

    // The Details lines of the all holes divide by the holes counted, as the graph beside them does.
    EXPECT_EQ(ScoreDistributionLines(*d, ParGroup::AllHoles), QStringList({
                                                                  QStringLiteral("< 1 under:          3  33.3%"),
                                                                  QStringLiteral("Birdies:            1  11.1%"),
                                                                  QStringLiteral("Pars:               1  11.1%"),
                                                                  QStringLiteral("Bogies:             2  22.2%"),
                                                                  QStringLiteral("Double Bogies:      1  11.1%"),
                                                                  QStringLiteral("> Double Bogie:     1  11.1%"),
                                                              }));
    EXPECT_EQ(ScoreDistributionLines(*d, ParGroup::Par3).at(3), QStringLiteral("Bogies:             1  50.0%"));
}

TEST(ScoreDistribution, DetailsLine)
{
    // 12 birdies of 40 par-4 holes; a count wider than its field is written whole.
    EXPECT_EQ(ScoreDistributionLine(2, 12, 40), QStringLiteral("Birdies:           12  30.0%"));
    EXPECT_EQ(ScoreDistributionLine(3, 123456, 123456), QStringLiteral("Pars:            123456  100.0%"));
    EXPECT_EQ(ScoreDistributionLine(1, 1, 3), QStringLiteral("< 1 under:          1  33.3%"));
    EXPECT_EQ(ScoreDistributionLine(6, 0, 1), QStringLiteral("> Double Bogie:     0  0.0%"));
}

TEST(ScoreDistribution, SelectionWithoutPar5Holes)
{
    const std::vector<RoundRecord> rounds = {Round(QStringLiteral("Pine"), {
                                                                               {.hole = 1, .par = 3, .strokes = 3},
                                                                               {.hole = 2, .par = 4, .strokes = 5},
                                                                               {.hole = 3, .par = 4, .strokes = 5},
                                                                               {.hole = 4, .par = 4, .strokes = 3},
                                                                           })};
    const auto d = ComputeScoreDistribution(rounds, All());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Par5Holes, 0);
    EXPECT_EQ(d->Divisor(ParGroup::Par5), 1);
    for (float bar : ScoreDistributionBars(*d, ParGroup::Par5))
        EXPECT_EQ(bar, 0.0f);
    EXPECT_EQ(ScoreDistributionGraphTitle(*d, ParGroup::Par5), QStringLiteral("  Par 5's -  0 Holes Played"));
    for (const QString &line : ScoreDistributionLines(*d, ParGroup::Par5))
        EXPECT_TRUE(line.endsWith(QStringLiteral("    0  0.0%"))) << qPrintable(line);
    // All holes: 4 holes, not the par-3 and par-4 holes plus 1.
    EXPECT_EQ(ScoreDistributionLines(*d, ParGroup::AllHoles).at(2), QStringLiteral("Pars:               1  25.0%"));
    EXPECT_EQ(ScoreDistributionLines(*d, ParGroup::AllHoles).at(3), QStringLiteral("Bogies:             2  50.0%"));
    EXPECT_FLOAT_EQ(ScoreDistributionBars(*d, ParGroup::AllHoles)[3], 50.0f);
}

TEST(ScoreDistribution, NoResultWithoutRoundsOrCountedHoles)
{
    const std::vector<RoundRecord> rounds = Fixture();
    EXPECT_FALSE(ComputeScoreDistribution({}, All()));
    EXPECT_FALSE(ComputeScoreDistribution(rounds, None()));
    // Selected rounds, but no scored hole of par 3, 4 or 5: answered like no round at all.
    const std::vector<RoundRecord> unscored = {
        Round(QStringLiteral("Pine"), {{.hole = 1, .par = 4, .strokes = 0}, {.hole = 2, .par = 6, .strokes = 7}}),
        Round(QStringLiteral("Pine"), {}),
    };
    EXPECT_FALSE(ComputeScoreDistribution(unscored, All()));
}

TEST(ScoreDistribution, PrintedTables)
{
    const std::vector<RoundRecord> rounds = Fixture();
    const auto d = ComputeScoreDistribution(rounds, PineAndOak());
    ASSERT_TRUE(d);
    // W / 16 = 158.5 goes to the even 158; H x 0.18 = 594; the tops H / 18, / 3.5, / 1.91, / 1.34.
    const auto graphs = ScoreDistributionReportGraphs(2536, 3300);
    const std::array<int, 4> tops = {183, 943, 1728, 2463};
    const std::array<std::optional<double>, 4> progress = {std::nullopt, 0.48, 0.78, 0.85};
    for (size_t i = 0; i < graphs.size(); ++i) {
        EXPECT_EQ(graphs[i].group, kParGroups[i]);
        EXPECT_EQ(graphs[i].rect, (GraphRect{158, int16_t(tops[i]), 1268, 594})) << i;
        EXPECT_EQ(graphs[i].progressAfter, progress[i]) << i;
    }

    const ScoreDistributionReportTable table = ScoreDistributionReportTableOf(d, 2536, 3300);
    EXPECT_EQ(table.x, 1483); // 2536 / 1.71 = 1483.04
    EXPECT_EQ(table.y, 375);  // 3300 / 8.8 = 375
    ASSERT_EQ(table.blocks.size(), 4u);
    const std::array<int, 4> emptyLines = {6, 8, 8, 0};
    const std::array<std::optional<double>, 4> tableProgress = {std::nullopt, 0.92, 0.94, std::nullopt};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(table.blocks[i].lines, ScoreDistributionLines(*d, kParGroups[i]));
        EXPECT_EQ(table.blocks[i].emptyLinesAfter, emptyLines[i]);
        EXPECT_EQ(table.blocks[i].progressAfter, tableProgress[i]);
    }
    // After a computation without result nothing is printed as figures.
    EXPECT_TRUE(ScoreDistributionReportTableOf(std::nullopt, 2536, 3300).blocks.empty());
}
