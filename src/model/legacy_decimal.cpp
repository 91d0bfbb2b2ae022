/*
 * Turns numbers into a string of significant digits plus a point position, then rounds and prints
 * that form without going back to binary. Both factories and the rounding end in trimZeros, so
 * equal magnitudes share one form and zero has empty digits and pointPos 0. The sign is kept apart
 * and survives rounding to zero, so a caller that writes a sign has to test isZero first.
 */
#include "model/legacy_decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// Leading zeros move the point, trailing ones do not: "00120" with pointPos 5 becomes "12" with
// pointPos 3, still 120.
void trimZeros(LegacyDecimal &d)
{
    size_t start = d.digits.find_first_not_of('0');
    if (start == std::string::npos) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    d.digits.erase(0, start);
    d.pointPos -= static_cast<int>(start);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}
} // namespace

LegacyDecimal LegacyDecimal::fromDouble(double value, int significantDigits)
{
    LegacyDecimal d;
    d.negative = std::signbit(value);
    if (!std::isfinite(value)) {
        d.finite = false;
        d.nan = std::isnan(value);
        return d;
    }
    if (value == 0.0)
        return d;
    char buf[64];
    // "d.ddddde+XX": correctly rounded to the requested number of significant digits.
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, std::fabs(value));
    std::string text(buf);
    const size_t e = text.find('e');
    d.digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
    d.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    trimZeros(d);
    return d;
}

LegacyDecimal LegacyDecimal::fromInteger(int64_t value)
{
    LegacyDecimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude does not fit in
    // int64_t.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.pointPos = static_cast<int>(d.digits.size());
    trimZeros(d);
    return d;
}

void LegacyDecimal::roundToDecimals(int decimals)
{
    if (!finite || digits.empty())
        return;
    const int keep = pointPos + decimals; // number of digits that stay
    if (keep >= static_cast<int>(digits.size()))
        return;
    // The digit that decides the rounding is an implied zero before the stored ones, so nothing is
    // left: 0.04 to 0 decimals has keep -1.
    if (keep < 0) {
        digits.clear();
        pointPos = 0;
        return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            // The carry ran past the first digit: 9.96 to one decimal turns "99" into "100" with
            // pointPos 2, which is 10.
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    trimZeros(*this);
}

std::string LegacyDecimal::shortestText(int maxDigits, bool leadingZero) const
{
    std::string out;
    if (!finite)
        return nan ? "NaN" : (negative ? "-Infinity" : "Infinity");
    if (digits.empty())
        return "0";
    if (negative)
        out += '-';
    const int exponent = pointPos - 1;
    const int n = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= maxDigits) {
        out += digits[0];
        if (n > 1)
            out += '.' + digits.substr(1);
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += buf;
        return out;
    }
    // A pointPos of -3 puts three zeros between the point and the digits, as in .0001.
    if (pointPos <= 0) {
        if (leadingZero)
            out += '0';
        out += '.';
        out += std::string(-pointPos, '0');
        out += digits;
    } else if (pointPos >= n) {
        out += digits;
        out += std::string(pointPos - n, '0');
    } else {
        out += digits.substr(0, pointPos);
        out += '.';
        out += digits.substr(pointPos);
    }
    return out;
}
