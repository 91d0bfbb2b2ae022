// Rules of one round: course handicap, gate, ESC, adjusted score, differential, net.
#include "handicap/round_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace handicap;

namespace {
// Checks the arithmetic of one round in the order its figures build on each other: index and slope
// give a course handicap, the handicap picks a limit per hole, and the strokes over that limit
// come off the gross before the differential is taken. Each step is tested alone, with tables set
// on ties and bracket edges, and the last test then runs whole cards through ComputeRoundFigures.
// A result that cannot be given is an empty optional. Tenths travel as integers, so 119 stands for
// 11.9.
Fixed T(int64_t tenths)
{
    return Fixed::Tenths(tenths);
}
} // namespace

TEST(CourseHandicap, RoundsHalvesAwayFromZero)
{
    struct Case {
        float index;
        float slope;
        int expected;
    } cases[] = {
        {12.5f, 113, 13}, {-12.5f, 113, -13},   {13.5f, 113, 14},      {10.0f, 130, 12}, {0.0f, 155, 0},
        {0.0f, 55, 0},    {11.3f, 65, 7},       {-11.3f, 65, -7},      {33.9f, 55, 17},  {0.5f, 113, 1},
        {-0.5f, 113, -1}, {36.4f, 113, 36},     {3000.0f, 113, 3000},  {15.3f, 128, 17}, {12.4f, 113, 12},
        {5.0f, 0, 0},     {0.4999999f, 113, 0}, {-0.4999999f, 113, 0}, // just below a half, as stored
    };
    for (const auto &c : cases)
        EXPECT_EQ(CourseHandicap(c.index, c.slope), std::optional<int16_t>(int16_t(c.expected)))
            << c.index << " at " << c.slope;
}

TEST(CourseHandicap, OutOfRangeOrUnreadableGivesNothing)
{
    // 30000 x 155 / 113 is about 41150, above the 32767 that a 16-bit result can hold.
    EXPECT_FALSE(CourseHandicap(30000.0f, 155.0f));
    EXPECT_FALSE(CourseHandicap(std::numeric_limits<float>::quiet_NaN(), 113.0f));
    EXPECT_FALSE(CourseHandicap(12.0f, std::numeric_limits<float>::infinity()));
}

// Each type is tried one hole short and at its full count, which pins the limits at 18 and 9.
TEST(HolesGate, NeedsEveryHoleOfTheGolfersType)
{
    EXPECT_FALSE(HolesGatePassed(HolesType::Eighteen, 17));
    EXPECT_TRUE(HolesGatePassed(HolesType::Eighteen, 18));
    EXPECT_FALSE(HolesGatePassed(HolesType::Nine, 8));
    EXPECT_TRUE(HolesGatePassed(HolesType::Nine, 9));
}

