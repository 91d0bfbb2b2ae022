/*
 * Checks the conversions from numbers to whole numbers and between numbers and text. The rounding
 * functions come in a form that returns an empty result on overflow and one that throws, and both
 * are given the same inputs. Str and CStr write a number, and Val reads back whatever number a
 * text starts with, while IsNumeric accepts a text only if the whole of it is a number. Round
 * trips from Str to Val link the two directions. The trimming and upper-case tests cover plain
 * text.
 */
#include "model/legacy_number.h"
#include "model/legacy_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(LegacyNumber, CIntRoundsHalvesToEvenWithinSixteenBits)
{
    struct Case {
        double in;
        int out;
    } cases[] = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},   {3.5, 4},         {-0.5, 0},          {-1.5, -2},  {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {32767.4, 32767}, {-32768.5, -32768}, {71.7f, 72}, {-71.5f, -72},
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding: -32768.5 becomes -32768 and still fits.
    for (const auto &c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
}

TEST(LegacyNumber, CIntOverflowIsAFailureTheCallerSees)
{
    // 32767.5 is the smallest positive value here to fail, because the half rounds up to the even
    // 32768. NaN and infinity have no whole number and count as overflow.
    for (double in : {32767.5, 32768.0, -32768.6, -40000.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(TryCInt(in).has_value()) << in;
        EXPECT_THROW(CInt(in), OverflowError) << in;
    }
    EXPECT_EQ(TryCLng(40000.5), 40000);
    EXPECT_EQ(TryCLng(40001.5), 40002);
    // Half above the largest 32-bit value, this rounds to 2147483648, one too many. A double holds
    // both numbers exactly.
    EXPECT_FALSE(TryCLng(2147483647.5).has_value());
    EXPECT_THROW(CLng(-3e9), OverflowError);
}

TEST(LegacyNumber, IntFloorsAndFixTruncates)
{
    // The two differ for negative fractions alone: -2.7 gives -3 from Int and -2 from Fix.
    struct Case {
        double in, intOut, fixOut;
    } cases[] = {{2.7, 2, 2}, {-2.7, -3, -2}, {-2.0, -2, -2}, {0.3, 0, 0}, {-0.3, -1, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(Int(c.in), c.intOut) << c.in;
        EXPECT_EQ(Fix(c.in), c.fixOut) << c.in;
    }
    EXPECT_EQ(Int(-1.5f), -2.0f);
    EXPECT_EQ(Fix(-1.5f), -1.0f);
}

TEST(LegacyText, StrWritesShortestTextWithSignBlank)
{
    // A number that is not negative gets a blank where the minus would stand, and the zero before
    // the point is dropped. A float is written with at most 7 digits and a double with at most 15,
    // which hides the noise of 0.1 + 0.2. A whole part too long for those digits switches to an
    // exponent: 12345678.0f becomes 1.234568E+07. On the small side the change comes between
    // 0.0001 and 0.00001.
    struct Case {
        QString out;
        QString expected;
    } cases[] = {
        {Str(71), QStringLiteral(" 71")},
        {Str(-3), QStringLiteral("-3")},
        {Str(0), QStringLiteral(" 0")},
        {Str(int16_t(-32768)), QStringLiteral("-32768")},
        {Str(int32_t(5000)), QStringLiteral(" 5000")},
        {Str(71.7f), QStringLiteral(" 71.7")},
        {Str(12.3f), QStringLiteral(" 12.3")},
        {Str(0.5f), QStringLiteral(" .5")},
        {Str(-0.5f), QStringLiteral("-.5")},
        {Str(25.5f), QStringLiteral(" 25.5")},
        {Str(113.0f), QStringLiteral(" 113")},
        {Str(-0.0f), QStringLiteral(" 0")},
        {Str(1.0f / 3.0f), QStringLiteral(" .3333333")},
        {Str(1234567.0f), QStringLiteral(" 1234567")},
        {Str(12345678.0f), QStringLiteral(" 1.234568E+07")},
        {Str(0.0001f), QStringLiteral(" .0001")},
        {Str(0.00001f), QStringLiteral(" 1E-05")},
        {Str(-0.000012f), QStringLiteral("-1.2E-05")},
        {Str(0.1 + 0.2), QStringLiteral(" .3")},
        {Str(1.0 / 3.0), QStringLiteral(" .333333333333333")},
        {Str(72.05), QStringLiteral(" 72.05")},
        {Str(123456789012345.0), QStringLiteral(" 123456789012345")},
        {Str(1e15), QStringLiteral(" 1E+15")},
        {Str(1.8125), QStringLiteral(" 1.8125")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.out, c.expected);
}

TEST(LegacyText, CStrIsThePlainText)
{
    // Unlike Str, this writes no sign blank and keeps the zero before the point.
    EXPECT_EQ(CStr(71.7f), QStringLiteral("71.7"));
    EXPECT_EQ(CStr(0.5f), QStringLiteral("0.5"));
    EXPECT_EQ(CStr(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(CStr(25), QStringLiteral("25"));
    EXPECT_EQ(CStr(27.5f), QStringLiteral("27.5"));
    EXPECT_EQ(CStr(-7), QStringLiteral("-7"));
}

TEST(LegacyText, ValReadsTheNumberATextBeginsWith)
{
    // Blanks, tabs and line feeds are skipped even between digits, so "1 2" is 12, and reading
    // stops at the first character that cannot go on with the number. An exponent without digits
    // is ignored: "1e+" is 1. Four hex digits are taken as a signed 16-bit value, which makes
    // &HFFFF -1; a closing & widens it to 65535.
    struct Case {
        const char *in;
        double out;
    } cases[] = {
        {"", 0},          {"abc", 0},     {"  12", 12},     {"12abc", 12},  {" 12.5", 12.5}, {".5", 0.5},
        {"-.5", -0.5},    {"+7", 7},      {"+ 5", 5},       {"- 3", -3},    {"  0", 0},      {"36.4N", 36.4},
        {" 18.3J", 18.3}, {"1.2.3", 1.2}, {"1 2", 12},      {"\t4\n2", 42}, {"1e3", 1000},   {"1E+2x", 100},
        {"2d2", 200},     {"1e", 1},      {"1e+", 1},       {"--1", 0},     {"+-1", 0},      {".", 0},
        {"$5", 0},        {"1,5", 1},     {"&HFF", 255},    {"&hff", 255},  {"&HFFFF", -1},  {"&HFFFF&", 65535},
        {"&O17", 15},     {"&", 0},       {"72.05", 72.05}, {"0.1", 0.1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
    // Numbers beyond the range of a double end as infinity or zero, not as an error.
    EXPECT_TRUE(std::isinf(Val(QStringLiteral("1e999"))));
    EXPECT_EQ(Val(QStringLiteral("1e-999")), 0.0);
}

TEST(LegacyText, ValReadsBackWhatStrAndSignTextsWrite)
{
    for (int n : {-32768, -12, -1, 0, 1, 5, 12, 32767})
        EXPECT_EQ(Val(Str(n)), n);
    // The cast is needed because the double read from "71.7" is not the double value of 71.7f;
    // narrowed to a float, the two agree.
    for (float f : {71.7f, 0.5f, -0.5f, 36.4f, 113.0f})
        EXPECT_EQ(static_cast<float>(Val(Str(f))), f);
}

TEST(LegacyText, IsNumericAcceptsOneWholeNumber)
{
    for (const char *yes : {"72", " 72 ", "72.", ".5", "-1.5", "+3", "1e3", "&HFF", "0"})
        EXPECT_TRUE(IsNumeric(QString::fromUtf8(yes))) << yes;
    // "1 2", "+ 5" and "72a" are refused here although Val finds a number in them, so a Val result
    // other than zero does not show that the text was numeric.
    for (const char *no : {"", " ", ".", "-", "72a", "1 2", "+ 5", "1.2.3", "abc", "&H", "&HG"})
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(no))) << no;
}

TEST(LegacyText, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(Trim(QStringLiteral("  Pine Hills   ")), QStringLiteral("Pine Hills"));
    EXPECT_EQ(LTrim(QStringLiteral("  a b  ")), QStringLiteral("a b  "));
    EXPECT_EQ(RTrim(QStringLiteral("  a b  ")), QStringLiteral("  a b"));
    // Tabs and line feeds are not blanks for Trim, though Val skips them.
    EXPECT_EQ(Trim(QStringLiteral("\ta\n")), QStringLiteral("\ta\n"));
    EXPECT_EQ(Trim(QStringLiteral("    ")), QString());
}

TEST(LegacyText, UCaseKeepsTheLengthAndTheCodePage)
{
    const struct {
        const char *text;
        const char *upper;
    } cases[] = {
        {"Pine Hills 9", "PINE HILLS 9"},
        {"Straße", "STRAßE"}, // no one-character capital: kept, so the length stays
        {"église à côté", "ÉGLISE À CÔTÉ"},
        {"ÿšžœ", "ŸŠŽŒ"}, // capitals the code page has outside Latin-1
        {"µ", "µ"},       // its capital (Greek Mu) is not in the code page
        {"ǆ", "ǆ"},       // nor is the title-case digraph's
        {"", ""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(UCase(text), QString::fromUtf8(c.upper)) << c.text;
        // QString's own toUpper turns ß into SS and would make the text one character longer.
        EXPECT_EQ(UCase(text).size(), text.size()) << c.text;
    }
}
