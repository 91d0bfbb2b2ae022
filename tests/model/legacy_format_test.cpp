/*
 * Checks Format over its kinds of mask: digit places, money and percent, text fields and dates.
 * The tests share one path, in which a row calls Format while the table is built and expectAll
 * then compares the finished text. The type of the argument matters as much as the mask, since a
 * float and a double are rounded from decimal texts of different length and a string is treated as
 * a number, a date or plain text depending on what it holds. Some rows feed the result of Str or
 * of another Format into a text mask, which ties number formatting and alignment together.
 */
#include "model/legacy_format.h"
#include "model/legacy_text.h"

#include <gtest/gtest.h>

namespace {
// Holds the finished text, not the value and mask, so a failure can name a row but not the call
// behind it.
struct Case {
    QString out;
    const char *expected;
};

void expectAll(std::initializer_list<Case> cases)
{
    // Rows are numbered from 0 within one call of expectAll.
    int row = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(c.out, QString::fromUtf8(c.expected)) << "row " << row;
        ++row;
    }
}
} // namespace

TEST(LegacyFormat, OneDecimalMasks)
{
    // A # place prints nothing for a leading zero while a 0 place prints it, so 0 gives ".0" under
    // "##.0" and "0.0" under "#0.0". Neither cuts digits off: 100 under "##0.0" stays whole. The
    // float sums and quotients carry binary noise, as in 12.3f - 4.1f, which must not reach the
    // printed decimal.
    expectAll({
        // "#0.0": at least one digit before the point
        {Format(11.9f, QStringLiteral("#0.0")), "11.9"},
        {Format(0.4f, QStringLiteral("#0.0")), "0.4"},
        {Format(-0.5f, QStringLiteral("#0.0")), "-0.5"},
        {Format(0.0f, QStringLiteral("#0.0")), "0.0"},
        {Format(36.4, QStringLiteral("#0.0")), "36.4"},
        {Format(12.3f - 4.1f, QStringLiteral("#0.0")), "8.2"},
        // "##.0": no digit before the point of a value below 1
        {Format(72, QStringLiteral("##.0")), "72.0"},
        {Format(0, QStringLiteral("##.0")), ".0"},
        {Format(0.5, QStringLiteral("##.0")), ".5"},
        {Format(71.3f, QStringLiteral("##.0")), "71.3"},
        {Format(71.7f, QStringLiteral("##.0")), "71.7"},
        {Format(128.25, QStringLiteral("##.0")), "128.3"},
        // "###.0" and "##0.0"
        {Format(7.0f / 9.0f * 100.0f, QStringLiteral("###.0")), "77.8"},
        {Format(100.0f, QStringLiteral("###.0")), "100.0"},
        {Format(0.0f, QStringLiteral("###.0")), ".0"},
        {Format(9.0f / 18.0f * 71.2f, QStringLiteral("###.0")), "35.6"},
        {Format(9.5f, QStringLiteral("##0.0")), "9.5"},
        {Format(0.0f, QStringLiteral("##0.0")), "0.0"},
        {Format(100.0f, QStringLiteral("##0.0")), "100.0"},
        {Format(1.0f / 3.0f * 100.0f, QStringLiteral("0.0")), "33.3"},
        {Format(0.0, QStringLiteral("0.0")), "0.0"},
    });
}

TEST(LegacyFormat, RoundsHalfAwayFromZeroOnTheDecimalValue)
{
    // Rounding works on the decimal text of the value, not on its binary form. The double nearest
    // to 2.675 lies slightly below it, so binary rounding would give 2.67, while the text "2.675"
    // is a true half and goes up to 2.68. A carry may add a digit in front, as in 9.95 to "10.0".
    // The sign is decided after rounding, which is why -0.4 under "#" leaves an empty text and not
    // a lone minus.
    expectAll({
        {Format(72.05, QStringLiteral("##.0")), "72.1"},  // the double is 72.04999...; its 15-digit text is 72.05
        {Format(72.05f, QStringLiteral("##.0")), "72.1"}, // likewise for the 7-digit text of a Single
        {Format(12.25, QStringLiteral("#0.0")), "12.3"},
        {Format(-12.25, QStringLiteral("#0.0")), "-12.3"},
        {Format(12.35f, QStringLiteral("#0.0")), "12.4"},
        {Format(2.675, QStringLiteral("0.00")), "2.68"},
        {Format(1.8125, QStringLiteral("#.000")), "1.813"},
        {Format(0.0005, QStringLiteral("0.000")), "0.001"},
        {Format(0.00049, QStringLiteral("0.000")), "0.000"},
        {Format(9.95, QStringLiteral("#0.0")), "10.0"},
        {Format(99.96, QStringLiteral("##.0")), "100.0"},
        {Format(2.5, QStringLiteral("0")), "3"},
        {Format(-2.5, QStringLiteral("0")), "-3"},
        {Format(0.4, QStringLiteral("0")), "0"},
        // a value that rounds to zero has no minus sign
        {Format(-0.04, QStringLiteral("0.0")), "0.0"},
        {Format(-0.0f, QStringLiteral("#0.0")), "0.0"},
        {Format(-0.4, QStringLiteral("#")), ""},
    });
}

