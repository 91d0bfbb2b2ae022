// Stored Singles are read as the decimals they were made from.
#include "handicap/exact.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

using namespace handicap;

TEST(Exact, SinglesReadAsTheirShortestDecimal)
{
    struct Case {
        float v;
        int64_t micros;
    } cases[] = {
        {71.7f, 71'700'000}, {-1.3f, -1'300'000}, {113.0f, 113'000'000},        {5000.0f, 5'000'000'000},
        {0.1f, 100'000},     {35.6f, 35'600'000}, {12.25f, 12'250'000},         {0.0f, 0},
        {-0.0f, 0},          {1.0e-7f, 0},        {123456.7f, 123'456'700'000},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(FromSingle(c.v)) << c.v;
        EXPECT_EQ(FromSingle(c.v)->micros, c.micros) << c.v;
    }
    EXPECT_EQ(FromSingle(0.333333343f)->micros, 333'333); // shortest text 0.33333334
    EXPECT_EQ(FromDouble(36.4)->micros, 36'400'000);
    EXPECT_EQ(FromDouble(-2.05)->micros, -2'050'000);
}

TEST(Exact, UnreadableFiguresGiveNothing)
{
    EXPECT_FALSE(FromSingle(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(FromSingle(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(FromSingle(3.0e12f));
    EXPECT_FALSE(FromDouble(-1e300));
}

TEST(Exact, RoundingRules)
{
    struct Case {
        int64_t num, den, truncated, halfEven, halfAway;
    } cases[] = {
        {5, 2, 2, 2, 3},       {7, 2, 3, 4, 4},           {-5, 2, -2, -2, -3},     {-7, 2, -3, -4, -4},
        {1344, 1000, 1, 1, 1}, {-1344, 1000, -1, -1, -1}, {1239, 100, 12, 12, 12}, {5, -2, -2, -2, -3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DivTruncate(c.num, c.den), c.truncated) << c.num << "/" << c.den;
        EXPECT_EQ(DivHalfEven(c.num, c.den), c.halfEven) << c.num << "/" << c.den;
        EXPECT_EQ(DivHalfAwayFromZero(c.num, c.den), c.halfAway) << c.num << "/" << c.den;
    }
    EXPECT_EQ(Fit16(32767), 32767);
    EXPECT_FALSE(Fit16(32768));
    EXPECT_EQ(Fit16(-32768), -32768);
    EXPECT_FALSE(Fit16(-32769));
    EXPECT_EQ(TenthsToSingle(72), 7.2f);
    EXPECT_EQ(ToSingle(Fixed::Tenths(-13)), -1.3f);
    EXPECT_EQ(ToSingle(Fixed{12'345'000}), 12.345f);
}

// Below 2^23, TenthsToSingle multiplies by 0.1 instead of dividing by 10: the same Single every time.
TEST(Exact, TenthsToSingleIsTheSingleNearestTheDecimal)
{
    const int64_t limit = int64_t(10) << 23;
    for (int64_t t = -limit - 2; t <= limit + 2; ++t)
        ASSERT_EQ(TenthsToSingle(t), float(double(t) / 10.0)) << t;
}

TEST(Exact, ShortestTextsWithAPositiveExponentAreRead)
{
    // A figure of a damaged record can be large enough that its shortest text takes an exponent
    // ("1e+05"); it is still a number, read like any other.
    struct Case {
        float v;
        int64_t micros;
    } cases[] = {
        {1.0e5f, 100'000'000'000},
        {-2.0e5f, -200'000'000'000},
        {1.2e7f, 12'000'000'000'000},
        {1.0e11f, 100'000'000'000'000'000},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(FromSingle(c.v)) << c.v;
        EXPECT_EQ(FromSingle(c.v)->micros, c.micros) << c.v;
    }
    ASSERT_TRUE(FromDouble(1.0e11));
    EXPECT_EQ(FromDouble(1.0e11)->micros, 100'000'000'000'000'000);
    ASSERT_TRUE(FromDouble(-3.5e11));
    EXPECT_EQ(FromDouble(-3.5e11)->micros, -350'000'000'000'000'000);
}

// Tenths stored as a Single and read back: every size below 10^6 tenths comes back as itself, larger
// ones as their Single reads, both as the round trip gives them.
TEST(Exact, TenthsAsStoredIsTheRoundTripThroughASingle)
{
    for (int64_t t = -1'000'000; t <= 1'000'000; ++t)
        ASSERT_EQ(TenthsAsStored(t), FromSingle(TenthsToSingle(t))) << t;
    for (int64_t t : {int64_t(123'456'789), int64_t(-98'765'432'101), int64_t(9'999'999'999'999)})
        EXPECT_EQ(TenthsAsStored(t), FromSingle(TenthsToSingle(t))) << t;
}

// The quick way of reading a Single (a whole number of tenths below 10^5) gives what its shortest text gives, for
// every Single nearest a number of tenths and for Singles of any bits; ReadSingle gives the same as FromSingle.
TEST(Exact, SinglesReadQuicklyAsTheirTextReads)
{
    const auto check = [](float v) {
        const auto quick = FromSingle(v);
        ASSERT_EQ(quick, exact_detail::FromSingleByText(v)) << v;
        Fixed read{-1};
        ASSERT_EQ(ReadSingle(v, read), quick.has_value()) << v;
        if (quick) {
            ASSERT_EQ(read, *quick) << v;
        }
    };
    for (int64_t t = -1'000'010; t <= 1'000'010; ++t)
        check(TenthsToSingle(t));
    std::mt19937 rng(7);
    for (int k = 0; k < 1'000'000; ++k) {
        // Bits below 10^5 in size mostly, with the exponent drawn so that every size of figure comes up.
        const uint32_t bits = (rng() & 0x807f'ffffu) | ((100 + rng() % 45) << 23);
        check(std::bit_cast<float>(bits));
    }
}
