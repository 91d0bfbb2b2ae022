/*
 * Runs the hole analysis on small sets of rounds built in memory and compares its results with
 * figures worked out by hand. ComputeHoleStats takes rounds, a filter and a hole key, and gives
 * either no value or an analysis holding figures, category rows, ready captions and one series for
 * each graph. The recurring rule is that every selected round enters the sums and series, while
 * averages and percentages divide by the rounds that played the hole. The remaining tests cover
 * the key and row mappings, the par and yards caption, and the layout and text of the printed
 * report built from an analysis.
 */
#include "statistics/hole_analysis.h"

#include "stat_fixtures.h"

#include <gtest/gtest.h>

using namespace statistics;
using namespace stat_fixtures;

namespace {

// The captions under test are single strings with runs of blanks between their parts, so a wrong
// gap fails as surely as a wrong figure. Writing the gaps as counts keeps them readable.
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Hole 12 (key 12) of five selected rounds at Pine worked out by hand; the fourth did not play it but holds
// a fairway hit there. A round at Oak among them is not selected.
//        strokes SRP putts fairway green sand penalties
//   1      5     +1    2      1      0    1      0
//   2      3     -1    1      1      1    2      0
//   3      7     +3    3      0      0    0      2
//   4      -      0    0      1      0    0      0    (not played)
//   5      4      0    2      0      1    1      1
std::vector<RoundRecord> Fixture()
{
    // Hole and par are set here, so each round states only what it holds on the hole. A stroke
    // count of 0 marks the hole as not played, whatever else is stored there.
    auto at = [](const char *course, Hole h) {
        h.hole = 12;
        h.par = 4;
        return Round(QString::fromLatin1(course), {h});
    };
    // The order is part of the test: the series follow it once Oak is left out, so the fifth entry
    // here is the fourth point of every series.
    return {
        at("Pine", {.strokes = 5, .putts = 2, .fairway = 1, .sand = 1}),
        at("Pine", {.strokes = 3, .putts = 1, .fairway = 1, .green = 1, .sand = 2}),
        at("Pine", {.strokes = 7, .putts = 3, .penalties = 2}),
        at("Oak", {.strokes = 9, .putts = 4, .fairway = 1}),
        at("Pine", {.strokes = 0, .fairway = 1}),
        at("Pine", {.strokes = 4, .putts = 2, .green = 1, .sand = 1, .penalties = 1}),
    };
}

} // namespace

TEST(HoleAnalysis, HolePositions)
{
    // Button index -> hole key; hole number -> hole key and back.
    const std::pair<int, int> buttons[] = {{0, 0}, {8, 8}, {9, 10}, {17, 18}};
    // A key is one less than the hole number on the front nine and equal to it on the back nine:
    // hole 9 has key 8, hole 10 has key 10, and 9 belongs to no hole.
    for (const auto &[index, key] : buttons) {
        EXPECT_EQ(HoleKeyOfButton(index), key);
        EXPECT_EQ(HoleKeyOfNumber(index + 1), key);
        EXPECT_EQ(HoleNumberOfKey(key), index + 1);
    }
    // Zero means that no hole has been saved yet, and selects hole 1.
    EXPECT_EQ(HoleNumberToAnalyse(0), 1);
    EXPECT_EQ(HoleNumberToAnalyse(12), 12);
}

TEST(HoleAnalysis, CategoryRows)
{
    // Inside the table the row is the score plus 4, held between 0 and 8. So -5 shares row 0 with
    // -4, and 21 shares row 8 with 4, but -6 and 22 get no row.
    const std::pair<int, std::optional<int>> cases[] = {
        {-6, std::nullopt},
        {-5, 0},
        {-4, 0},
        {-3, 1},
        {-2, 2},
        {-1, 3},
        {0, 4},
        {1, 5},
        {2, 6},
        {3, 7},
        {4, 8},
        {21, 8},
        {22, std::nullopt},
    };
    for (const auto &[srp, row] : cases)
        EXPECT_EQ(HoleCategoryRow(srp), row) << srp;
}