TEST(LegacyFormat, ThreeDecimalMoneyAndPercentMasks)
{
    // The minus goes before the whole mask, dollar sign included. A percent sign multiplies by 100
    // before rounding: 9 / 27 becomes 33.33 and prints "33%".
    expectAll({
        {Format(0.5, QStringLiteral("#.000")), ".500"},
        {Format(1.812, QStringLiteral("#.000")), "1.812"},
        {Format(0.0, QStringLiteral("#.000")), ".000"},
        {Format(0.5, QStringLiteral("0.000")), "0.500"},
        {Format(1.8f, QStringLiteral("##.000")), "1.800"},
        {Format(7.5f, QStringLiteral("$00.00")), "$07.50"},
        {Format(123.5f, QStringLiteral("$00.00")), "$123.50"},
        {Format(12.3f, QStringLiteral("$00.00")), "$12.30"},
        {Format(0.0f, QStringLiteral("$00.00")), "$00.00"},
        {Format(-7.5, QStringLiteral("$00.00")), "-$07.50"},
        {Format(0.0, QStringLiteral("$#####.00")), "$.00"},
        {Format(1234.5, QStringLiteral("$#####.00")), "$1234.50"},
        {Format(1234567.891, QStringLiteral("$#####.00")), "$1234567.89"},
        {Format(0.5f, QStringLiteral("##%")), "50%"},
        {Format(9.0 / 27.0, QStringLiteral("##%")), "33%"},
        {Format(0.123, QStringLiteral("00.0%")), "12.3%"},
        {Format(0, QStringLiteral("00.0%")), "00.0%"},
    });
}

TEST(LegacyFormat, DigitPlacesAndLiterals)
{
    // The decimal point of a mask stays even when no digit follows, so 5 under "#.##" is "5.".
    // Optional places at the end drop out, as in 1.5 under "0.0#". An empty mask gives the plain
    // text of the number, with the zero before the point.
    expectAll({
        {Format(0, QStringLiteral("#")), ""},
        {Format(7, QStringLiteral("#")), "7"},
        {Format(12345, QStringLiteral("#")), "12345"},
        {Format(5, QStringLiteral("00")), "05"},
        {Format(int16_t(-5), QStringLiteral("000")), "-005"},
        {Format(18, QStringLiteral("#0.0")), "18.0"},
        {Format(5.0, QStringLiteral("#.##")), "5."},
        {Format(1.25, QStringLiteral("0.0#")), "1.25"},
        {Format(1.5, QStringLiteral("0.0#")), "1.5"},
        {Format(1.5, QStringLiteral(".00")), "1.50"},
        {Format(5, QStringLiteral("\\#0")), "#5"},
        {Format(5, QStringLiteral("\"No. \"0")), "No. 5"},
        {Format(12.5, QStringLiteral("")), "12.5"},
        {Format(0.5f, QStringLiteral("")), "0.5"},
    });
}

TEST(LegacyFormat, TextMasksAlignInAFieldAndKeepLongerTextWhole)
{
    const QString name25 = QStringLiteral("Pine Hills Country Club  ");
    // The field width counts the blank Str puts before a positive number: Str(100) has four
    // characters and overflows "@@@" without loss, while Str(5) gets three more blanks in "@@@@@".
    // Fields align right unless the mask begins with "!", and & places add no padding. The 25
    // characters of the club name keep their own trailing blanks in a field of 22.
    expectAll({
        {Format(Str(5), QStringLiteral("@@@@@")), "    5"},
        {Format(Str(12), QStringLiteral("@@@@")), "  12"},
        {Format(Str(1234), QStringLiteral("@@@@")), " 1234"},
        {Format(Str(100), QStringLiteral("@@@")), " 100"},
        {Format("ab", QStringLiteral("!@@@@")), "ab  "},
        {Format("+ 12", QStringLiteral("!@@@")), "+ 12"},
        {Format("+ 123", QStringLiteral("!@@@")), "+ 123"},
        {Format("", QStringLiteral("@")), " "},
        {Format("ab", QStringLiteral("&&&")), "ab"},
        {Format("12", QStringLiteral("(@@@)")), "( 12)"},
        {Format(Format(5.55, QStringLiteral("##0.0")), QStringLiteral("@@@@@")), "  5.6"},
        {Format(Format(0.5, QStringLiteral("0.000")), QStringLiteral("@@@@")), "0.500"},
        {Format(5, QStringLiteral("@@@")), "  5"},
        {Format(name25, QString(22, QLatin1Char('@'))), "Pine Hills Country Club  "},
        {Format("Oak", QStringLiteral("!") + QString(30, QLatin1Char('@'))), "Oak                           "},
    });
}

TEST(LegacyFormat, TextsWithNumberOrDateMasks)
{
    // A string that reads as one whole number is formatted as that number, blanks around it
    // allowed, and one that reads as a date takes a date mask. Other text comes back unchanged, so
    // "7x" and the empty string pass through. In the other direction a date mask takes a plain
    // number as a day number.
    expectAll({
        {Format("72", QStringLiteral("##.0")), "72.0"},
        {Format(" 72.05 ", QStringLiteral("##.0")), "72.1"},
        {Format("0.5", QStringLiteral("##.0")), ".5"},
        {Format("72.", QStringLiteral("##.0")), "72.0"},
        {Format("", QStringLiteral("##.0")), ""},
        {Format(".", QStringLiteral("##.0")), "."},
        {Format("7x", QStringLiteral("##.0")), "7x"},
        {Format("May. 05,1998", QStringLiteral("mmm. dd, yyyy")), "May. 05, 1998"},
        {Format("not a date", QStringLiteral("mm-dd-yy")), "not a date"},
        {Format(35920.0, QStringLiteral("mm-dd-yy")), "05-05-98"},
        {Format(35920.75, QStringLiteral("hh:mm am/pm")), "06:00 pm"},
        {Format(QDate(1998, 5, 5), QStringLiteral("dddddd")), "Tuesday, May 05, 1998"},
        {Format(QDateTime(QDate(1998, 5, 5), QTime(9, 41)), QStringLiteral("hh:mm am/pm")), "09:41 am"},
    });
}
