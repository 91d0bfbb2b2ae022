#include "handicap/exact.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace handicap {

namespace {

int64_t Saturate(Wide v)
{
    constexpr int64_t hi = std::numeric_limits<int64_t>::max();
    constexpr int64_t lo = std::numeric_limits<int64_t>::min();
    if (v > Wide(hi))
        return hi;
    if (v < Wide(lo))
        return lo;
    return int64_t(v);
}

Wide PowerOfTen(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The figure of a shortest decimal text as to_chars writes it ("-71.7", "1.2499999", "1e-07", "1e+05"). With
// `exactOnly`, nothing for a text with more decimal places than a figure holds; otherwise those places are rounded,
// exact halves to even. Nothing for a size of 10^12 or more, or any other text.
std::optional<Fixed> FigureOfText(const char *first, const char *last, bool exactOnly)
{
    const bool negative = first != last && *first == '-';
    if (negative)
        ++first;
    int64_t digits = 0;
    int significant = 0;
    int exponent = 0; // value = digits x 10^exponent
    bool afterPoint = false;
    for (; first != last && *first != 'e'; ++first) {
        if (*first == '.') {
            afterPoint = true;
            continue;
        }
        if (*first < '0' || *first > '9')
            return std::nullopt;
        digits = digits * 10 + (*first - '0');
        if (digits != 0 && ++significant > 17) // a shortest text has no more
            return std::nullopt;
        if (afterPoint)
            --exponent;
    }
    if (first != last) { // the exponent: "e-07", "e+05"
        ++first;
        if (first != last && *first == '+')
            ++first; // from_chars takes a minus sign only
        int e = 0;
        const auto [end, ec] = std::from_chars(first, last, e);
        if (ec != std::errc() || end != last)
            return std::nullopt;
        exponent += e;
    }
    if (digits == 0)
        return Fixed{};
    // In units of 10^-15: digits x 10^(exponent + 15).
    const int shift = exponent + Fixed::kPlaces;
    Wide units = 0;
    if (shift >= 0) {
        units = digits * PowerOfTen(shift); // below 10^28, the size being below 10^13
    } else if (-shift > 20) {               // digits below 10^17 make less than half a unit
        if (exactOnly)
            return std::nullopt;
    } else {
        const Wide below = PowerOfTen(-shift);
        if (exactOnly && digits % below != 0)
            return std::nullopt;
        units = DivHalfEven(digits, below);
    }
    if (units >= Wide(kLargestWhole) * Fixed::kOne)
        return std::nullopt;
    return Fixed{negative ? -units : units};
}

template <class Float>
std::optional<Fixed> FigureOf(Float v, bool exactOnly)
{
    // Well beyond the largest figure, an infinity or not a number: no figure (the text is checked to the unit).
    if (!(std::fabs(v) < Float(10 * kLargestWhole)))
        return std::nullopt;
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    if (ec != std::errc())
        return std::nullopt;
    return FigureOfText(text, end, exactOnly);
}

} // namespace

std::optional<Fixed> FromSingle(float v)
{
    // Most figures are whole tenths below 10^5 in size (every one the rules store). Such a Single is the one nearest
    // to its tenths, and, having at most six digits, that decimal is its shortest text.
    const double tenths = std::nearbyint(double(v) * 10.0);
    if (std::fabs(tenths) < 1e6 && TenthsToSingle(int64_t(tenths)) == v)
        return Fixed::Tenths(int64_t(tenths));
    return FigureOf(v, true);
}

std::optional<Fixed> FromDouble(double v)
{
    return FigureOf(v, false);
}

float ToSingle(Fixed v)
{
    // Its decimal text, "<units>e-15", read as the nearest Single.
    std::string text;
    Wide size = v.units < 0 ? -v.units : v.units;
    do {
        text.insert(text.begin(), char('0' + int(size % 10)));
        size /= 10;
    } while (size != 0);
    if (v.units < 0)
        text.insert(text.begin(), '-');
    text += "e-15";
    float f = 0;
    std::from_chars(text.data(), text.data() + text.size(), f);
    return f;
}

float TenthsToSingle(int64_t tenths)
{
    // The double nearest to tenths / 10 rounds to the Single nearest to it: a decimal of tenths is never close
    // enough to the midpoint of two Singles for the double rounding to matter.
    return float(double(tenths) / 10.0);
}

int64_t DivTruncate(Wide num, Wide den)
{
    return Saturate(num / den);
}

int64_t DivHalfEven(Wide num, Wide den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den;
    const Wide r = num % den; // same sign as num
    const Wide twice = (r < 0 ? -r : r) * 2;
    if (twice > den || (twice == den && q % 2 != 0))
        q += num < 0 ? -1 : 1;
    return Saturate(q);
}

int64_t DivHalfAwayFromZero(Wide num, Wide den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den;
    const Wide r = num % den;
    if ((r < 0 ? -r : r) * 2 >= den)
        q += num < 0 ? -1 : 1;
    return Saturate(q);
}

std::optional<int16_t> Fit16(int64_t v)
{
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(v);
}

int64_t RoundToTenths(Fixed v)
{
    return DivHalfAwayFromZero(v.units, Fixed::kOne / 10);
}

} // namespace handicap