TEST(HoleAnalysis, SelectedAndPlayedRoundsOfAWorkedFixture)
{
    const std::vector<RoundRecord> rounds = Fixture();
    const auto a = ComputeHoleStats(rounds, AtCourse(QStringLiteral("Pine")), HoleKeyOfNumber(12));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->selectedRounds, 5);
    EXPECT_EQ(a->playedRounds, 4);

    // One round in each of Birdies, Pars, Bogies and Trpl.Bogies: a quarter of the played rounds each.
    for (size_t row = 0; row < 9; ++row) {
        // Their scores are -1, 0, +1 and +3, and adding 4 to each gives the row. The other rows
        // must equal a default one, which also means that they are not marked.
        const bool counted = row == 3 || row == 4 || row == 5 || row == 7;
        const HoleCategory expected =
            counted ? HoleCategory{1, QStringLiteral("1"), QStringLiteral("25.0%"), true} : HoleCategory{};
        EXPECT_EQ(a->categories[row], expected) << row;
    }

    // Every selected round takes a point, the round that did not play the hole with what it holds there.
    EXPECT_EQ(a->Series(HoleGraph::Score), (std::vector<float>{1, -1, 3, 0, 0}));
    EXPECT_EQ(a->Series(HoleGraph::Putts), (std::vector<float>{2, 1, 3, 0, 2}));
    EXPECT_EQ(a->Series(HoleGraph::Fairway), (std::vector<float>{1, 1, 0, 1, 0}));
    EXPECT_EQ(a->Series(HoleGraph::Greens), (std::vector<float>{0, 1, 0, 0, 1}));

    // Sums over the selected rounds (its fairway hit included), averages over the 4 played: putts 8 / 4,
    // fairways 3 / 4, greens 2 / 4, SRP 3 / 4 = 0.75, to the even tenth 0.8.
    const HoleFigures &f = a->figures;
    // Exact halves go to the even digit, which is why 0.75 becomes 0.8; a score average of 0.25
    // would become 0.2.
    EXPECT_FLOAT_EQ(f.HolePuttsAverage, 2.0f);
    EXPECT_FLOAT_EQ(f.HoleFairwayPercent, 75.0f);
    EXPECT_FLOAT_EQ(f.HoleGreensPercent, 50.0f);
    EXPECT_FLOAT_EQ(f.HoleSrpAverage, 0.8f);
    EXPECT_EQ(f.HoleFairwayHits, 3);
    EXPECT_EQ(f.HoleGreensHit, 2);
    EXPECT_EQ(f.HolePlayedRounds, 4);
    // The sign stands apart from the number. The lowest and highest come from the played rounds:
    // the putts caption below says 1, although the unplayed round puts a 0 in the series.
    EXPECT_EQ(a->panel3D4, QStringLiteral("Hole SRP") + Blanks(29) + QStringLiteral("Average  SRP : + 0.8") +
                               Blanks(8) + QStringLiteral("Highest: + 3") + Blanks(9) + QStringLiteral("Lowest: - 1"));
    EXPECT_EQ(a->panel3d1, QStringLiteral("Putts/Hole") + Blanks(25) + QStringLiteral("Average Putts: 2.000") +
                               Blanks(7) + QStringLiteral("Highest:  3") + Blanks(8) + QStringLiteral("Lowest:  1"));
    EXPECT_EQ(a->panel3d6, QStringLiteral("Fairway Hit") + Blanks(26) + QStringLiteral("Fairway Hits:  75%") +
                               Blanks(10) + QStringLiteral(" 3 / 4"));
    EXPECT_EQ(a->panel3d9, QStringLiteral("Green in Regulation (GR)") + Blanks(23) + QStringLiteral("GR:  50%") +
                               Blanks(12) + QStringLiteral(" 2 / 4"));
    EXPECT_EQ(a->pnlRounds, QStringLiteral("5"));
    // Rounds with a sand value are counted, not the values summed: 1, 2 and 1 make 3 rounds, not
    // 4. One of the three holds a 2, so the save figure is 1 / 3 = 33.3.
    EXPECT_EQ(a->pnlsand, QStringLiteral("3"));
    EXPECT_EQ(a->pnlsave, QStringLiteral("33.3"));
    EXPECT_EQ(a->pnlpen, QStringLiteral("3"));
}

