#pragma once
// Sign texts put before the absolute value of a signed figure.  Each window or report has its own
// variant; the recurring ones have names here, the rest use SignTextOf with their own three texts.
#include <QString>

#include "model/legacy_text.h"

#include <cmath>

// The text for a positive, a zero and a negative value.
inline QString SignTextOf(double value, const char *positive, const char *zero, const char *negative)
{
    if (value > 0)
        return QString::fromLatin1(positive);
    if (value < 0)
        return QString::fromLatin1(negative);
    return QString::fromLatin1(zero);
}

// SRP and other signed figures: "+ " above zero, "- " below, " " at zero.
inline QString SignText(double value)
{
    return SignTextOf(value, "+ ", " ", "- ");
}

// One sign character: "+", "-" or " ".
inline QString SignChar(double value)
{
    return SignTextOf(value, "+", " ", "-");
}

// A score relative to par: the sign character and Str of the absolute value, so 5 gives "+ 5",
// 0 gives "  0", -3 gives "- 3" and 12 gives "+ 12".  Val reads it back as the number.
inline QString SignedScoreText(int value)
{
    return SignChar(value) + Str(std::abs(value));
}

// A handicap index (a plus index is stored negative): "+ " before a plus index, " " before any other.
inline QString IndexSignText(double index)
{
    return index < 0 ? QStringLiteral("+ ") : QStringLiteral(" ");
}

// A course handicap panel: "+" before a plus handicap (below zero), " " otherwise.
inline QString PlusHandicapSignChar(double handicap)
{
    return handicap < 0 ? QStringLiteral("+") : QStringLiteral(" ");
}
