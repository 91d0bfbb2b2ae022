#pragma once
// The decimal form of a number that the text conversions and Format work on.
//
// A Single is taken as its value rounded to 7 significant decimal digits and a Double as its value
// rounded to 15, so that a stored 71.7f is the decimal 71.7 (not 71.69999695) and further rounding
// happens on that decimal value.  Whole numbers are exact.
#include <cstdint>
#include <string>

struct LegacyDecimal {
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int pointPos = 0;   // digits before the decimal point: value = 0.digits x 10^pointPos
    bool finite = true; // false for infinity and NaN (never produced by the program's own figures)
    bool nan = false;

    bool isZero() const { return finite && digits.empty(); }

    static LegacyDecimal fromDouble(double value, int significantDigits);
    static LegacyDecimal fromSingle(float value) { return fromDouble(value, 7); }
    static LegacyDecimal fromDouble(double value) { return fromDouble(value, 15); }
    static LegacyDecimal fromInteger(int64_t value);

    // Rounds half away from zero to `decimals` digits after the point.
    void roundToDecimals(int decimals);

    // Shortest text: plain notation while the exponent lies in -5 < e < maxDigits, otherwise
    // E-notation with a signed exponent of at least two digits (1.234568E+07, 1E-05).
    // leadingZero: ".5" (false) or "0.5" (true).  No sign or blank for non-negatives.
    std::string shortestText(int maxDigits, bool leadingZero) const;
};
