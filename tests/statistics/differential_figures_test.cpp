/*
 * Checks the figures, graph points and report layout made from the differentials of a golfer's
 * rounds. The rounds are built from bare lists of numbers, in which 5000 marks a round without a
 * differential, and are passed with a filter to the computation. That yields a result only when at
 * least two usable rounds remain, so the tests make sure there is one before reading it. The
 * layout helpers are checked separately with page sizes worked out by hand.
 */
#include "statistics/differential_figures.h"

#include "stat_fixtures.h"

#include <gtest/gtest.h>

using namespace statistics;
using namespace stat_fixtures;

namespace {

// Every round is at Pine, so a test that needs another course changes the name afterwards, and the
// order of the list is the order of the rounds.
std::vector<RoundRecord> WithDifferentials(std::initializer_list<float> differentials)
{
    std::vector<RoundRecord> rounds;
    for (float d : differentials) {
        RoundRecord r = Round(QStringLiteral("Pine"), {});
        r.Differential = d;
        rounds.push_back(r);
    }
    return rounds;
}

} // namespace

TEST(DifferentialPerformance, FiguresOfTheDifferentials)
{
    struct Case {
        const char *name;
        // The list only refers to its numbers. They live as long as cases because the struct is
        // initialized directly from braces; a constructor taking the list would leave it dangling.
        std::initializer_list<float> differentials;
        const char *rounds, *high, *low, *avg;
    } cases[] = {
        // The average is rounded to tenths with exact halves to the even tenth.
        {"half to even down", {12.0f, 12.5f}, "2", "12.5", "12.0", "12.2"},
        {"half to even up", {11.0f, 12.5f}, "2", "12.5", "11.0", "11.8"},
        // 12.35 exactly: the decimals, not their binary Singles (which would give 12.3).
        {"exact decimals", {12.3f, 12.4f}, "2", "12.4", "12.3", "12.4"},
        // 0.65 exactly, to the even tenth; summed as Singles it is 0.6500000x and would give 0.7.
        {"exact decimals, not Singles", {0.1f, 1.2f}, "2", "1.2", "0.1", "0.6"},
        {"negative", {-1.2f, 7.0f}, "2", "7.0", "-1.2", "2.9"},
        {"rounds without one are passed over", {5000.0f, 10.0f, 5000.0f, 14.0f}, "2", "14.0", "10.0", "12.0"},
        {"ties", {9.0f, 9.0f, 9.0f}, "3", "9.0", "9.0", "9.0"},
        // Below the start values of a running highest and lowest: the highest is the highest plotted.
        {"all far below par", {-35.0f, -40.5f}, "2", "-35.0", "-40.5", "-37.8"},
        {"average rounds to zero", {-0.1f, 0.1f}, "2", "0.1", "-0.1", "0.0"},
    };
    // The averages can be followed by hand: 12.0 and 12.5 give 12.25 and so 12.2, 11.0 and 12.5
    // give 11.75 and so 11.8, -35.0 and -40.5 give -37.75 and so -37.8.
    for (const Case &c : cases) {
        const std::vector<RoundRecord> rounds = WithDifferentials(c.differentials);
        const auto p = ComputeDifferentialPerformance(rounds, All());
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->pnlrounds, QString::fromLatin1(c.rounds)) << c.name;
        EXPECT_EQ(p->pnlhigh, QString::fromLatin1(c.high)) << c.name;
        EXPECT_EQ(p->pnllow, QString::fromLatin1(c.low)) << c.name;
        EXPECT_EQ(p->pnlavg, QString::fromLatin1(c.avg)) << c.name;
    }
}

TEST(DifferentialPerformance, PointsOfTheSelectedRoundsInDateOrder)
{
    std::vector<RoundRecord> rounds = WithDifferentials({8.1f, 5000.0f, 12.4f, 3.3f, 20.0f});
    // Index 3 is the 3.3 round, which the course filter now leaves out; the 5000 is passed over as
    // well, so 8.1, 12.4 and 20.0 remain.
    rounds[3].CourseName = QStringLiteral("Oak");
    const auto p = ComputeDifferentialPerformance(rounds, AtCourse(QStringLiteral("Pine")));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rounds, 3);
    EXPECT_EQ(p->points, (std::vector<float>{8.1f, 12.4f, 20.0f}));
    EXPECT_EQ(GraphPointCount(p->rounds), 3);
}

TEST(DifferentialPerformance, FewerThanTwoRoundsGiveNoFigures)
{
    // Three ways to fall short: no rounds at all, three rounds with one usable differential, and
    // two usable rounds that the filter rejects.
    EXPECT_FALSE(ComputeDifferentialPerformance({}, All()));
    const std::vector<RoundRecord> one = WithDifferentials({5000.0f, 14.2f, 5000.0f});
    EXPECT_FALSE(ComputeDifferentialPerformance(one, All()));
    const std::vector<RoundRecord> two = WithDifferentials({14.2f, 3.0f});
    EXPECT_FALSE(ComputeDifferentialPerformance(two, None()));
    EXPECT_EQ(kDifferentialTooFewText, QStringLiteral("There are insufficient Handicap Rounds in the Filter for "
                                                      "Differential Graphing.\n") +
                                           QString(21, QLatin1Char(' ')) +
                                           QStringLiteral("You need at least 2 rounds..."));
}

TEST(DifferentialPerformance, PrintedReport)
{
    // left W / 16, top H / 10.5, right W, height 0.4 x H, each rounded half to even.
    EXPECT_EQ(FullWidthGraphRect(2536, 3300), (GraphRect{158, 314, 2536, 1320}));
    // 2550 / 16 = 159.4 gives 159, while 2536 / 16 = 158.5 above is a true half and goes to the
    // even 158. The height 0.4 x 3300.5 = 1320.2 gives 1320.
    EXPECT_EQ(FullWidthGraphRect(2550, 3300.5), (GraphRect{159, 314, 2550, 1320}));
    // Half the page height, kept as a fraction, unlike the rounded edges of the graph.
    EXPECT_DOUBLE_EQ(FullWidthSummaryY(3301), 1650.5);
    EXPECT_EQ(DifferentialSummaryLine(QStringLiteral("12.2"), QStringLiteral("14.0"), QStringLiteral("-1.2")),
              QStringLiteral("Average Differential: 12.2") + QString(13, QLatin1Char(' ')) +
                  QStringLiteral("Highest: 14.0") + QString(16, QLatin1Char(' ')) + QStringLiteral("Lowest: -1.2"));
    EXPECT_EQ(kDifferentialReportTitle.size(), 27 + 24 + 11);
}
