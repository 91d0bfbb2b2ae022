#include "handicap/exact.h"

#include <charconv>
#include <cmath>
#include <limits>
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

// Reads a decimal text as to_chars writes it ("-71.7", "1e-07", "1e+05", "3000") into millionths,
// rounding digits below the millionth half to even.
std::optional<Fixed> ParseDecimal(const char *first, const char *last)
{
    bool negative = false;
    if (first != last && *first == '-') {
        negative = true;
        ++first;
    }
    Wide digits = 0;
    int exponent = 0; // value = digits * 10^exponent
    int significant = 0;
    bool afterPoint = false;
    for (; first != last && *first != 'e'; ++first) {
        if (*first == '.') {
            afterPoint = true;
            continue;
        }
        if (*first < '0' || *first > '9')
            return std::nullopt;
        if (significant < 30) {
            digits = digits * 10 + (*first - '0');
            if (digits != 0)
                ++significant;
            if (afterPoint)
                --exponent;
        } else if (!afterPoint) {
            ++exponent;
        }
    }
    if (first != last) { // exponent part: "e-07", "e+05"
        ++first;
        if (first != last && *first == '+')
            ++first; // from_chars takes a minus sign only
        int e = 0;
        auto [p, ec] = std::from_chars(first, last, e);
        if (ec != std::errc() || p != last)
            return std::nullopt;
        exponent += e;
    }
    // Scale to millionths.
    int shift = exponent + 6;
    Wide micros = 0;
    if (shift >= 0) {
        if (shift > 20)
            return std::nullopt;
        micros = digits;
        for (int i = 0; i < shift; ++i)
            micros *= 10;
    } else {
        if (shift < -30)
            return Fixed{0};
        Wide den = 1;
        for (int i = 0; i < -shift; ++i)
            den *= 10;
        micros = DivHalfEven(digits, den);
    }
    if (micros >= Wide(kLargestWhole) * Fixed::kOne)
        return std::nullopt;
    int64_t m = int64_t(micros);
    return Fixed{negative ? -m : m};
}

} // namespace

namespace exact_detail {

std::optional<Fixed> FromSingleByText(float v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e12f)
        return std::nullopt;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc())
        return std::nullopt;
    return ParseDecimal(buf, end);
}

} // namespace exact_detail

std::optional<Fixed> FromDouble(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e12)
        return std::nullopt;
    if (std::fabs(v) < 1e11) {
        double t = std::nearbyint(v * 10.0);
        if (t / 10.0 == v)
            return Fixed::Tenths(int64_t(t));
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc())
        return std::nullopt;
    return ParseDecimal(buf, end);
}

float ToSingle(Fixed v)
{
    if (v.micros % (Fixed::kOne / 10) == 0)
        return TenthsToSingle(v.micros / (Fixed::kOne / 10));
    char buf[64];
    int64_t a = v.micros < 0 ? -v.micros : v.micros;
    auto *p = buf;
    if (v.micros < 0)
        *p++ = '-';
    p = std::to_chars(p, buf + 40, a / Fixed::kOne).ptr;
    *p++ = '.';
    int64_t frac = a % Fixed::kOne;
    for (int64_t d = Fixed::kOne / 10; d > 0; d /= 10) {
        *p++ = char('0' + frac / d);
        frac %= d;
    }
    float f = 0;
    std::from_chars(buf, p, f);
    return f;
}

namespace exact_detail {

int64_t DivTruncateWide(Wide num, Wide den)
{
    return Saturate(num / den);
}

int64_t DivHalfEvenWide(Wide num, Wide den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den;
    Wide r = num % den; // same sign as num
    Wide twice = (r < 0 ? -r : r) * 2;
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += (num < 0) ? -1 : 1;
    return Saturate(q);
}

int64_t DivHalfAwayFromZeroWide(Wide num, Wide den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den;
    Wide r = num % den;
    if ((r < 0 ? -r : r) * 2 >= den)
        q += (num < 0) ? -1 : 1;
    return Saturate(q);
}

} // namespace exact_detail

} // namespace handicap
