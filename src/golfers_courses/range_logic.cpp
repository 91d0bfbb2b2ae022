#include "golfers_courses/range_logic.h"

#include <QDate>

#include <cmath>

namespace range {

namespace {
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

QString RightAligned4(int number)
{
    // The number as Str gives it (a leading blank or a minus sign), right-aligned in four characters.
    const QString text = number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
    return text.rightJustified(4, QLatin1Char(' '));
}

QDate DateOfValue(double value)
{
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(value)) + 2415019);
}
} // namespace

KeyPressOutcome RangeEntryRules::KeyPress(RangeBox box, int character)
{
    if (character == 13) {
        switch (box) {
        case RangeBox::Drives:
            return {true, RangeFocus::Irons};
        case RangeBox::Irons:
            return {true, RangeFocus::Cost};
        case RangeBox::Cost:
            return {true, RangeFocus::Save};
        }
    }
    const bool taken = IsDigit(character) || (box == RangeBox::Cost && character == '.');
    if (!taken)
        mBadKey = 1;
    return {};
}

KeyUpOutcome RangeEntryRules::KeyUp(RangeBox box, const QString &text)
{
    if (mBadKey != 0) {
        mBadKey = 0;
        return {true, false};
    }
    if (box != RangeBox::Cost && BoxValue(text) > kMaxBalls)
        return {true, true};
    return {};
}

double BoxValue(const QString &text)
{
    // The leading number of the text: blanks are passed over, digits and one decimal point are read.
    double value = 0.0;
    double scale = 0.0;
    bool any = false;
    for (QChar ch : text) {
        if (ch == QLatin1Char(' ') && !any && scale == 0.0)
            continue;
        if (ch.isDigit() && ch.unicode() < 128) {
            any = true;
            const int digit = ch.unicode() - '0';
            if (scale == 0.0) {
                value = value * 10.0 + digit;
            } else {
                value += digit * scale;
                scale /= 10.0;
            }
        } else if (ch == QLatin1Char('.') && scale == 0.0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return value;
}

QString TotalText(const QString &drivesText, const QString &ironsText)
{
    const double sum = BoxValue(drivesText) + BoxValue(ironsText);
    if (sum == 0.0)
        return {};
    return QString::number(static_cast<long long>(std::llround(sum)));
}

QString MoneyText(double amount)
{
    const bool negative = amount < 0;
    const long long cents = std::llround(std::fabs(amount) * 100.0);
    const QString whole = QString::number(cents / 100).rightJustified(2, QLatin1Char('0'));
    const QString fraction = QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + whole + QLatin1Char('.') + fraction;
}

QString VisitLine(double date, int drives, int irons, int total, float cost)
{
    QString line = DateOfValue(date).toString(QStringLiteral("MM-dd-yy"));
    line += QStringLiteral("  ") + RightAligned4(drives) + QLatin1Char(' ') + RightAligned4(irons) + QLatin1Char(' ') +
            RightAligned4(total) + QStringLiteral("  ");
    if (cost > 0)
        line += MoneyText(cost);
    return line;
}

} // namespace range
