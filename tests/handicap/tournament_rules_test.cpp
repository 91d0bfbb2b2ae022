// The tournament-score reduction: table, rounding, decision, twelve-month window.
#include "handicap/tournament_rules.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace handicap;

namespace {
double Ole(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}
Fixed T(int64_t tenths)
{
    return Fixed::Tenths(tenths);
}
} // namespace

TEST(ReductionTable, EveryColumnAndBandBoundary)
{
    // One count from each column: 2, 3, 4, 5-9, 10-19, 20-29, 30-39, 40+.
    const int counts[8][2] = {{2, 2}, {3, 3}, {4, 4}, {5, 9}, {10, 19}, {20, 29}, {30, 39}, {40, 400}};
    // Low and high edge of each band, and the reductions of its row (-1: none).
    struct Row {
        int low, high;
        int r[8];
    } rows[] = {
        {30, 39, {-1, -1, -1, -1, -1, -1, -1, -1}},           {40, 44, {10, -1, -1, -1, -1, -1, -1, -1}},
        {45, 49, {18, 10, -1, -1, -1, -1, -1, -1}},           {50, 54, {26, 19, 10, -1, -1, -1, -1, -1}},
        {55, 59, {34, 27, 19, 10, -1, -1, -1, -1}},           {60, 64, {41, 35, 28, 19, 10, -1, -1, -1}},
        {65, 69, {48, 43, 37, 29, 20, 10, -1, -1}},           {70, 74, {55, 50, 45, 38, 30, 21, 10, -1}},
        {75, 79, {62, 57, 53, 47, 39, 31, 22, 10}},           {80, 84, {68, 64, 60, 55, 48, 41, 32, 22}},
        {85, 89, {74, 71, 67, 62, 57, 50, 42, 33}},           {90, 94, {81, 78, 74, 70, 65, 59, 52, 44}},
        {95, 99, {87, 84, 81, 77, 73, 67, 61, 54}},           {100, 104, {92, 90, 88, 84, 80, 76, 70, 64}},
        {105, 109, {98, 95, 94, 91, 87, 83, 78, 72}},         {110, 114, {104, 102, 100, 97, 94, 91, 86, 81}},
        {115, 119, {110, 108, 106, 104, 101, 98, 94, 89}},    {120, 124, {115, 114, 112, 110, 107, 105, 101, 97}},
        {125, 129, {121, 119, 118, 116, 114, 111, 108, 105}}, {130, 134, {126, 125, 124, 122, 120, 118, 115, 112}},
        {135, 139, {132, 131, 129, 128, 126, 124, 122, 119}}, {140, 1000, {137, 136, 135, 134, 132, 130, 128, 126}},
    };
    for (const auto &row : rows)
        for (int col = 0; col < 8; ++col)
            for (int d : {row.low, row.high})
                for (int n : counts[col]) {
                    auto got = TournamentReductionTableTenths(d, n);
                    if (row.r[col] < 0)
                        EXPECT_FALSE(got) << d << " " << n;
                    else
                        EXPECT_EQ(got, row.r[col]) << d << " " << n;
                }
    // Outside the bands, and fewer than two scores.
    EXPECT_FALSE(TournamentReductionTableTenths(29, 10));
    EXPECT_FALSE(TournamentReductionTableTenths(1001, 10));
    EXPECT_FALSE(TournamentReductionTableTenths(100, 1));
}