TEST(HoleAnalysis, HoleThatNoSelectedRoundPlayed)
{
    // Nine-hole rounds looked at on hole 14: what they hold there is summed, nothing is divided.
    const std::vector<RoundRecord> rounds = {
        Round(QStringLiteral("Pine"), {{.hole = 14, .par = 4, .putts = 1, .fairway = 1, .sand = 1}}),
        Round(QStringLiteral("Pine"), {{.hole = 14, .par = 4, .putts = 1}}),
    };
    const auto a = ComputeHoleStats(rounds, All(), HoleKeyOfNumber(14));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->selectedRounds, 2);
    EXPECT_EQ(a->playedRounds, 0);
    for (const HoleCategory &row : a->categories)
        EXPECT_EQ(row, HoleCategory{});
    // With no played round to divide by, the raw sums stand in the average and percent fields: 1 +
    // 1 putts give 2, and one fairway hit gives 1, shown as 1%.
    EXPECT_EQ(a->figures, (HoleFigures{.HolePuttsAverage = 2, .HoleFairwayPercent = 1, .HoleFairwayHits = 1}));
    EXPECT_EQ(a->panel3D4, QStringLiteral("Hole SRP") + Blanks(29) + QStringLiteral("Average  SRP :  0") + Blanks(8) +
                               QStringLiteral("Highest:  0") + Blanks(9) + QStringLiteral("Lowest:  0"));
    EXPECT_TRUE(a->panel3d1.endsWith(QStringLiteral("Average Putts: 2.000       Highest:  0        Lowest:  0")));
    EXPECT_TRUE(a->panel3d6.endsWith(QStringLiteral("Fairway Hits:  1%           1 / 0")));
    // One round has a sand value but none holds a 2, so 0 of 1 is written without its leading
    // zero. With no sand value at all the text is empty.
    EXPECT_EQ(a->pnlsave, QStringLiteral(".0"));
    EXPECT_EQ(a->Series(HoleGraph::Putts).size(), 2u);
}

TEST(HoleAnalysis, ScoresOutsideTheTableAndAtItsEdges)
{
    // The score is given outright although 4 strokes on a par 4 would make it 0, so the rows must
    // come from the stored score and not from a fresh subtraction.
    auto srp = [](int value) {
        return Round(QStringLiteral("Pine"), {{.hole = 3, .par = 4, .strokes = 4, .srp = value}});
    };
    const std::vector<RoundRecord> rounds = {srp(-5), srp(-4), srp(4), srp(21), srp(22), srp(-30)};
    const auto a = ComputeHoleStats(rounds, All(), 2);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->playedRounds, 6);
    EXPECT_EQ(a->categories[0].count, 2); // -5 and -4
    // The divisor is all 6 played rounds, including the two that fall in no row: 2 / 6 = 33.3%.
    EXPECT_EQ(a->categories[0].pper, QStringLiteral("33.3%"));
    EXPECT_EQ(a->categories[8].count, 2); // 4 and 21
    int32_t counted = 0;
    for (const HoleCategory &row : a->categories)
        counted += row.count;
    EXPECT_EQ(counted, 4); // 22 and -30 fall in no row, but count in the figures
    EXPECT_EQ(a->figures.HoleHighestSrp, 22);
    EXPECT_EQ(a->figures.HoleLowestSrp, -30);
}

TEST(HoleAnalysis, ExtremesAndFormats)
{
    // Every round under par: the highest is the least negative. Putts average below 1; no bunker shot.
    const std::vector<RoundRecord> rounds = {
        Round(QStringLiteral("Pine"), {{.hole = 1, .par = 5, .strokes = 4, .putts = 1}}),
        Round(QStringLiteral("Pine"), {{.hole = 1, .par = 5, .strokes = 3, .putts = 0}}),
    };
    const auto a = ComputeHoleStats(rounds, All(), 0);
    ASSERT_TRUE(a);
    // A highest score that started from 0 would stay at 0 here, so the extremes have to start from
    // a played round.
    EXPECT_EQ(a->figures.HoleHighestSrp, -1);
    EXPECT_EQ(a->figures.HoleLowestSrp, -2);
    EXPECT_TRUE(a->panel3D4.endsWith(QStringLiteral("Average  SRP : - 1.5        Highest: - 1         Lowest: - 2")));
    // One putt over two rounds is written without the zero before the point.
    EXPECT_TRUE(a->panel3d1.contains(QStringLiteral("Average Putts: .500 ")));
    EXPECT_EQ(a->pnlsave, QString());
    EXPECT_EQ(a->categories[2].pper, QStringLiteral("50.0%"));
    EXPECT_EQ(a->categories[3].pper, QStringLiteral("50.0%"));
    EXPECT_EQ(GraphPointCount(a->selectedRounds), 2);

    const std::vector<RoundRecord> one = {rounds[0]};
    const auto single = ComputeHoleStats(one, All(), 0);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->categories[3].pper, QStringLiteral("100.0%"));
    // A graph gets at least two points, so a single round leaves one without a value.
    EXPECT_EQ(GraphPointCount(single->selectedRounds), 2); // the second point stays unset
}

