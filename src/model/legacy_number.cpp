/*
 * Rounds to whole numbers and narrows them to 16 or 32 bits. RoundHalfEven passes NaN and infinity
 * through, the Try forms refuse them, and the plain forms turn a refusal into OverflowError.
 */
#include "model/legacy_number.h"

#include <cmath>

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower; // exact for doubles of this magnitude
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    // Also right below zero: -2.5 has lower -3 with remainder -1, so it goes up to -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<int16_t> TryCInt(double value)
{
    const double r = RoundHalfEven(value);
    // The range applies after rounding: 32767.5 becomes 32768 and is refused, -32768.5 becomes
    // -32768 and fits. NaN would pass both comparisons.
    if (std::isnan(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(r);
}

int16_t CInt(double value)
{
    if (auto r = TryCInt(value))
        return *r;
    throw OverflowError("Overflow");
}

std::optional<int32_t> TryCLng(double value)
{
    const double r = RoundHalfEven(value);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

int32_t CLng(double value)
{
    if (auto r = TryCLng(value))
        return *r;
    throw OverflowError("Overflow");
}

double Int(double value)
{
    return std::floor(value);
}
float Int(float value)
{
    return std::floor(value);
}
double Fix(double value)
{
    return std::trunc(value);
}
float Fix(float value)
{
    return std::trunc(value);
}