TEST(ReductionLookup, DifferenceRoundingAndReducedIndex)
{
    struct Case {
        Fixed index;
        Fixed difference;
        int count;
        std::optional<int64_t> expected;
    } cases[] = {
        {T(103), T(30), 5, std::nullopt},  // 3.0: no reduction
        {T(103), T(39), 40, std::nullopt}, // 3.9: no reduction
        {T(103), T(40), 2, 93},            // 10.3 - 1.0
        {T(103), T(40), 3, std::nullopt},  // empty cell
        {T(200), T(70), 40, std::nullopt},
        {T(200), T(75), 40, 190},
        {T(300), T(140), 10, 168}, // 14.0 and 100.0 share the row
        {T(300), T(1000), 10, 168},
        {T(41), T(62), 2, 0},                      // a reduction to exactly 0.0 is one
        {T(20), T(60), 2, -21},                    // beyond the index: a plus index
        {T(123), Fixed::Decimal(445, 2), 2, 105},  // 4.45 reads as 4.5 (1.8)
        {T(123), Fixed::Decimal(4449, 3), 2, 113}, // 4.449 reads as 4.4 (1.0)
        {T(123), Fixed::Decimal(425, 2), 2, 113},  // 4.25 reads as 4.3
    };
    for (const auto &c : cases)
        EXPECT_EQ(LookupReducedIndexTenths(c.index, RoundDifferenceTenths(c.difference), c.count), c.expected)
            << RoundToTenths(c.index) << " " << RoundToTenths(c.difference) << " " << c.count;
    EXPECT_EQ(RoundDifferenceTenths(Fixed::Decimal(445, 2)), 45);
    EXPECT_EQ(RoundDifferenceTenths(Fixed::Decimal(-445, 2)), -44);
}

// The gate on the second best score, the difference rounded, then the table.
TEST(ReductionDecision, GateDifferenceAndCount)
{
    struct Case {
        Fixed index, low, second;
        int count;
        std::optional<int64_t> difference, expected;
    } cases[] = {
        {T(120), T(40), T(50), 2, 75, 58},    // gate 7.0, difference 7.5, reduction 6.2
        {T(120), T(40), T(91), 2, {}, {}},    // gate 2.9 < 3
        {T(103), T(60), T(70), 2, 38, {}},    // difference 3.8: band without a reduction
        {T(41), T(-22), T(-20), 2, 62, 0},    // reduced exactly to 0.0: applied
        {T(152), T(80), T(90), 3, 67, 109},   // 15.2 - 4.3
        {T(200), T(100), T(110), 5, 95, 123}, // column 5-9: 20.0 - 7.7
        {T(90), T(50), T(60), 2, 35, {}},     // gate exactly 3.0 passes; 3.5 gives nothing
        {T(120), T(40), T(50), 1, 75, {}},    // one score
        {T(120), T(40), T(49), 2, 76, 58},    // 7.55 rounds up to 7.6
    };
    for (const auto &c : cases) {
        const auto difference = TournamentDifferenceTenths(c.index, c.low, c.second);
        EXPECT_EQ(difference, c.difference) << RoundToTenths(c.index) << " " << RoundToTenths(c.second);
        if (difference) {
            EXPECT_EQ(LookupReducedIndexTenths(c.index, RoundDifferenceTenths(Fixed::Tenths(*difference)), c.count),
                      c.expected)
                << RoundToTenths(c.index) << " " << RoundToTenths(c.second) << " " << c.count;
        }
    }
}