TEST(HoleAnalysis, NoSelectedRound)
{
    const std::vector<RoundRecord> rounds = Fixture();
    // All four cases give no value instead of an analysis full of zeros: a filter that selects
    // nothing, no rounds at all, and keys just past either end of 0 to 18.
    EXPECT_FALSE(ComputeHoleStats(rounds, None(), 0));
    EXPECT_FALSE(ComputeHoleStats({}, All(), 0));
    EXPECT_FALSE(ComputeHoleStats(rounds, All(), 19));
    EXPECT_FALSE(ComputeHoleStats(rounds, All(), -1));
}

TEST(HoleAnalysis, ParAndYardsOfTheFilteredCourse)
{
    std::vector<CourseRecord> courses(2);
    courses[0].Name = QStringLiteral("Oak");
    courses[1].Name = QStringLiteral("Pine");
    // Hole 12 sits at index 13, because the arrays count from 1 and keep a position between the
    // nines.
    courses[1].Par[13] = 4;
    courses[1].Yards[13] = 385;
    EXPECT_EQ(HoleParYardsCaption(courses, QStringLiteral("Pine"), 12), QStringLiteral("Par  4 -  385 yards"));
    // Blanks around the filter's course name don't matter, and both spellings of the all-courses
    // entry give an empty caption, since no single par applies.
    EXPECT_EQ(HoleParYardsCaption(courses, QStringLiteral(" Pine "), 12), QStringLiteral("Par  4 -  385 yards"));
    EXPECT_EQ(HoleParYardsCaption(courses, QStringLiteral("ALL COURSES"), 12), QString());
    EXPECT_EQ(HoleParYardsCaption(courses, QStringLiteral(" ALL COURSES"), 12), QString());
    EXPECT_EQ(HoleParYardsCaption(courses, QStringLiteral("Elm"), 12), QString()); // no longer in the table
}

TEST(HoleAnalysis, PrintedReport)
{
    // Places follow from the page size and lose their fraction: left 2536 / 16 = 158.5 gives 158,
    // top 3300 / 10.5 = 314.3 gives 314, and the score graph is 0.3 of 3300 = 990 high.
    const auto blocks = HoleReportBlocks(QStringLiteral("12"), 2536, 3300);
    const HoleReportBlock expected[] = {
        {HoleGraph::Score, QStringLiteral("Hole 12 SRP"), std::nullopt, {158, 314, 2536, 990}, 0.29},
        {HoleGraph::Putts, QStringLiteral("Hole 12 Putts"), 3300 / 2.1, {158, 1650, 2536, 396}, 0.59},
        {HoleGraph::Fairway, QStringLiteral("Hole 12 Fairway Hit %"), 3300 / 1.48362, {158, 2298, 2536, 264}, 0.89},
        {HoleGraph::Greens,
         QStringLiteral("Hole 12 Greens in Regulation %"),
         3300 / 1.228,
         {158, 2746, 2536, 264},
         0.95},
    };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(blocks[i], expected[i]) << i;

    // Without an analysis there are no figure lines, so a report can still be printed with its
    // titles and graphs alone.
    EXPECT_TRUE(HoleReportFigureLines(std::nullopt, 3300).empty());
    const std::vector<RoundRecord> rounds = {
        Round(QStringLiteral("Pine"), {{.hole = 1, .par = 4, .strokes = 4, .putts = 1}}),
        Round(QStringLiteral("Pine"), {{.hole = 1, .par = 4, .strokes = 5, .putts = 0}}),
    };
    const auto a = ComputeHoleStats(rounds, All(), 0);
    const std::vector<HoleReportLine> lines = HoleReportFigureLines(a, 3300);
    ASSERT_EQ(lines.size(), 4u);
    // The score, fairway and greens lines reuse the captions of the analysis unchanged; the putts
    // line has text of its own.
    EXPECT_EQ(lines[0], (HoleReportLine{3300 / 2.2, 18, a->panel3D4}));
    // The putts line keeps the zero before the point.
    EXPECT_EQ(lines[1].text, QStringLiteral("Putts/Hole") + Blanks(25) + QStringLiteral("Average Putts: 0.500") +
                                 Blanks(7) + QStringLiteral("Highest:  1") + Blanks(8) + QStringLiteral("Lowest:  0"));
    EXPECT_DOUBLE_EQ(lines[1].y, 3300 / 1.56);
    EXPECT_EQ(lines[2], (HoleReportLine{3300 / 1.283, 18, a->panel3d6}));
    EXPECT_EQ(lines[3], (HoleReportLine{3300 / 1.091119456025, 18, a->panel3d9}));
}
