#pragma once
// Format(value, mask): numbers, texts and dates by a mask.
//
// Number masks ("#0.0", "##.0", "###.0", "0.0", "#.000", "0.000", "##.000", "##0.0", "$00.00", "$#####.00",
// "0", "#", "##%" ...):
//   0  a digit that is always shown;  #  a digit shown only when significant;  .  the decimal point
//   (always written when the mask has one: Format(0, "##.0") = ".0", Format(5, "#.") = "5.");
//   %  the value is multiplied by 100 and the sign written where it stands (Format(0.5, "##%") = "50%");
//   \x and "text" literal; every other character stands as it is ("$").
// Digits beyond the mask's integer places are all written (Format(123.5, "$00.00") = "$123.50").  The
// value is rounded half away from zero to the mask's decimals, on its decimal value: a Single as its
// 7-digit decimal text (71.7f is 71.7), a Double as its 15-digit one (72.05 -> "72.1" with "##.0").
// A negative value gets a minus sign in front of everything ("-$07.50"); a value that rounds to zero is
// written without one (Format(-0.04, "0.0") = "0.0").
//
// Text masks: "@" a character or a blank, "&" a character or nothing.  The text fills the placeholders
// from the right ("@@@@" right-aligns: " 12" -> "  12"), or from the left when the mask holds "!"
// ("!@@@@" left-aligns: "ab" -> "ab  ").  A text longer than the placeholders is written whole.
//
// Date masks: see legacy_date.h.  A number formatted with a date mask is taken as a date value
// (days since 30 December 1899).
//
// A text formatted with a number mask is formatted as a number when it is one as a whole (IsNumeric;
// "72" -> "72.0" with "##.0"), and returned unchanged otherwise ("" and "abc" stay as they are).  A
// text formatted with a date mask is read as a date (DateValue) and returned unchanged when it is none.
// A number formatted with a text mask, or with an empty mask, is taken as its plain text (CStr).
#include <QDate>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <cstdint>

QString Format(double value, const QString &mask);
QString Format(float value, const QString &mask);
QString Format(int64_t value, const QString &mask);
template <std::integral T>
requires(!std::same_as<T, bool>) QString Format(T value, const QString &mask)
{
    return Format(static_cast<int64_t>(value), mask);
}

QString Format(const QString &text, const QString &mask);
inline QString Format(const char *text, const QString &mask)
{
    return Format(QString::fromUtf8(text), mask);
}
QString Format(const QDate &date, const QString &mask);
QString Format(const QDateTime &dateTime, const QString &mask);