TEST(TwelveMonthWindow, DayAfterTheSameDateAYearEarlier)
{
    struct Case {
        QDate date, start;
    } cases[] = {
        {{2001, 5, 5}, {2000, 5, 6}},   {{2004, 2, 29}, {2003, 3, 2}}, // no 29 February a year before
        {{2004, 3, 1}, {2003, 3, 2}},                                  // 366 days: 29 February between
        {{2005, 2, 28}, {2004, 2, 29}},                                // 365 days back reaches 29 February
        {{2005, 3, 1}, {2004, 3, 2}},   {{2004, 2, 28}, {2003, 3, 1}},
        {{2001, 1, 1}, {2000, 1, 2}},   {{2100, 3, 1}, {2099, 3, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TwelveMonthWindowStart(Ole(c.date.year(), c.date.month(), c.date.day())),
                  Ole(c.start.year(), c.start.month(), c.start.day()))
            << c.date.toString(Qt::ISODate).toStdString();
}

namespace {

using Best = TournamentHistory::Best;

// The eligible scores of the round at `reference` when it considers the first `considered` rounds: all of them up
// to itself for the current index, the ones before it for the index of one round.
Best Eligible(const std::vector<TournamentRoundView> &rounds, size_t reference, size_t considered)
{
    TournamentHistory history;
    for (size_t i = 0; i < considered; ++i)
        history.Add(rounds[i]);
    return history.Query(rounds[reference].date);
}

// The eligible differentials of the round at `reference` among the rounds before it, lowest first, worked out
// afresh as the rule says: the tournament rounds of the twelve months ending on its date, or, when the last (at
// most) 20 of those rounds reach back more than 364 days, the tournament rounds among those 20.
std::vector<float> EligibleByTheRule(const std::vector<TournamentRoundView> &rounds, size_t reference)
{
    const double date = rounds[reference].date;
    const size_t first = reference > 20 ? reference - 20 : 0;
    const bool twentyRounds = reference > 0 && date - rounds[first].date > 364;
    const double start = TwelveMonthWindowStart(date);
    std::vector<float> eligible;
    for (size_t i = twentyRounds ? first : 0; i < reference; ++i)
        if (rounds[i].tournament > 0 && (twentyRounds || rounds[i].date >= start))
            eligible.push_back(rounds[i].differential);
    std::sort(eligible.begin(), eligible.end());
    return eligible;
}

// A history asked for every round in turn, each round considering the rounds before it (as the rebuild asks),
// answers for every round as the rule says.
void ExpectEveryRoundAsTheRuleSays(const std::vector<TournamentRoundView> &rounds)
{
    TournamentHistory history;
    for (size_t i = 0; i < rounds.size(); ++i) {
        const Best best = history.Query(rounds[i].date);
        const auto eligible = EligibleByTheRule(rounds, i);
        ASSERT_EQ(best.count, int(eligible.size())) << "round " << i << " of " << rounds[i].date;
        if (eligible.size() >= 2) {
            EXPECT_EQ(best.lowest, eligible[0]) << "round " << i;
            EXPECT_EQ(best.secondLowest, eligible[1]) << "round " << i;
        }
        history.Add(rounds[i]);
    }
}

} // namespace

TEST(TournamentEligibility, TwelveMonthsOrTwentyRounds)
{
    using V = TournamentRoundView;
    // Newest round 5 May 2001: 6 May 2000 counts, 5 May 2000 does not.
    std::vector<V> r = {{Ole(2000, 5, 5), 1, 3.0f},
                        {Ole(2000, 5, 6), 1, 4.0f},
                        {Ole(2000, 6, 1), 0, 1.0f},
                        {Ole(2001, 1, 1), 1, 6.0f},
                        {Ole(2001, 5, 5), 1, 7.0f}};
    // The five rounds span more than 364 days, so the twenty-round rule takes every tournament round.
    Best b = Eligible(r, 4, 5);
    EXPECT_EQ(b.count, 4);
    EXPECT_EQ(b.lowest, 3.0f);
    EXPECT_EQ(b.secondLowest, 4.0f);
    // 25 rounds: the last 20 span less than a year, so only the twelve months count.
    std::vector<V> s;
    s.push_back({Ole(2000, 5, 5), 1, 3.0f});
    s.push_back({Ole(2000, 5, 6), 1, 4.0f});
    for (int i = 0; i < 23; ++i)
        s.push_back({Ole(2001, 1, 1) + i, 0, 9.0f});
    s.back() = {Ole(2001, 5, 5), 1, 7.0f};
    b = Eligible(s, 24, 25);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.lowest, 4.0f);
    EXPECT_EQ(b.secondLowest, 7.0f);
    // The same as seen by round 25 itself (it considers rounds 1 to 24 only).
    EXPECT_EQ(Eligible(s, 24, 24).count, 1);
    // 15 rounds over two years with 3 tournament rounds, two of them old: all three count.
    std::vector<V> t;
    for (int i = 0; i < 15; ++i)
        t.push_back({Ole(2000, 1, 1) + i * 50, i == 0 || i == 2 || i == 14 ? 1.0f : 0.0f, float(i)});
    EXPECT_EQ(Eligible(t, 14, 15).count, 3);
    // 40 rounds within eight months: the rule never applies; every tournament round counts.
    std::vector<V> u;
    for (int i = 0; i < 40; ++i)
        u.push_back({Ole(2003, 1, 1) + i * 6, 1, float(i)});
    EXPECT_EQ(Eligible(u, 39, 40).count, 40);
    // A round of 29 February 2004 looks back to 2 March 2003: of the tournament rounds of 1 and 2 March 2003 and
    // 1 February 2004 the last two count. (Twenty later rounds keep the twenty-round rule out of it.)
    std::vector<V> w = {{Ole(2003, 3, 1), 1, 1}, {Ole(2003, 3, 2), 1, 2}};
    for (int i = 0; i < 20; ++i)
        w.push_back({Ole(2004, 2, 1) + i, i == 0 ? 1.0f : 0.0f, 9});
    w.push_back({Ole(2004, 2, 29), 0, 3});
    b = Eligible(w, 22, 22);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.lowest, 2.0f);
    EXPECT_EQ(b.secondLowest, 9.0f);
}