// Rows sit on both sides of each bracket edge, so a limit moved by one changes a result. The
// nine-hole edges are half the eighteen-hole ones: 10, 20, 30 and 40 become 5, 10, 15 and 20.
// Minus handicaps fall into the lowest bracket.
TEST(EscMaximum, BracketsOfBothTypes)
{
    // The flag says how the number is read: {true, 2} is par plus 2, {false, 7} is a flat 7
    // strokes.
    const EscLimit par2{true, 2};
    struct Case {
        HolesType type;
        int c;
        EscLimit expected;
    } cases[] = {
        {HolesType::Eighteen, -3, par2},
        {HolesType::Eighteen, 9, par2},
        {HolesType::Eighteen, 10, {false, 7}},
        {HolesType::Eighteen, 19, {false, 7}},
        {HolesType::Eighteen, 20, {false, 8}},
        {HolesType::Eighteen, 29, {false, 8}},
        {HolesType::Eighteen, 30, {false, 9}},
        {HolesType::Eighteen, 39, {false, 9}},
        {HolesType::Eighteen, 40, {false, 10}},
        {HolesType::Eighteen, 3000, {false, 10}},
        {HolesType::Nine, -5, par2},
        {HolesType::Nine, 4, par2},
        {HolesType::Nine, 5, {false, 7}},
        {HolesType::Nine, 9, {false, 7}},
        {HolesType::Nine, 10, {false, 8}},
        {HolesType::Nine, 14, {false, 8}},
        {HolesType::Nine, 15, {false, 9}},
        {HolesType::Nine, 19, {false, 9}},
        {HolesType::Nine, 20, {false, 10}},
        {HolesType::Nine, 27, {false, 10}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EscMaximum(c.type, c.c), c.expected) << c.c;
}

TEST(EscExcess, CountsStrokesOrScoreToParByRule)
{
    // C = 12 (M = 7): holes of 8 and 9, the rest 7 or fewer -> X = 3.
    std::vector<int16_t> strokes = {5, 8, 4, 9, 7, 6, 0, 0, 3};
    // Score to par of the same holes, chosen so that reading the wrong array shows: counted above
    // 2 these give 2 + 3 + 1 = 6, not 3.
    std::vector<int16_t> srp = {1, 4, 1, 5, 3, 2, 0, 0, -1};
    const auto m7 = EscMaximum(HolesType::Eighteen, 12);
    EXPECT_EQ(EscExcess(m7, strokes, srp), 3);
    EXPECT_EQ(AdjustedGross(42, 3), 39);
    // Par + 2 rule: a par 3 of 7 (r = 4) and a par 5 of 7 (r = 2) -> X = 2.
    std::vector<int16_t> s2 = {7, 7, 0};
    std::vector<int16_t> r2 = {4, 2, 0};
    EXPECT_EQ(EscExcess(EscMaximum(HolesType::Eighteen, 5), s2, r2), 2);
    // Holes not played add nothing under either rule.
    std::vector<int16_t> none(18, 0);
    EXPECT_EQ(EscExcess(m7, none, none), 0);
    EXPECT_EQ(EscExcess(EscMaximum(HolesType::Nine, 0), none, none), 0);
}

// The value is (A - R) x 113 / slope. The ties 5.65 and 16.95 go opposite ways, to 56 and 170,
// because the even tenth wins; rounding halves away from zero, as the course handicap does, would
// give 57 for the first.
TEST(Differential, TenthsWithTiesToEven)
{
    struct Case {
        int a;
        int64_t ratingTenths;
        int slope;
        int expected;
    } cases[] = {
        {85, 713, 130, 119}, // 11.908 -> 11.9
        {78, 715, 130, 56},  // exactly 5.65 -> 5.6
        {91, 715, 130, 170}, // exactly 16.95 -> 17.0
        {77, 717, 106, 56},  // exactly 5.65 -> 5.6 (card and stored round agree)
        {72, 720, 113, 0},   // A = R
        {71, 716, 113, -6},  // below the rating: negative
        {91, 713, 128, 174}, {49, 356, 120, 126}, {47, 356, 113, 114},
    };
    for (const auto &c : cases) {
        // Three ways in must agree on every row. 71.3 has no exact binary form, yet 85 at slope
        // 130 has to give 119 from the Single as well as from the exact Fixed.
        EXPECT_EQ(DifferentialTenths(c.a, Fixed::Tenths(c.ratingTenths), Fixed::Whole(c.slope)),
                  std::optional<int16_t>(int16_t(c.expected)))
            << c.a << "/" << c.ratingTenths << "/" << c.slope;
        // The same figures read from stored Singles.
        EXPECT_EQ(DifferentialTenths(c.a, TenthsToSingle(c.ratingTenths), float(c.slope)),
                  std::optional<int16_t>(int16_t(c.expected)));
        // The 18-hole card form with 18 holes gives the same.
        EXPECT_EQ(ProratedDifferentialTenths(c.a, Fixed::Tenths(c.ratingTenths), Fixed::Whole(c.slope), 18),
                  std::optional<int16_t>(int16_t(c.expected)));
    }
}

TEST(Differential, FailsOnZeroSlopeAndOverflow)
{
    // Fixed{} is a slope of zero. Slope is a divisor, and so is the hole count in the prorated
    // form, so a zero in either place leaves no result.
    EXPECT_FALSE(DifferentialTenths(80, T(720), Fixed{}));
    EXPECT_FALSE(ProratedDifferentialTenths(80, T(720), Fixed{}, 18));
    EXPECT_FALSE(ProratedDifferentialTenths(80, T(720), Fixed::Whole(113), 0));
    // 3000 strokes over a SLOPE of 55: 6000-odd, times 10 leaves 16 bits.
    EXPECT_FALSE(DifferentialTenths(3000, T(720), Fixed::Whole(55)));
    // At 113 the 2928 strokes over the rating make 29280 tenths, which still fits 16 bits.
    EXPECT_TRUE(DifferentialTenths(3000, T(720), Fixed::Whole(113)));
}

// Proration divides by the holes as well as the slope. With 18 holes the factor cancels and the
// plain differential is left; with 17 the same 80 gives 12.7 where the plain form would give 8.0.
TEST(Differential, ProratedFormWithFewerHoles)
{
    // 17 holes: (18 x 80 - 72 x 17) x 1130 / (113 x 17) = 216 x 10 / 17 = 127.06 tenths.
    EXPECT_EQ(ProratedDifferentialTenths(80, Fixed::Whole(72), Fixed::Whole(113), 17), 127);
}

TEST(FormatTenths, OneDecimalAndSign)
{
    EXPECT_EQ(FormatTenths(119), QStringLiteral("11.9"));
    EXPECT_EQ(FormatTenths(4), QStringLiteral("0.4"));
    // -5 / 10 is 0 in integers and carries no sign, so the minus has to be written separately for
    // values between -9 and -1.
    EXPECT_EQ(FormatTenths(-5), QStringLiteral("-0.5"));
    EXPECT_EQ(FormatTenths(0), QStringLiteral("0.0"));
    EXPECT_EQ(FormatTenths(-123), QStringLiteral("-12.3"));
}

TEST(NetScore, SignFollowsTheCourseHandicap)
{
    EXPECT_EQ(NetScore(94, 17), 77);
    // The handicap is subtracted with its sign, 70 - (-3) = 73, so a minus handicap puts the net
    // above the gross.
    EXPECT_EQ(NetScore(70, -3), 73);
    EXPECT_EQ(NetScore(72, 0), 72);
}

// Whole rounds worked out by hand.
TEST(RoundFigures, WorkedCards)
{
    // 18-hole card: pars 4 4 3 5 4 4 3 4 5 | 4 3 5 4 4 4 3 5 4, strokes below, G = 94.
    const std::array<int16_t, 18> strokes = {5, 6, 4, 8, 5, 4, 3, 5, 6, 5, 4, 9, 4, 5, 6, 4, 6, 5};
    const std::array<int16_t, 18> par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4};
    std::array<int16_t, 18> srp{};
    // The limit for low handicaps works on score to par, so it is needed beside the strokes. Hole
    // 4 gives 8 - 5 = 3 and hole 12 gives 9 - 5 = 4; no other hole is above 2.
    for (size_t i = 0; i < 18; ++i)
        srp[i] = int16_t(strokes[i] - par[i]);
    struct Case {
        float index;
        int slope;
        int64_t rating;
        int c, excess, agsExpected, dif, net;
    } cases[] = {
        {15.3f, 128, 713, 17, 3, 91, 174, 77}, // M = 7: the 8 and the 9 give 1 + 2
        {5.0f, 113, 713, 5, 3, 91, 197, 89},   // par + 2: r of 3 and 4 give 1 + 2
        {36.4f, 113, 713, 36, 0, 94, 227, 58}, // M = 9: nothing over
    };
    for (const auto &c : cases) {
        auto ch = CourseHandicap(c.index, float(c.slope));
        // Ends the test when there is no handicap, because *ch is read below.
        ASSERT_EQ(ch, c.c);
        RoundFiguresInput in;
        in.courseHandicap = *ch;
        in.strokes = strokes;
        in.scoreToPar = srp;
        in.gross = 94;
        in.rating = T(c.rating);
        in.slope = Fixed::Whole(c.slope);
        // The type stays at its default. The excess of 3 at handicap 17 holds only under the
        // eighteen-hole brackets; the nine-hole ones would allow 9 and give 0.
        in.prorateHoles = 18;
        auto f = ComputeRoundFigures(in);
        EXPECT_EQ(f.excess, c.excess);
        EXPECT_EQ(f.adjustedGross, c.agsExpected);
        // Taken from the adjusted score, not the gross: (91 - 71.3) x 113 / 128 = 17.39 on the
        // first row.
        EXPECT_EQ(f.differentialTenths, c.dif);
        // The net starts from the full gross, 94 - 17 = 77; the excess plays no part in it.
        EXPECT_EQ(NetScore(94, *ch), c.net);
    }

    // 9-hole card: pars 4 4 3 5 4 4 3 4 5, strokes 6 7 3 9 5 4 6 5 6 (G = 51), rating 35.6.
    const std::array<int16_t, 9> s9 = {6, 7, 3, 9, 5, 4, 6, 5, 6};
    const std::array<int16_t, 9> p9 = {4, 4, 3, 5, 4, 4, 3, 4, 5};
    std::array<int16_t, 9> r9{};
    for (size_t i = 0; i < 9; ++i)
        r9[i] = int16_t(s9[i] - p9[i]);
    struct Case9 {
        float index;
        int slope, c, excess, dif;
    } nine[] = {
        {8.0f, 120, 8, 2, 126},       // M = 7
        {3.0f, 113, 3, 4, 114},       // par + 2
        {3000.0f, 113, 3000, 0, 154}, // no index yet: M = 10
    };
    for (const auto &c : nine) {
        auto ch = CourseHandicap(c.index, float(c.slope));
        ASSERT_EQ(ch, c.c);
        RoundFiguresInput in;
        // The type decides the first row: 8 x 120 / 113 = 8.496 rounds to 8, a flat 7 for nine
        // holes and an excess of 2. The eighteen-hole brackets would choose par plus 2 and give 4.
        in.type = HolesType::Nine;
        in.courseHandicap = *ch;
        in.strokes = s9;
        in.scoreToPar = r9;
        in.gross = 51;
        in.rating = T(356);
        in.slope = Fixed::Whole(c.slope);
        auto f = ComputeRoundFigures(in);
        EXPECT_EQ(f.excess, c.excess);
        // The adjusted score shows through here: 51 - 2 = 49, and (49 - 35.6) x 113 / 120 = 12.62,
        // so 126.
        EXPECT_EQ(f.differentialTenths, c.dif);
    }
}
