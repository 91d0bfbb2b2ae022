// The index history's points, its refusals, the current-index point and the labels of its highest and lowest.
#include "handicap_views/index_history.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using namespace handicap_views;

namespace {

struct R {
    const char *course;
    float differential;
    float index;
    bool tournament;
};

// Eleven rounds a day apart from day 45000: five with the starting index, then the stored indexes and
// sentinels the graph meets.
std::vector<RoundRecord> Rounds()
{
    // Row order is play order, and the first five rounds are left out of the points by position,
    // not by value: 36.4 is an ordinary index to IsIndexSentinel. A row put in before the sixth
    // would change which rounds are plotted.
    const R rows[] = {
        {"Pine", 20.1f, 36.4f, false},   {"Pine", 19.0f, 36.4f, false}, {"Pine", 18.2f, 36.4f, true},
        {"Oak", 17.5f, 36.4f, false},    {"Pine", 16.0f, 36.4f, false}, {"Pine", 10.0f, 12.3f, false}, // 6: plotted
        {"Pine", 5000.0f, 11.0f, false}, // 7: no differential
        {"Oak", 9.0f, 100.0f, true},     // 8: the no-index value 100.0
        {"Oak", -1.0f, -2.3f, true},     // 9: a plus index
        {"Pine", 8.0f, 3000.0f, false},  // 10: the 9-hole marker
        {"Oak ", 9.5f, 12.3f, false},    // 11: ties the highest; stored with a trailing blank
    };
    std::vector<RoundRecord> rounds;
    double day = 45000;
    for (const R &row : rows) {
        RoundRecord r;
        r.CourseName.set(QString::fromLatin1(row.course));
        r.Differential = row.differential;
        r.IndexAtRound = row.index;
        r.Tournament = row.tournament ? 1.0f : 0.0f;
        // The day is read before it is raised, so the first round falls on 45000 and the eleventh
        // on 45010, the dates the selections below are cut to.
        r.Date = TaggedValue::Date(day++);
        rounds.push_back(r);
    }
    return rounds;
}

// A null course selects all courses. A given one must match the stored name in case, but a
// trailing blank in the stored name does not count, as the cases for Oak and oak show.
round_filter::Selection Sel(double from, double to, const char *course = nullptr, bool tournamentOnly = false)
{
    round_filter::Selection s;
    s.from = from;
    s.to = to;
    s.allCourses = course == nullptr;
    s.course = course ? QString::fromLatin1(course) : QStringLiteral("ALL COURSES");
    s.tournamentOnly = tournamentOnly;
    return s;
}

} // namespace

TEST(IndexHistory, PointsOfTheSelectedRoundsFromTheSixthOn)
{
    const std::vector<RoundRecord> rounds = Rounds();
    struct Case {
        const char *name;
        round_filter::Selection selection;
        std::vector<float> points;
        float highest, lowest;
    };
    // Oak has rounds 4, 8, 9 and 11: round 4 is among the first five, 8 holds 100.0, so -2.3 and
    // 12.3 remain. The sixth round is therefore counted over the whole history; counted within the
    // four Oak rounds, nothing would be left. With no points the highest stays at -100 and the
    // lowest at 1000, values that the first real index replaces.
    const Case cases[] = {
        {"whole history", Sel(45000, 45010), {12.3f, -2.3f, 12.3f}, 12.3f, -2.3f},
        {"one course", Sel(45000, 45010, "Oak"), {-2.3f, 12.3f}, 12.3f, -2.3f},
        {"tournament rounds", Sel(45000, 45010, nullptr, true), {-2.3f}, -2.3f, -2.3f},
        {"only the first five", Sel(45000, 45004), {}, -100.0f, 1000.0f},
        {"only sentinels", Sel(45006, 45007), {}, -100.0f, 1000.0f},
        {"no course of that name", Sel(45000, 45010, "oak"), {}, -100.0f, 1000.0f},
    };
    for (const Case &c : cases) {
        const IndexHistory h = IndexHistoryOfRounds(rounds, c.selection);
        EXPECT_EQ(h.points, c.points) << c.name;
        EXPECT_EQ(h.highest, c.highest) << c.name;
        EXPECT_EQ(h.lowest, c.lowest) << c.name;
    }
}

TEST(IndexHistory, StoredIndexesThatStandForNoIndex)
{
    // Exactly 100.0 means no index, while its neighbours 99.9 and 100.1 do not; the other
    // sentinels are found by size, with 999.9 still an index and 1000.0 no longer one.
    EXPECT_TRUE(IsIndexSentinel(100.0f));
    EXPECT_FALSE(IsIndexSentinel(99.9f));
    EXPECT_FALSE(IsIndexSentinel(100.1f));
    EXPECT_FALSE(IsIndexSentinel(999.9f));
    EXPECT_TRUE(IsIndexSentinel(1000.0f));
    EXPECT_TRUE(IsIndexSentinel(3000.0f));
    EXPECT_FALSE(IsIndexSentinel(36.4f));
    EXPECT_FALSE(IsIndexSentinel(-5.0f));
}

