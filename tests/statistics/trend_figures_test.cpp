/*
 * Checks the trend computation, the texts built from it and the layout of the printed report, all
 * without a window or printer. Short Figures entries become round records, ComputeTrend reduces
 * the selected ones to series, sums and rounded averages, and TrendWindowTexts and
 * TrendReportSummaryLines format that result in two different ways. The computation gives an empty
 * optional when nothing is selected, so a result is asserted before it is read. Expected averages
 * are rounded half to even, while highest and lowest values keep their stored digits.
 */
#include "statistics/trend_figures.h"

#include "model/legacy_number.h"

#include <gtest/gtest.h>

#include <vector>

using namespace statistics;

namespace {

// Only the values the trend reads, with defaults that let a test name just what matters to it.
// Designated initialisers must follow the declaration order, so moving a field breaks the lists
// below.
struct Figures {
    int srp = 0;
    float putts = 0, fairway = 0, greens = 0;
    float sandShots = 0, sandSaves = 0;
    int penalties = 0;
    const char *course = "Pine Valley";
    bool tournament = false;
};

// The int fields are narrowed to 16 bits, so a single round's SRP and penalties must lie within
// -32768 to 32767. The tournament flag becomes exactly 1 or 0, which a filter below compares with
// ==.
RoundRecord Round(const Figures &f)
{
    RoundRecord r;
    r.TotalSrp = int16_t(f.srp);
    r.PuttsPerHole = f.putts;
    r.FairwayPercent = f.fairway;
    r.GreensPercent = f.greens;
    r.SandShots = f.sandShots;
    r.SandSaves = f.sandSaves;
    r.TotalPenalties = int16_t(f.penalties);
    r.CourseName = QString::fromLatin1(f.course);
    r.Tournament = f.tournament ? 1.0f : 0.0f;
    return r;
}

bool All(const RoundRecord &)
{
    return true;
}

// The records are local and gone once this returns, so the result has to hold its own values and
// not refer to the rounds.
std::optional<TrendResult> TrendOf(const std::vector<Figures> &figures,
                                   const std::function<bool(const RoundRecord &)> &selected = All)
{
    std::vector<RoundRecord> rounds;
    for (const Figures &f : figures)
        rounds.push_back(Round(f));
    return ComputeTrend(rounds, selected);
}

// Three rounds worked by hand.
const std::vector<Figures> kThree = {
    {.srp = 5, .putts = 1.8f, .fairway = 50, .greens = 38.88889f, .sandShots = 2, .sandSaves = 1, .penalties = 1},
    {.srp = 7, .putts = 1.825f, .fairway = 57.14286f, .greens = 50, .sandShots = 1, .sandSaves = 1},
    {.srp = -2, .putts = 0.9f, .fairway = 100, .greens = 72.22222f, .penalties = 3},
};

TEST(TrendFigures, ThreeRoundsWorkedByHand)
{
    // No filter is given, so the three rounds all count and the series keep their order.
    const auto trend = TrendOf(kThree);
    ASSERT_TRUE(trend);
    EXPECT_EQ(trend->rounds, 3);
    EXPECT_EQ(trend->srp, std::vector<float>({5, 7, -2}));
    EXPECT_EQ(trend->putts, std::vector<float>({1.8f, 1.825f, 0.9f}));
    EXPECT_EQ(trend->Series(TrendGraph::Fairway), std::vector<float>({50, 57.14286f, 100}));
    EXPECT_EQ(trend->Series(TrendGraph::Greens), std::vector<float>({38.88889f, 50, 72.22222f}));

    const TrendFigures &f = trend->figures;
    EXPECT_EQ(f.TrendSrpAverage, 3);         // 10 / 3
    EXPECT_EQ(f.TrendPuttsAverage, 1.508f);  // 4.525 / 3 = 1.50833
    EXPECT_EQ(f.TrendFairwayAverage, 69.0f); // 207.14286 / 3 = 69.0476
    EXPECT_EQ(f.TrendGreensAverage, 53.7f);  // 161.11111 / 3 = 53.7037
    EXPECT_EQ(f.TrendHighestSrp, 7);
    EXPECT_EQ(f.TrendLowestSrp, -2);
    EXPECT_EQ(f.TrendHighestPutts, 1.825f);
    EXPECT_EQ(f.TrendLowestPutts, 0.9f);

    const TrendTexts t = TrendWindowTexts(*trend);
    // The averages are shown with a sign and a blank: 10 / 3 becomes + 3, and the lowest -2
    // becomes - 2.
    EXPECT_EQ(t.panel3d4, QStringLiteral("Round SRP                             Average  SRP : + 3        Highest: + 7"
                                         "         Lowest: - 2"));
    // Putts show three decimals and lose a leading zero, so 0.9 reads .900.
    EXPECT_EQ(t.panel3d1,
              QStringLiteral("Average Putts                                          Average: 1.508       Highest: "
                             "1.825        Lowest: .900"));
    // Percentages drop a zero decimal: the average 69.0 shows as 69%.
    EXPECT_EQ(t.panel3d6,
              QStringLiteral("Fairway Hit %                                          Average:  69%        Highest:  "
                             "100%        Lowest:  50%"));
    // Only the average is rounded to a tenth; highest and lowest appear with the digits stored in
    // the rounds.
    EXPECT_EQ(t.panel3d7,
              QStringLiteral("Greens in Regulation(GR) %                  Average:  53.7%          Highest:  72.22222%"
                             "        Lowest:  38.88889%"));
    EXPECT_EQ(t.pnlRounds, QStringLiteral("3"));
    // Penalties are a sum over the rounds, 1 + 0 + 3 = 4, not an average.
    EXPECT_EQ(t.pnlpen, QStringLiteral("4"));
    EXPECT_EQ(t.pnlsand, QStringLiteral("3"));
    // Saves over shots for the rounds together: (1 + 1) / (2 + 1) = 66.7 percent. The round
    // without a bunker shot adds nothing to either sum.
    EXPECT_EQ(t.pnlsave, QStringLiteral("66.7"));
}

TEST(TrendFigures, RoundingAndSignedTexts)
{
    // Each row brings its own check, which gets both the raw result and the window texts, so a row
    // can test the number, its formatting or both.
    struct Case {
        const char *name;
        std::vector<Figures> rounds;
        std::function<void(const TrendResult &, const TrendTexts &)> check;
    };
    const Case cases[] = {
        {"an SRP sum of 5 over two rounds averages 2 (half to even)",
         {{.srp = 2}, {.srp = 3}},
         [](const TrendResult &r, const TrendTexts &) { EXPECT_EQ(r.figures.TrendSrpAverage, 2); }},
        {"an SRP sum of 7 over two rounds averages 4",
         {{.srp = 3}, {.srp = 4}},
         [](const TrendResult &r, const TrendTexts &t) {
             EXPECT_EQ(r.figures.TrendSrpAverage, 4);
             EXPECT_TRUE(t.panel3d4.contains(QStringLiteral("SRP : + 4        Highest: + 4         Lowest: + 3")));
         }},
        {"putts summing to 3.625 over two rounds average 1.812",
         {{.putts = 1.8f}, {.putts = 1.825f}},
         [](const TrendResult &r, const TrendTexts &t) {
             // The mean is 1.8125, a half at the third decimal, and goes to the even 1.812.
             EXPECT_EQ(r.figures.TrendPuttsAverage, 1.812f);
             EXPECT_TRUE(
                 t.panel3d1.contains(QStringLiteral("Average: 1.812       Highest: 1.825        Lowest: 1.800")));
         }},
        {"a greens average of 62.25 gives 62.2",
         {{.greens = 50}, {.greens = 74.5f}},
         [](const TrendResult &r, const TrendTexts &t) {
             // (50 + 74.5) / 2 = 62.25 lies half way between two tenths and goes to the even one.
             EXPECT_EQ(r.figures.TrendGreensAverage, 62.2f);
             EXPECT_TRUE(
                 t.panel3d7.contains(QStringLiteral("Average:  62.2%          Highest:  74.5%        Lowest:  50%")));
         }},
        {"an average SRP of 0 shows a blank and 0",
         {{.srp = 1}, {.srp = -1}},
         [](const TrendResult &, const TrendTexts &t) {
             // Zero takes a blank where the sign would be, which makes two blanks after the colon.
             EXPECT_TRUE(t.panel3d4.contains(QStringLiteral("SRP :  0        Highest: + 1         Lowest: - 1")));
         }},
        {"putts below 1 have no leading zero",
         {{.putts = 0.9f}, {.putts = 0.9f}},
         [](const TrendResult &, const TrendTexts &t) {
             EXPECT_TRUE(t.panel3d1.contains(QStringLiteral("Average: .900       Highest: .900        Lowest: .900")));
         }},
        {"every bunker shot saved is 100.0",
         {{.sandShots = 2, .sandSaves = 2}, {.sandShots = 1, .sandSaves = 1}},
         [](const TrendResult &, const TrendTexts &t) {
             EXPECT_EQ(t.pnlsave, QStringLiteral("100.0"));
             EXPECT_EQ(t.pnlsand, QStringLiteral("3"));
         }},
        {"no bunker shot leaves the save empty, never a division by zero",
         {{.srp = 4}, {.srp = 6}},
         [](const TrendResult &, const TrendTexts &t) {
             // With a shot total of 0 there is no percentage to show, yet the shot count itself
             // still reads 0.
             EXPECT_EQ(t.pnlsave, QString());
             EXPECT_EQ(t.pnlsand, QStringLiteral("0"));
         }},
        {"one round: its own values are highest, lowest and average",
         {{.srp = -3, .putts = 1.75f, .fairway = 42.85714f, .greens = 27.77778f}},
         [](const TrendResult &r, const TrendTexts &t) {
             EXPECT_EQ(r.rounds, 1);
             EXPECT_EQ(r.figures.TrendHighestSrp, -3);
             EXPECT_EQ(r.figures.TrendLowestSrp, -3);
             EXPECT_EQ(r.figures.TrendFairwayAverage, 42.9f);
             EXPECT_EQ(r.figures.TrendGreensAverage, 27.8f);
             EXPECT_EQ(r.figures.TrendLowestFairway, 42.85714f); // stored values, not rounded
             EXPECT_TRUE(t.panel3d4.contains(QStringLiteral("SRP : - 3        Highest: - 3         Lowest: - 3")));
         }},
        {"a hundred and more keeps all its digits",
         {{.srp = 104}, {.srp = 96}},
         [](const TrendResult &, const TrendTexts &t) {
             EXPECT_TRUE(t.panel3d4.contains(QStringLiteral("SRP : + 100        Highest: + 104         Lowest: + 96")));
         }},
    };
    for (const Case &c : cases) {
        // The checks run inside lambdas, so without this trace a failure would not say which row
        // it came from.
        SCOPED_TRACE(c.name);
        const auto trend = TrendOf(c.rounds);
        ASSERT_TRUE(trend);
        c.check(*trend, TrendWindowTexts(*trend));
    }
}

TEST(TrendFigures, OnlySelectedRoundsCountAndNoneGivesNoFigures)
{
    // A copy of the three rounds: the first and third stay at Pine Valley, the second moves to
    // Augusta, and the third alone is a tournament round.
    std::vector<Figures> rounds = kThree;
    rounds[1].course = "Augusta";
    rounds[2].tournament = true;
    const auto pine = TrendOf(
        rounds, [](const RoundRecord &r) { return r.CourseName.str().trimmed() == QStringLiteral("Pine Valley"); });
    ASSERT_TRUE(pine);
    EXPECT_EQ(pine->rounds, 2);
    // The skipped middle round leaves no gap in the series.
    EXPECT_EQ(pine->srp, std::vector<float>({5, -2}));
    EXPECT_EQ(pine->penalties, 4);

    const auto tournaments = TrendOf(rounds, [](const RoundRecord &r) { return r.Tournament == 1.0f; });
    ASSERT_TRUE(tournaments);
    EXPECT_EQ(tournaments->rounds, 1);

    // Nothing selected: no result at all, so the window keeps what it shows and prints.
    EXPECT_FALSE(TrendOf(rounds, [](const RoundRecord &) { return false; }));
    EXPECT_FALSE(TrendOf({}));
}

TEST(TrendFigures, PenaltiesPastSixteenBitsAreCountedInFull)
{
    // 3000 x 12 = 36000 is past 32767, the largest 16-bit value, although each round's own 12 fits
    // easily. The sum therefore needs a wider type than the field it adds up.
    std::vector<Figures> rounds(3000, Figures{.penalties = 12});
    const auto trend = TrendOf(rounds);
    ASSERT_TRUE(trend);
    EXPECT_EQ(TrendWindowTexts(*trend).pnlpen, QStringLiteral("36000"));
}

TEST(TrendGraphs, PointCountsAndViews)
{
    // Two is the least number of points, even for no round or one; from there the count follows
    // the rounds.
    EXPECT_EQ(TrendPointCount(0), 2);
    EXPECT_EQ(TrendPointCount(1), 2);
    EXPECT_EQ(TrendPointCount(2), 2);
    EXPECT_EQ(TrendPointCount(3), 3);

    // The caption names the view the button leads to, not the one on screen: PUTTS/FH/GR is shown
    // while the SRP graph is up. Reading a caption back therefore gives the opposite view, and
    // both directions must change together.
    EXPECT_EQ(TrendViewOfSwitchCaption(QStringLiteral("PUTTS/FH/GR")), TrendView::Srp);
    EXPECT_EQ(TrendViewOfSwitchCaption(QStringLiteral("SRP")), TrendView::PuttsFairwayGreens);
    EXPECT_EQ(TrendSwitchCaption(TrendView::Srp), QStringLiteral("PUTTS/FH/GR"));
    EXPECT_EQ(TrendSwitchCaption(SwitchedTrendView(TrendView::Srp)), QStringLiteral("SRP"));
    EXPECT_EQ(SwitchedTrendView(TrendView::PuttsFairwayGreens), TrendView::Srp);
    EXPECT_EQ(TrendGraphsOfView(TrendView::Srp), std::vector<TrendGraph>({TrendGraph::Score}));
    EXPECT_EQ(TrendGraphsOfView(TrendView::PuttsFairwayGreens),
              std::vector<TrendGraph>({TrendGraph::Putts, TrendGraph::Fairway, TrendGraph::Greens}));
}

TEST(TrendReport, TitleAndFilterLine)
{
    EXPECT_EQ(TrendReportTitle(QDate(2024, 9, 4)),
              QStringLiteral("TREND   SRP/PUTTS/FAIRWAY/GREENS   Printed on Sep. 04, 2024"));
    // The course text brings its own leading blank, which is kept, hence two blanks after For.
    EXPECT_EQ(TrendReportFilterLine(QStringLiteral(" ALL COURSES"), QStringLiteral("Jan. 01, 2024"),
                                    QStringLiteral("Sep. 04, 2024"), QStringLiteral("12")),
              QStringLiteral("For  ALL COURSES  from  Jan. 01, 2024  to  Sep. 04, 2024              12 Rounds"));
}

TEST(TrendReport, GraphRectanglesOnThePage)
{
    const auto blocks = TrendReportBlocks(2400, 3000);
    // Positions scale with the page: left is 2400 / 16 = 150, the score graph is 3000 x 0.3 = 900
    // high and the other three are 3000 x 0.1 = 300. The third value is empty for the score graph
    // and a fraction of the page height for the others.
    const std::array<TrendReportBlock, 4> expected = {{
        {TrendGraph::Score, QStringLiteral("Round SRP"), std::nullopt, 150, 286, 2400, 900, 0.29},
        {TrendGraph::Putts, QStringLiteral("Putting Average"), 3000 / 2.1, 150, 1500, 2400, 300, 0.59},
        {TrendGraph::Fairway, QStringLiteral("Fairway Hit %"), 3000 / 1.6, 150, 1943, 2400, 300, 0.89},
        {TrendGraph::Greens, QStringLiteral("Green's in Regulation%"), 3000 / 1.228, 150, 2496, 2400, 300, 0.95},
    }};
    EXPECT_EQ(blocks, expected);

    // Halves go to the even neighbour: 2408 / 16 = 150.5, 3005 x 0.3 = 901.5, 3005 x 0.1 = 300.5.
    const auto halves = TrendReportBlocks(2408, 3005);
    EXPECT_EQ(halves[0].left, 150);
    EXPECT_EQ(halves[0].height, 902);
    EXPECT_EQ(halves[1].height, 300);
    EXPECT_EQ(halves[1].top, 1502); // 3005 / 2 = 1502.5
    // A page too large for 16-bit positions is an overflow.
    EXPECT_THROW(TrendReportBlocks(70000, 3000), OverflowError);
}

TEST(TrendReport, SummaryLinesPrintNumbersAsTheyAre)
{
    // Averages here are 1.8 putts, 62.5 fairways and, from 62.25, 62.2 greens.
    const auto trend = TrendOf({{.srp = 2, .putts = 1.8f, .fairway = 50, .greens = 50},
                                {.srp = 4, .putts = 1.8f, .fairway = 75, .greens = 74.5f}});
    ASSERT_TRUE(trend);
    // The first summary line is the window's SRP text taken over unchanged, so a change to that
    // panel's wording also changes the report.
    const QString caption = TrendWindowTexts(*trend).panel3d4;
    const auto lines = TrendReportSummaryLines(caption, trend->figures, 3000);
    // The other lines are formatted anew from the figures: putts read 1.8 here, where the window
    // shows 1.800. The heights are written as divisions so that no shortened decimal enters the
    // comparison.
    const std::vector<TrendReportLine> expected = {
        {3000 / 2.2, 18, caption},
        {3000 / 1.656, 21, QStringLiteral("Average Putts:  1.8         Highest:  1.8         Lowest:  1.8 ")},
        {3000 / 1.283, 21, QStringLiteral("Average Fairway Hits:  62.5 %        Highest:  75 %        Lowest:  50 %")},
        {3000 / 1.0491119456025, 21,
         QStringLiteral("Average Greens in Reg.:  62.2 %        Highest:  74.5 %        Lowest:  50 %")},
    };
    EXPECT_EQ(lines, expected);

    // Before any computation found rounds, no figures are printed as if they were real.
    const auto none = TrendReportSummaryLines(QStringLiteral("Round SRP (Score Relative to Par)"), std::nullopt, 3000);
    // Only the caption line remains without figures. The size is asserted first because the next
    // line reads element 0.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].text, QStringLiteral("Round SRP (Score Relative to Par)"));
}

} // namespace
