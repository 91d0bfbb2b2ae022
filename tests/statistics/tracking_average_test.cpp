/*
 * Checks the tracking average computation and its fixed texts on rounds built in memory, with no
 * window. Rounds reach ComputeTrackingAverage either with course averages set by hand or after
 * StoreCourseAverageSrp has worked them out from total SRPs. The result is an optional holding the
 * plotted points and the label texts, and it is empty when no round qualifies, so the tests assert
 * it before reading it.
 */
#include "statistics/tracking_average.h"

#include "stat_fixtures.h"
#include "statistics/course_average.h"

#include <gtest/gtest.h>

using namespace statistics;
using namespace stat_fixtures;

namespace {

// The computation reads CourseAverageSrp and not the total SRP, which stays 0 here. An average of
// 5000 stands for a round that has none.
std::vector<RoundRecord> WithAverages(std::initializer_list<float> averages)
{
    std::vector<RoundRecord> rounds;
    for (float a : averages) {
        RoundRecord r = Round(QStringLiteral("Pine"), {});
        r.CourseAverageSrp = a;
        rounds.push_back(r);
    }
    return rounds;
}

} // namespace

TEST(TrackingAverage, FiguresOfThePlottedRounds)
{
    // The arrays behind the averages lists live as long as this table, because it is initialised
    // in place; a Case copied out of this scope would point at dead storage.
    struct Case {
        const char *name;
        std::initializer_list<float> averages;
        const char *rounds, *high, *low, *avg;
    } cases[] = {
        {"mean 1.75 to the even tenth 1.8", {1, 2, 2, 2}, "4", "+ 2", "+ 1", "+ 1.8"},
        {"mean 2.25 to the even tenth 2.2", {1, 2, 3, 3}, "4", "+ 3", "+ 1", "+ 2.2"},
        {"below par", {-1, -2}, "2", "- 1", "- 2", "- 1.5"},
        {"zero", {0, 0}, "2", " 0", " 0", " 0"},
        {"one round", {12}, "1", "+ 12", "+ 12", "+ 12"},
        {"a whole mean", {3, 5}, "2", "+ 5", "+ 3", "+ 4"},
        {"rounds without one are passed over", {5000, 4, 5000, -4}, "2", "+ 4", "- 4", " 0"},
        {"beyond the start values", {-1500, -1200}, "2", "- 1200", "- 1500", "- 1350"},
    };
    for (const Case &c : cases) {
        const std::vector<RoundRecord> rounds = WithAverages(c.averages);
        const auto t = ComputeTrackingAverage(rounds, All());
        // A failure here leaves the whole test, so the rows after it do not run.
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->pnlrounds, QString::fromLatin1(c.rounds)) << c.name;
        EXPECT_EQ(t->pnlhigh, QString::fromLatin1(c.high)) << c.name;
        EXPECT_EQ(t->pnllow, QString::fromLatin1(c.low)) << c.name;
        EXPECT_EQ(t->pnlavg, QString::fromLatin1(c.avg)) << c.name;
    }
}

TEST(TrackingAverage, PointsFromTheCourseAverages)
{
    // Two rounds at Pine and one at Oak, all courses selected: the second Pine round is plotted at the
    // first's total, each round at its own course's value.
    std::vector<RoundRecord> rounds = {Total(QStringLiteral("Pine"), 6), Total(QStringLiteral("Oak"), 15),
                                       Total(QStringLiteral("Pine"), 2)};
    // Must come before the computation, which reads only stored averages. The second Pine round
    // gets 6 from the one before it; counting its own 2 would give 4. The mean is then (6 + 15 +
    // 6) / 3 = 9.
    StoreCourseAverageSrp(rounds);
    const auto t = ComputeTrackingAverage(rounds, All());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->points, (std::vector<float>{6, 15, 6}));
    EXPECT_EQ(t->pnlavg, QStringLiteral("+ 9"));
    EXPECT_EQ(GraphPointCount(t->rounds), 3);

    // The filter picks among averages already stored, so Pine keeps 6 and 6 without Oak's 15.
    const auto pine = ComputeTrackingAverage(rounds, AtCourse(QStringLiteral("Pine")));
    ASSERT_TRUE(pine);
    EXPECT_EQ(pine->points, (std::vector<float>{6, 6}));
    EXPECT_EQ(pine->pnlhigh, QStringLiteral("+ 6"));
    EXPECT_EQ(pine->pnllow, QStringLiteral("+ 6"));
}

TEST(TrackingAverage, NoPlottedRound)
{
    // Three ways to an empty result: rounds selected but without averages, averages present but
    // not selected, and no rounds at all.
    const std::vector<RoundRecord> rounds = WithAverages({5000, 5000});
    EXPECT_FALSE(ComputeTrackingAverage(rounds, All()));
    EXPECT_FALSE(ComputeTrackingAverage(WithAverages({3, 4}), None()));
    EXPECT_FALSE(ComputeTrackingAverage({}, All()));
}

TEST(TrackingAverage, WindowAndReportTexts)
{
    EXPECT_EQ(TrackingAverageResetPointCount(40), 45);
    // A single round still asks for two points.
    EXPECT_EQ(GraphPointCount(1), 2);
    EXPECT_EQ(TrackingSummaryLine(QStringLiteral("+ 1.8"), QStringLiteral("+ 2"), QStringLiteral("+ 1")),
              QStringLiteral("Tracking Average:+ 1.8") + QString(13, QLatin1Char(' ')) +
                  QStringLiteral("Highest: + 2") + QString(16, QLatin1Char(' ')) + QStringLiteral("Lowest: + 1"));
    EXPECT_EQ(kTrackingReportTitle,
              QStringLiteral("TRACKING AVERAGE") + QString(24, QLatin1Char(' ')) + QStringLiteral("Printed on "));
    EXPECT_EQ(kTrackingTooFewText, QStringLiteral("There are insufficient Rounds for Average Tracking.\n") +
                                       QString(12, QLatin1Char(' ')) + QStringLiteral("You need at least 2 rounds..."));
    // Tenths as the labels show them.
    const std::pair<int, const char *> tenths[] = {{18, "+ 1.8"}, {20, "+ 2"}, {3, "+ 0.3"}, {-15, "- 1.5"}, {0, " 0"}};
    // The value is a whole number of tenths: 18 gives 1.8, while 20 drops its zero decimal. A
    // blank follows the sign, and zero has a blank in the sign's place.
    for (const auto &[value, text] : tenths)
        EXPECT_EQ(SignedTenthsText(value), QString::fromLatin1(text)) << value;
}
