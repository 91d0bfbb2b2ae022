#include "model/ole_date.h"

#include <cmath>
#include <limits>

namespace {
const qint64 kDayZero = QDate(1899, 12, 30).toJulianDay();

// Splits a date value into its day number and the seconds of its time of day, carrying a time that
// rounds up to midnight into the next day.
bool split(double value, qint64 &day, int &seconds)
{
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return false;
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    seconds = static_cast<int>(std::llround(fraction * 86400.0));
    day = static_cast<qint64>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        day += 1; // the time of day always runs forward, also on days before day 0
    }
    return true;
}
} // namespace

bool IsWholeOleDay(double value)
{
    return value >= kFirstOleDay && value <= kLastOleDay && value == std::trunc(value);
}

double ToOleDate(const QDate &date)
{
    if (!date.isValid())
        return 0.0;
    return static_cast<double>(date.toJulianDay() - kDayZero);
}

QDate FromOleDate(double value)
{
    qint64 day = 0;
    int seconds = 0;
    if (!split(value, day, seconds))
        return QDate();
    return QDate::fromJulianDay(kDayZero + day);
}

QTime OleTimeOfDay(double value)
{
    qint64 day = 0;
    int seconds = 0;
    if (!split(value, day, seconds))
        return QTime();
    return QTime(0, 0).addSecs(seconds);
}

double ToOleDateTime(const QDate &date, const QTime &time)
{
    const double day = ToOleDate(date);
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.0;
    return day < 0 ? day - fraction : day + fraction;
}

double ToOleDateTime(const QDateTime &dateTime)
{
    return ToOleDateTime(dateTime.date(), dateTime.time());
}

QDateTime FromOleDateTime(double value)
{
    const QDate date = FromOleDate(value);
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, OleTimeOfDay(value));
}

QDate DateSerial(int year, int month, int day)
{
    // Months carry into years first, then the day counts from the first of that month. The carry
    // is worked in 64 bits, so that no month or day, however far out, overflows on the way.
    const qint64 m0 = qint64(month) - 1;
    const qint64 y = qint64(year) + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
    const int m = int(((m0 % 12) + 12) % 12) + 1;
    if (y < std::numeric_limits<int>::min() || y > std::numeric_limits<int>::max())
        return QDate();
    const QDate first(int(y), m, 1);
    if (!first.isValid())
        return QDate();
    return first.addDays(qint64(day) - 1);
}
