/*
 * Checks the conversions between calendar dates and day numbers first, then the texts written from
 * and read into dates. The two halves meet in the mask table, where a date is formatted directly
 * and again through its day number, so a conversion that is off by a day shows up there too. The
 * last test closes the circle by writing dates with the program's masks and reading them back. The
 * tests keep no common state, except that one changes the process-wide default locale and has to
 * put it back.
 */
#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/ole_date.h"

#include <gtest/gtest.h>

#include <limits>

TEST(OleDate, CountsDaysFromTheThirtiethOfDecember1899)
{
    struct Case {
        QDate date;
        double value;
    } cases[] = {
        {{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},   {{1900, 1, 1}, 2},      {{1900, 3, 1}, 61},
        {{1998, 5, 5}, 35920},   {{1980, 1, 1}, 29221}, {{2000, 2, 29}, 36585}, {{2019, 12, 31}, 43830},
        {{2099, 12, 31}, 73050}, {{1899, 12, 29}, -1},
    };
    // Both directions are checked from one table. March 1, 1900 is 2 + 31 + 28 = 61, since January
    // 1 is day 2 and 1900 had no February 29.
    for (const auto &c : cases) {
        EXPECT_EQ(ToOleDate(c.date), c.value) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(FromOleDate(c.value), c.date) << c.value;
    }
    // An invalid date gives 0, which is also the number of December 30, 1899, so the way back
    // cannot tell the two apart.
    EXPECT_EQ(ToOleDate(QDate()), 0.0);
    EXPECT_FALSE(FromOleDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(FromOleDate(1e300).isValid());
}

TEST(OleDate, FractionIsTheTimeOfDay)
{
    const QDateTime noon(QDate(1998, 5, 5), QTime(12, 0));
    EXPECT_EQ(ToOleDateTime(noon), 35920.5);
    EXPECT_EQ(FromOleDateTime(35920.25), QDateTime(QDate(1998, 5, 5), QTime(6, 0)));
    EXPECT_EQ(FromOleDate(35920.99), QDate(1998, 5, 5));
    // Before day 0 the whole part counts back and the fraction still runs forward.
    EXPECT_EQ(FromOleDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // -1.25 means day -1 plus a quarter of a day, 06:00 on December 29. Read as plain arithmetic
    // it would be 18:00 on December 28.
    EXPECT_EQ(ToOleDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25);
    // A time a hair before midnight rounds to the next day, not to 24:00.
    EXPECT_EQ(FromOleDateTime(35920.999999999), QDateTime(QDate(1998, 5, 6), QTime(0, 0)));
    const QDateTime t(QDate(2026, 12, 12), QTime(15, 7, 42));
    // 15:07:42 is 54462 / 86400 of a day, which a double cannot hold exactly. The equality holds
    // only if the way back rounds to the clock time instead of cutting the fraction off.
    EXPECT_EQ(FromOleDateTime(ToOleDateTime(t)), t);
}

TEST(OleDate, DateSerialCarriesMonthsAndDays)
{
    EXPECT_EQ(DateSerial(1998, 5, 5), QDate(1998, 5, 5));
    EXPECT_EQ(DateSerial(1998, 13, 1), QDate(1999, 1, 1));
    EXPECT_EQ(DateSerial(1998, 0, 1), QDate(1997, 12, 1));
    // Month 0 is December of the year before, so month -12 lies twelve months earlier still, in
    // December 1996.
    EXPECT_EQ(DateSerial(1998, -12, 1), QDate(1996, 12, 1));
    // Day 0 is the day before the first, which makes it the last day of the previous month, leap
    // years included.
    EXPECT_EQ(DateSerial(1998, 3, 0), QDate(1998, 2, 28));
    EXPECT_EQ(DateSerial(2000, 3, 0), QDate(2000, 2, 29));
    EXPECT_EQ(DateSerial(1998, 1, 32), QDate(1998, 2, 1));
}

TEST(OleDate, DateSerialTakesExtremeMonthsAndDays)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Days carry over any distance.
    const qint64 jan1 = QDate(2000, 1, 1).toJulianDay();
    // The expected distance is worked out in 64 bits because kMin - 1 does not fit an int.
    EXPECT_EQ(DateSerial(2000, 1, kMax).toJulianDay() - jan1, qint64(kMax) - 1);
    EXPECT_EQ(DateSerial(2000, 1, kMin).toJulianDay() - jan1, qint64(kMin) - 1);
    // Months carry into years: 2^31 - 2 months after January 2000 is July of the year 178958970,
    // 2^31 + 1 months before it an April some 179 million years back.
    EXPECT_EQ(DateSerial(2000, kMax, 1), QDate(178958970, 7, 1));
    // 2^31 + 1 is 12 * 178956970 + 9, and nine months before a January is an April.
    const QDate back = DateSerial(2000, kMin, 1);
    ASSERT_TRUE(back.isValid());
    EXPECT_EQ(back.month(), 4);
    EXPECT_LT(back.year(), -178000000);
    // A year that leaves the range of years gives no date.
    EXPECT_FALSE(DateSerial(kMax, 13, 1).isValid());
    // Month 0 borrows a year from the lowest int, just as month 13 above adds one to the highest.
    EXPECT_FALSE(DateSerial(kMin, 0, 1).isValid());
    EXPECT_FALSE(DateSerial(kMax, kMax, kMax).isValid());
    EXPECT_FALSE(DateSerial(kMin, kMin, kMin).isValid());
}

TEST(LegacyDate, FormatsEveryDateMaskOfTheProgram)
{
    const QDate may5(1998, 5, 5); // a Tuesday
    const QDate jan1(2004, 1, 1); // a Thursday
    struct Case {
        QDate date;
        const char *mask;
        const char *out;
    } cases[] = {
        {may5, "mm-dd-yy", "05-05-98"},
        {may5, "mm-dd-yy ", "05-05-98 "},
        {jan1, "mm-dd-yy", "01-01-04"},
        {may5, "mmm. dd, yyyy", "May. 05, 1998"},
        {jan1, "mmm. dd,yyyy", "Jan. 01,2004"},
        {may5, "mmmm yyyy", "May 1998"},
        {QDate(2019, 12, 31), "mmmm yyyy", "December 2019"},
        {may5, "DD-MMM-YY", "05-May-98"},
        {QDate(1999, 9, 30), "DD-MMM-YY", "30-Sep-99"},
        {may5, "dddddd", "Tuesday, May 05, 1998"},
        {jan1, "dddd, mmmm d, yyyy", "Thursday, January 1, 2004"},
        {may5, "ddddd", "5/5/1998"},
        {may5, "d/m/yy ddd", "5/5/98 Tue"},
        {may5, "y w ww q", "125 3 19 2"},
        {may5, "\\d\"mm\" dd", "dmm 05"},
    };
    // In the row "125 3 19 2", May 5 is day 31 + 28 + 31 + 30 + 5 of the year, Tuesday counts as 3
    // from Sunday as 1, and week 1 is the short one of January 1 to 3, which puts day 125 in week
    // 19. A backslash or quotes turn mask letters into plain text.
    for (const auto &c : cases) {
        EXPECT_EQ(FormatDate(c.date, QString::fromUtf8(c.mask)), QString::fromUtf8(c.out)) << c.mask;
        EXPECT_EQ(FormatOleDate(ToOleDate(c.date), QString::fromUtf8(c.mask)), QString::fromUtf8(c.out)) << c.mask;
    }
}

TEST(LegacyDate, FormatsTheClockTwelveHourLowerCase)
{
    // mm means minutes after an hour and the month elsewhere; "mm/dd hh:mm" has both. An am/pm
    // part switches hh to twelve hours, with 0:30 as 12:30, and its letter case follows the mask.
    struct Case {
        QTime time;
        const char *mask;
        const char *out;
    } cases[] = {
        {{15, 7}, "hh:mm am/pm", "03:07 pm"},   {{0, 30}, "hh:mm am/pm", "12:30 am"},
        {{12, 0}, "hh:mm am/pm", "12:00 pm"},   {{11, 59}, "hh:mm am/pm", "11:59 am"},
        {{9, 5}, "h:nn AM/PM", "9:05 AM"},      {{21, 5}, "h:mm A/P", "9:05 P"},
        {{21, 5, 9}, "hh:mm:ss", "21:05:09"},   {{21, 5, 9}, "ttttt", "9:05:09 PM"},
        {{0, 0}, "mm/dd hh:mm", "05/05 00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDate(QDateTime(QDate(1998, 5, 5), c.time), QString::fromUtf8(c.mask)), QString::fromUtf8(c.out))
            << c.mask;
    EXPECT_EQ(FormatOleDate(35920.75, QStringLiteral("hh:mm am/pm")), QStringLiteral("06:00 pm"));
}

TEST(LegacyDate, MonthNamesAreEnglishWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDate(QDate(1998, 3, 3), QStringLiteral("mmmm mmm dddd")), QStringLiteral("March Mar Tuesday"));
    // The default locale belongs to the whole process, so later tests would run in German without
    // this. The check above is an EXPECT, which lets the test reach this line even when it fails.
    QLocale::setDefault(saved);
}

TEST(LegacyDate, DateValueReadsTheProgramsOwnDateTextsBack)
{
    // Two-digit years up to 29 fall in the 2000s and from 30 on in the 1900s. A text without a day
    // gives the first of the month.
    struct Case {
        const char *text;
        QDate date;
    } cases[] = {
        {"May. 05, 1998", {1998, 5, 5}},
        {"May. 05,1998", {1998, 5, 5}},
        {"Jan. 01,2004", {2004, 1, 1}},
        {"Dec. 31, 2019", {2019, 12, 31}},
        {"Tuesday, May 05, 1998", {1998, 5, 5}},
        {"Thursday, January 1, 2004", {2004, 1, 1}},
        {"05-May-98", {1998, 5, 5}},
        {"05-05-98", {1998, 5, 5}},
        {"12-31-29", {2029, 12, 31}},
        {"01-01-30", {1930, 1, 1}},
        {"5/5/1998", {1998, 5, 5}},
        {"1998-05-05", {1998, 5, 5}},
        {"May 1998", {1998, 5, 1}},
        {"sept 9 2001", {2001, 9, 9}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateValue(QString::fromUtf8(c.text)), c.date) << c.text;
    // Month 13 is not reread as a day, and a month, a year or two bare numbers are too little for
    // a date.
    for (const char *bad : {"", "Click Button to Pick Round Date --->", "Feb. 30, 1998", "13-01-98", "May", "1998",
                            "Mayday 5, 1998", "1 2"})
        EXPECT_FALSE(DateValue(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(LegacyDate, EveryWrittenDateTextRoundTrips)
{
    // The dates stay at or before 2029 because "mm-dd-yy" and "DD-MMM-YY" lose the century: 2030
    // would come back as 1930. A step of 37 days moves the weekday on by two, so the masks with
    // day names meet all seven.
    for (const char *mask : {"mmm. dd, yyyy", "mmm. dd,yyyy", "mm-dd-yy", "dddddd", "DD-MMM-YY", "dddd, mmmm d, yyyy"})
        for (QDate d = QDate(1980, 1, 1); d <= QDate(2029, 12, 31); d = d.addDays(37))
            ASSERT_EQ(DateValue(FormatDate(d, QString::fromUtf8(mask))), d) << mask;
}
