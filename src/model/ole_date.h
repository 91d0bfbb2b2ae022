#pragma once
// Date values as the data files store them: a double counting days from 30 December 1899 (day 0),
// with the time of day as its fraction (0.5 = noon).  Before day 0 the whole part counts back and the
// fraction still adds the time of day: -1.25 is 29 December 1899, 06:00.
//
// Today and now are never read here: pass the value of the program's clock (ToOleDate(clock today)).
#include <QDate>
#include <QDateTime>
#include <QTime>

// The days a stored date may hold: whole days from 1 January 100 to 31 December 9999, the range of
// date values, which every date text of the program shows and reads back.
inline constexpr double kFirstOleDay = -657434.0; // 1 January 100
inline constexpr double kLastOleDay = 2958465.0;  // 31 December 9999
// True for such a day: a whole number from kFirstOleDay to kLastOleDay (not NaN, not infinite, no time).
bool IsWholeOleDay(double value);

double ToOleDate(const QDate &date);             // whole days; 0 for an invalid date
QDate FromOleDate(double value);                 // the day of the value, time ignored; invalid for NaN/out of range
double ToOleDateTime(const QDateTime &dateTime); // day and time of day (local wall-clock time)
double ToOleDateTime(const QDate &date, const QTime &time);
QDateTime FromOleDateTime(double value); // rounded to the nearest second
QTime OleTimeOfDay(double value);        // the time part, rounded to the nearest second

// A date from year, month and day, where a month or day outside its range carries into the
// neighbouring months and years: DateSerial(1998, 13, 1) is 1 January 1999 and DateSerial(1998, 3, 0)
// is 28 February 1998.
QDate DateSerial(int year, int month, int day);