TEST(IndexHistory, CurrentIndexPointLeavesOutWhatStandsForNoIndex)
{
    struct Case {
        const char *name;
        TaggedValue index;
        std::optional<float> point;
    };
    // The value arrives as a float, a double or an integer, and the point is a float in each case:
    // 36.4 held as a double must give 36.4f. NaN compares unequal to 100.0 and is not above 1000
    // either, so comparing with the sentinels alone would let it through.
    const Case cases[] = {
        {"an index", TaggedValue(12.3f), 12.3f},
        {"a plus index", TaggedValue(-2.3f), -2.3f},
        {"the starting index of men", TaggedValue(36.4), 36.4f},
        {"the no-index value 100.0", TaggedValue(100.0f), std::nullopt},
        {"the 9-hole marker", TaggedValue::Integer(3000), std::nullopt},
        {"just below the markers", TaggedValue(999.9f), 999.9f},
        {"no figure", TaggedValue(std::numeric_limits<float>::quiet_NaN()), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CurrentIndexPoint(c.index), c.point) << c.name;
}

TEST(IndexHistory, RefusedWithFewerThanTwoRoundsInTheFilterOrNothingPlotted)
{
    IndexHistory one;
    one.Add(12.0f);
    EXPECT_FALSE(IndexHistoryInsufficient(2, one));
    EXPECT_TRUE(IndexHistoryInsufficient(1, one)); // a single round in the filter, even a plottable one
    EXPECT_TRUE(IndexHistoryInsufficient(0, one));
    // Enough rounds in the filter do not help when none of them gave a point: five rounds with an
    // empty history are refused too.
    EXPECT_TRUE(IndexHistoryInsufficient(5, IndexHistory{}));
}

TEST(IndexHistory, CurrentIndexWhenTheFilterReachesTheNewestRound)
{
    const std::vector<RoundRecord> rounds = Rounds();
    // The newest round is on day 45010, so a To date of 45010 still reaches it and 45009 does not.
    EXPECT_TRUE(IndexHistoryTakesCurrentIndex(rounds, Sel(45000, 45010)));
    EXPECT_TRUE(IndexHistoryTakesCurrentIndex(rounds, Sel(45000, 46000)));
    EXPECT_FALSE(IndexHistoryTakesCurrentIndex(rounds, Sel(45000, 45009)));
    EXPECT_TRUE(IndexHistoryTakesCurrentIndex(rounds, Sel(45000, 45010, "Oak"))); // trimmed name of the newest
    EXPECT_FALSE(IndexHistoryTakesCurrentIndex(rounds, Sel(45000, 45010, "Pine")));
    // Neither the From date nor the tournament-only choice counts.
    EXPECT_TRUE(IndexHistoryTakesCurrentIndex(rounds, Sel(45020, 45030)));
    EXPECT_TRUE(IndexHistoryTakesCurrentIndex(rounds, Sel(45000, 45010, nullptr, true)));
    EXPECT_FALSE(IndexHistoryTakesCurrentIndex({}, Sel(45000, 45010)));
    round_filter::Selection noDate = Sel(45000, 45010);
    // Without a To date the filter does not count as reaching the newest round, so the current
    // index is left out.
    noDate.to.reset();
    EXPECT_FALSE(IndexHistoryTakesCurrentIndex(rounds, noDate));
}

TEST(IndexHistory, HighestAndLowestLabels)
{
    struct Case {
        float index;
        int holes, sex;
        const char *label;
    };
    // A negative index is shown as a plus with its size, others with a leading blank. The letter
    // appears only for 9 holes and turns from N to J by size, sign ignored: -19.0 gives J just as
    // 19.0 does. The limit depends on the sex code, so 19.0 is J for 2 but N for 3, and code 0
    // gets no letter.
    const Case cases[] = {
        {-2.3f, 18, 2, "+ 2.3"}, {12.4f, 18, 2, " 12.4"},  {0.0f, 18, 2, " 0.0"},     {36.4f, 18, 3, " 36.4"},
        {19.0f, 9, 2, " 19.0J"}, {12.4f, 9, 2, " 12.4N"},  {19.0f, 9, 3, " 19.0N"},   {20.3f, 9, 3, " 20.3J"},
        {18.2f, 9, 2, " 18.2N"}, {18.26f, 9, 2, " 18.3J"}, {-19.0f, 9, 2, "+ 19.0J"}, {19.0f, 9, 0, " 19.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IndexHistoryLabel(c.index, c.holes, c.sex), QString::fromLatin1(c.label))
            << c.index << " " << c.holes << " " << c.sex;
}
