/*
 * Checks the running course average that goes with a round: the rounded mean of up to 21 earlier
 * rounds at the same course, or the round's own total when there are none. Hand-worked cases go
 * through both the library function and a slow restatement of the rule kept here. Having agreed
 * with those numbers, the restatement serves as the yardstick for a long random list. The last
 * test works on the program's global rounds, which it resets before and after because they outlive
 * the test.
 */
#include "statistics/course_average.h"

#include "model/app_state.h"
#include "model/legacy_number.h"
#include "stat_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace statistics;
using namespace stat_fixtures;

namespace {

struct Played {
    const char *course;
    int total;
};

std::vector<RoundRecord> Rounds(std::initializer_list<Played> played)
{
    std::vector<RoundRecord> rounds;
    for (const Played &p : played)
        rounds.push_back(Total(QString::fromLatin1(p.course), p.total));
    return rounds;
}

// The rule stated round by round: the rounded mean of the at most 21 nearest earlier rounds at the same
// stored name, the round's own total when it is the first there.
std::vector<float> ByTheRule(const std::vector<RoundRecord> &rounds)
{
    std::vector<float> values;
    for (size_t r = 0; r < rounds.size(); ++r) {
        int64_t sum = 0;
        int count = 0;
        // The condition compares i before stepping it down, so the body starts at r - 1, the round
        // just before, and ends at 0 without seeing a wrapped unsigned index. For r = 0 the body
        // is not entered and count stays 0.
        for (size_t i = r; i-- > 0 && count < 21;)
            if (rounds[i].CourseName == rounds[r].CourseName) {
                sum += rounds[i].TotalSrp;
                ++count;
            }
        // The sum is divided as a double so that a half survives to be rounded to even: 5 / 2 =
        // 2.5 gives 2, 7 / 2 = 3.5 gives 4.
        values.push_back(count == 0 ? float(rounds[r].TotalSrp) : float(RoundHalfEven(double(sum) / count)));
    }
    return values;
}

} // namespace

TEST(CourseAverageSrp, ValuesRoundByRound)
{
    struct Case {
        const char *name;
        std::vector<RoundRecord> rounds;
        std::vector<float> expected;
    } cases[] = {
        {"no rounds", {}, {}},
        {"one round: its own total", Rounds({{"Pine", 7}}), {7}},
        {"the second round takes the first's total", Rounds({{"Pine", 10}, {"Pine", 0}}), {10, 10}},
        {"courses played once each", Rounds({{"Pine", 3}, {"Oak", -2}, {"Elm", 0}}), {3, -2, 0}},
        {"halves to the even number: 5, 7, -5, -7 over 2",
         Rounds({{"A", 2},
                 {"A", 3},
                 {"A", 0},
                 {"B", 3},
                 {"B", 4},
                 {"B", 0},
                 {"C", -2},
                 {"C", -3},
                 {"C", 0},
                 {"D", -3},
                 {"D", -4},
                 {"D", 0}}),
         {2, 2, 2, 3, 3, 4, -2, -2, -2, -3, -3, -4}},
        {"rounds elsewhere do not count",
         Rounds({{"Pine", 4}, {"Oak", 30}, {"Oak", 30}, {"Pine", 8}, {"Pine", 0}}),
         {4, 30, 30, 4, 6}},
        {"letter case makes another course",
         Rounds({{"Pine", 4}, {"PINE", 10}, {"Pine", 0}, {"PINE", 0}}),
         {4, 10, 4, 10}},
        {"a leading blank makes another course", Rounds({{"Pine", 4}, {" Pine", 10}, {"Pine", 0}}), {4, 10, 4}},
        {"trailing blanks are the same course", Rounds({{"Pine", 4}, {"Pine   ", 10}, {"Pine ", 0}}), {4, 4, 7}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CourseAverageSrpValues(c.rounds), c.expected) << c.name;
        EXPECT_EQ(ByTheRule(c.rounds), c.expected) << c.name;
    }
}

TEST(CourseAverageSrp, AtMost21EarlierRounds)
{
    // Totals 100, 2, 3, ..., 23 at one course: round 22 averages rounds 1 to 21 (330 / 21 = 15.7), round 23
    // rounds 2 to 22 (252 / 21 = 12), leaving the first out.
    std::vector<RoundRecord> rounds{Total(QStringLiteral("Pine"), 100)};
    for (int t = 2; t <= 23; ++t)
        rounds.push_back(Total(QStringLiteral("Pine"), t));
    const std::vector<float> values = CourseAverageSrpValues(rounds);
    EXPECT_EQ(values[21], 16);
    EXPECT_EQ(values[22], 12);

    // Many rounds over a few courses, against the rule stated round by round.
    std::mt19937 random(7);
    std::vector<RoundRecord> many;
    // The fixed seed repeats the same list on every run. Totals lie between -20 and 40; the
    // remainder is cast to int before the subtraction because an unsigned value below 20 would
    // wrap.
    for (int i = 0; i < 600; ++i)
        many.push_back(Total(QStringLiteral("Course %1").arg(random() % 4), int(random() % 61) - 20));
    EXPECT_EQ(CourseAverageSrpValues(many), ByTheRule(many));
}

TEST(CourseAverageSrp, StoredInTheGolfersRounds)
{
    ResetAppState();
    CalcCourseAverageSrp(); // no rounds: nothing to do
    gRounds.Redim(4);
    gRounds[1] = Total(QStringLiteral("Pine"), 6);
    gRounds[2] = Total(QStringLiteral("Pine"), 9);
    gRounds[3] = Total(QStringLiteral("Pine"), 1);
    gRounds[4] = Total(QStringLiteral("Pine"), 1);
    // 5000 is none of the expected averages, so a slot that was written can be told from one left
    // alone.
    for (int i = 1; i <= 4; ++i)
        gRounds[i].CourseAverageSrp = 5000;
    gRoundCount = 3; // the fourth slot holds no round of the golfer
    CalcCourseAverageSrp();
    EXPECT_EQ(gRounds[1].CourseAverageSrp, 6);
    EXPECT_EQ(gRounds[2].CourseAverageSrp, 6);
    EXPECT_EQ(gRounds[3].CourseAverageSrp, 8); // 15 / 2, to the even 8
    EXPECT_EQ(gRounds[4].CourseAverageSrp, 5000);
    ResetAppState();
}
