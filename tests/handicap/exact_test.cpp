// Stored Singles are read as the decimals they were made from.
#include "handicap/exact.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

using namespace handicap;

namespace {
// A figure shown by its tenths and the rest, for a failure message.
std::string Text(const std::optional<Fixed> &f)
{
    return f ? std::to_string(double(f->units) / double(Fixed::kOne)) : std::string("nothing");
}
} // namespace

TEST(Exact, SinglesReadAsTheirShortestDecimal)
{
    struct Case {
        float v;
        Fixed expected;
    } cases[] = {
        {71.7f, Fixed::Decimal(717, 1)},
        {-1.3f, Fixed::Decimal(-13, 1)},
        {113.0f, Fixed::Whole(113)},
        {5000.0f, Fixed::Whole(5000)},
        {0.1f, Fixed::Decimal(1, 1)},
        {12.25f, Fixed::Decimal(1225, 2)},
        {0.0f, Fixed{}},
        {-0.0f, Fixed{}},
        {123456.7f, Fixed::Decimal(1234567, 1)},
        {1.2499999f, Fixed::Decimal(12499999, 7)}, // not 1.25
        {0.4999999f, Fixed::Decimal(4999999, 7)},
        {0.333333343f, Fixed::Decimal(33333334, 8)}, // shortest text 0.33333334
        {1.0e-7f, Fixed::Decimal(1, 7)},
        {1.234567e-9f, Fixed::Decimal(1234567, 15)},
        {1.0e5f, Fixed::Whole(100'000)}, // shortest texts with an exponent: "1e+05"
        {-2.0e5f, Fixed::Whole(-200'000)},
        {1.2e7f, Fixed::Whole(12'000'000)},
        {1.0e11f, Fixed::Whole(100'000'000'000)},
    };
    for (const auto &c : cases) {
        const auto got = FromSingle(c.v);
        EXPECT_EQ(got, c.expected) << c.v << " read as " << Text(got);
    }
    struct DoubleCase {
        double v;
        Fixed expected;
    } doubles[] = {
        {36.4, Fixed::Decimal(364, 1)},
        {-2.05, Fixed::Decimal(-205, 2)},
        {1.2499999, Fixed::Decimal(12499999, 7)},
        {1.0e11, Fixed::Whole(100'000'000'000)},
        {-3.5e11, Fixed::Whole(-350'000'000'000)},
        {0.1234567890123456789, Fixed::Decimal(123456789012346, 15)}, // places beyond a figure's are rounded
        {1.0e-20, Fixed{}},
    };
    for (const auto &c : doubles) {
        const auto got = FromDouble(c.v);
        EXPECT_EQ(got, c.expected) << c.v << " read as " << Text(got);
    }
}

// What no handicap figure can be is no figure: the step that meets it is skipped, as for any damaged one.
TEST(Exact, UnreadableFiguresGiveNothing)
{
    for (const float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 3.0e12f, -1.0e12f, 1.5e-20f, 1.0e-16f,
                          std::numeric_limits<float>::denorm_min()})
        EXPECT_FALSE(FromSingle(v)) << v;
    EXPECT_TRUE(FromSingle(9.999999e11f));
    EXPECT_FALSE(FromDouble(-1e300));
    EXPECT_FALSE(FromDouble(1e12));
    EXPECT_FALSE(FromDouble(std::numeric_limits<double>::quiet_NaN()));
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
    EXPECT_EQ(RoundToTenths(Fixed::Decimal(12499999, 7)), 12);
    EXPECT_EQ(RoundToTenths(Fixed::Decimal(-125, 2)), -13);
    EXPECT_EQ(TenthsToSingle(72), 7.2f);
    EXPECT_EQ(ToSingle(Fixed::Tenths(-13)), -1.3f);
    EXPECT_EQ(ToSingle(Fixed::Decimal(12345, 3)), 12.345f);
    EXPECT_EQ(ToSingle(Fixed::Decimal(12499999, 7)), 1.2499999f);
}

// A figure in tenths stored as a Single is read back as itself, which is its shortest text (FromSingle takes that
// for granted below 10^5), and TenthsToSingle stores it as the Single nearest to it.
TEST(Exact, TenthsComeBackFromTheirSingle)
{
    for (int64_t t = -1'000'000; t <= 1'000'000; ++t) {
        const float single = TenthsToSingle(t);
        ASSERT_EQ(FromSingle(single), Fixed::Tenths(t)) << t;
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, single);
        double read = 0;
        std::from_chars(text, written.ptr, read);
        ASSERT_EQ(read, double(t) / 10.0) << t; // the shortest text is the decimal of those tenths
        if (t % 97 == 0) {
            ASSERT_EQ(single, ToSingle(Fixed::Tenths(t))) << t;
        }
    }
}
