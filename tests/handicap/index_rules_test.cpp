// Rules of the Tracking Handicap Index.
#include "handicap/index_rules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace handicap;

namespace {
// Builds differentials from whole tenths, so 129 stands for 12.9 and -14 for -1.4, with no binary
// rounding on the way.
std::vector<Fixed> Tenths(std::initializer_list<int> t)
{
    std::vector<Fixed> v;
    for (int x : t)
        v.push_back(Fixed::Tenths(x));
    return v;
}
} // namespace

TEST(BestDifferentialCount, WholeTable)
{
    // The position is the number of differentials: none for 0, one for 1 to 6, two for 7 and 8,
    // and so on up to ten at 20, where it stays.
    const int expected[] = {0, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 10, 10};
    for (int e = 0; e < int(std::size(expected)); ++e)
        EXPECT_EQ(BestDifferentialCount(e), expected[e]) << e;
}

TEST(IndexFromBest, NinetySixPercentCutToTenths)
{
    // The mean of the given differentials times 0.96, with whatever is left below a tenth dropped.
    struct Case {
        std::vector<Fixed> best;
        int64_t expected;
    } cases[] = {
        {Tenths({100}), 96},                                               // 10.0 -> 9.6
        {Tenths({75}), 72},                                                // 7.2 exactly: no tenth lost
        {Tenths({150}), 144},                                              // 14.4 exactly
        {Tenths({140}), 134},                                              // 13.44 -> 13.4
        {Tenths({190, 195}), 184},                                         // 18.48 -> 18.4
        {Tenths({-14}), -13},                                              // -1.344 -> -1.3: toward zero
        {Tenths({100, 110, 120, 130, 140, 150, 160, 170, 180, 190}), 139}, // 14.5 x .96 = 13.92
        {Tenths({129}), 123},                                              // 12.384 -> 12.3: never rounded up
    };
    for (const auto &c : cases)
        EXPECT_EQ(IndexTenthsFromBest(c.best), c.expected);
    // Tests the mean times 0.96 against 400, which a caller does before it stores an index: 416.6
    // gives 399.936 and 416.7 gives 400.032.
    EXPECT_TRUE(IndexFactorBelow400(Tenths({4166})));  // 399.9
    EXPECT_FALSE(IndexFactorBelow400(Tenths({4167}))); // 400.03
}

// Code 2 is held to 36.4 and code 3 to 40.4; with other codes the index passes unchanged. The cap
// works only downwards, so -2.0 stays.
TEST(IndexCaps, BySexCode)
{
    struct Case {
        int64_t tenths;
        int sex;
        int64_t expected;
    } cases[] = {
        {380, 2, 364}, {364, 2, 364}, {363, 2, 363}, {410, 3, 404}, {404, 3, 404},
        {380, 3, 380}, {500, 0, 500}, {500, 7, 500}, {-20, 2, -20},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CapIndexTenths(c.tenths, c.sex), c.expected);
}

TEST(IndexWindow, NewestTwentyRoundsWithADifferential)
{
    const float X = kNoDifferentialMarker;
    // 25 rounds, the three newest without a differential: the window starts at round 3.
    std::vector<float> d(25, 10.0f);
    // Positions count from 0 but the result is a round number from 1: these are rounds 23 to 25,
    // and the 20 usable ones before them are rounds 3 to 22.
    d[22] = d[23] = d[24] = X;
    EXPECT_EQ(IndexWindowStart(d), 3);
    // 30 rounds of which only 12 have a differential: from round 1.
    std::vector<float> e(30, X);
    // The usable rounds are 1, 3, 5 and so on to 23. They never reach 20, so the window runs back
    // to the first round.
    for (int i = 0; i < 12; ++i)
        e[size_t(i * 2)] = 12.0f;
    EXPECT_EQ(IndexWindowStart(e), 1);
    // Fewer than 20 rounds: from round 1; exactly 20: from round 1; 21: from round 2.
    EXPECT_EQ(IndexWindowStart(std::vector<float>(7, 1.0f)), 1);
    EXPECT_EQ(IndexWindowStart(std::vector<float>(20, 1.0f)), 1);
    EXPECT_EQ(IndexWindowStart(std::vector<float>(21, 1.0f)), 2);
    // A marker older than the newest 20 usable rounds does not widen the window.
    std::vector<float> f(30, 1.0f);
    f[2] = X;
    EXPECT_EQ(IndexWindowStart(f), 11);
    // Round 26 lies inside the window, which must reach back one round more: rounds 10 to 30 are
    // 21, of which 20 are usable.
    f[25] = X;
    EXPECT_EQ(IndexWindowStart(f), 10);
}

TEST(IndexLabel, SignTextAndNineHoleLetter)
{
    // A negative index is shown with a plus and without its minus; others get a space in place of
    // the sign.
    EXPECT_EQ(IndexLabelText(123), QStringLiteral(" 12.3"));
    EXPECT_EQ(IndexLabelText(0), QStringLiteral(" 0.0"));
    EXPECT_EQ(IndexLabelText(-13), QStringLiteral("+ 1.3"));
    // N goes up to 18.2 for code 2 and 20.2 for code 3, and J above that. The size counts without
    // its sign, so -19.0 gives J. Other codes get no letter.
    struct Case {
        int64_t tenths;
        int sex;
        const char *letter;
    } cases[] = {
        {123, 2, "N"}, {182, 2, "N"},  {183, 2, "J"}, {380, 2, "J"}, {202, 3, "N"},
        {203, 3, "J"}, {-190, 2, "J"}, {-13, 3, "N"}, {250, 0, ""},  {250, 5, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NineHoleIndexLetter(c.tenths, c.sex), QString::fromLatin1(c.letter)) << c.tenths;
}