// Random histories, some of them with several rounds a day, so that many leave the twelve months at once.
TEST(TournamentEligibility, SlidingHistoryAsTheRuleSays)
{
    std::mt19937 rng(7);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<TournamentRoundView> rounds;
        double date = Ole(1999, 1, 1) + double(rng() % 400);
        const int n = 1 + int(rng() % (trial % 2 == 0 ? 120 : 400));
        const int gap = 1 + int(rng() % 40);
        const unsigned sameDay = trial % 2 == 0 ? 0 : 1 + rng() % 4; // in sameDay of every sameDay + 1 rounds
        for (int i = 0; i < n; ++i) {
            if (rng() % (sameDay + 1) == 0)
                date += double(rng() % unsigned(gap)); // same-day rounds too
            rounds.push_back({date, rng() % 3 == 0 ? 1.0f : 0.0f, float(int(rng() % 400) - 50) / 10.0f});
        }
        ExpectEveryRoundAsTheRuleSays(rounds);
    }
}

// A tournament round on every day, through the turns of the years around 29 February (1900 is no leap
// year, 2000 and 2004 are): on each day the sliding window starts where the twelve-month rule says.
TEST(TournamentEligibility, SlidingWindowStartsRightOnEveryDay)
{
    for (const auto &[from, to] :
         {std::pair{Ole(1899, 11, 1), Ole(1901, 4, 1)}, std::pair{Ole(1999, 1, 1), Ole(2005, 4, 1)}}) {
        std::vector<TournamentRoundView> rounds;
        for (double day = from; day <= to; ++day)
            rounds.push_back({day + 0.5, 1.0f, float(int(day) % 97) / 10.0f});
        ExpectEveryRoundAsTheRuleSays(rounds);
    }
}

// Times of day across 29 February: a round at 18:00 on 29 February 2004 starts its twelve months on 2 March 2003
// at 18:00, one at 06:00 on 1 March 2004 on 2 March 2003 at 06:00, earlier. The round of 2 March 2003 at noon
// counts again for the later round, as the rule says, although the round before dropped it.
TEST(TournamentEligibility, TwelveMonthsStartingEarlierThanTheDayBeforeCountTheirRounds)
{
    std::vector<TournamentRoundView> rounds;
    for (double day = Ole(2003, 2, 20); day <= Ole(2004, 3, 10); ++day) {
        const double time = day == Ole(2004, 2, 29) ? 0.75 : day == Ole(2004, 3, 1) ? 0.25 : 0.5;
        rounds.push_back({day + time, 1.0f, float(int(day) % 89) / 10.0f});
    }
    ExpectEveryRoundAsTheRuleSays(rounds);
}

// Dates out of order (a damaged file) or not a number: the history walks its rounds for every
// question and still answers as the rule says.
TEST(TournamentEligibility, HistoryOutOfOrderAsTheRuleSays)
{
    std::mt19937 rng(11);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<TournamentRoundView> rounds;
        double date = Ole(1999, 1, 1);
        const int n = 2 + int(rng() % 80);
        for (int i = 0; i < n; ++i) {
            date += double(rng() % 30);
            rounds.push_back({date, rng() % 3 == 0 ? 1.0f : 0.0f, float(int(rng() % 400) - 50) / 10.0f});
        }
        // Move one round far back or forward, or spoil its date.
        auto &moved = rounds[rng() % unsigned(n)];
        const int how = int(rng() % 3);
        moved.date = how == 0 ? moved.date - 400 : how == 1 ? moved.date + 400 : std::nan("");
        ExpectEveryRoundAsTheRuleSays(rounds);
    }
}
