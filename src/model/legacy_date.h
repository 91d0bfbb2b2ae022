#pragma once
// Date and time texts.  Month and weekday names are English whatever the locale.
//
// Date masks (letters in either case):
//   d, dd        day of month (5, 05)            m, mm        month number (5, 05)
//   ddd, dddd    weekday name (Tue, Tuesday)     mmm, mmmm    month name (May, May; Jan, January)
//   ddddd        short date "m/d/yyyy"           yy, yyyy     year (98, 1998);  y  day of the year
//   dddddd       long date "dddd, mmmm dd, yyyy" (Tuesday, May 05, 1998)
//   w            weekday number (1 = Sunday)     ww           week of the year (week 1 holds 1 January)
//   q            quarter
//   h, hh        hour (24-hour, or 12-hour when an AM/PM marker is in the mask)
//   n, nn        minute; m and mm also mean the minute right after h/hh or right before s/ss
//   s, ss        second
//   AM/PM am/pm A/P a/p   the half of the day, written in the case of the mask; AMPM gives AM or PM
//   ttttt        long time "h:nn:ss AM/PM"       c            "m/d/yyyy", plus " h:nn:ss AM/PM" when there is a time
//   / and :      the date and time separators (written as they are)
//   \x and "text" literal characters; every other character stands as it is.
// Examples: "mm-dd-yy" 05-05-98, "mmm. dd, yyyy" May. 05, 1998, "mmmm yyyy" May 1998,
// "DD-MMM-YY" 05-May-98, "hh:mm am/pm" 03:07 pm, "dddd, mmmm d, yyyy" Tuesday, May 5, 1998.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

QString FormatDate(const QDateTime &dateTime, const QString &mask);
QString FormatDate(const QDate &date, const QString &mask);
QString FormatOleDate(double oleDate, const QString &mask);

// True when a mask has no number or text placeholders but date or time parts.
bool IsDateMask(const QString &mask);

QString MonthName(int month, bool abbreviate = false);     // 1..12
QString WeekdayName(int weekday, bool abbreviate = false); // Qt's numbering: 1 = Monday .. 7 = Sunday

// Reads a date text back: the texts the program writes ("May. 05, 1998", "May. 05,1998",
// "Tuesday, May 05, 1998", "05-May-98", "05-05-98", "5/5/1998", "May 1998") and the like.  A month name
// (three letters or more, a "." after it allowed) with day and year in the order they stand, or month,
// day and year as numbers; weekday names are skipped.  Two-digit years 00-29 are 2000-2029, 30-99 are
// 1930-1999.  nullopt when the text is no valid date.
std::optional<QDate> DateValue(const QString &text);
