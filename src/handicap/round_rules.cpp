/*
 * Turns the figures of one round into a course handicap, an adjusted gross and a differential.
 * ComputeRoundFigures takes the course handicap as given and runs the rest as a chain: it picks
 * the limit, the limit gives the excess, and the gross less the excess enters the differential.
 * Each quotient is rounded once, from an exact fraction.
 */
#include "handicap/round_rules.h"

namespace handicap {

std::optional<int16_t> CourseHandicap(Fixed index, Fixed slope)
{
    // index x slope / 113, both in units of 10^-15. A product beyond 128 bits is a course handicap of a million or
    // more.
    Wide product = 0;
    if (__builtin_mul_overflow(index.units, slope.units, &product))
        return std::nullopt;
    // The product carries the 10^15 scale twice, so the divisor does too: 12.5 at 113 gives
    // exactly 12.5, rounded to 13.
    return Fit16(DivHalfAwayFromZero(product, 113 * Fixed::kOne * Fixed::kOne));
}

std::optional<int16_t> CourseHandicap(float index, float slope)
{
    auto i = FromSingle(index);
    auto s = FromSingle(slope);
    if (!i || !s)
        return std::nullopt;
    return CourseHandicap(*i, *s);
}

bool HolesGatePassed(HolesType type, int holesPlayed)
{
    return type == HolesType::Eighteen ? holesPlayed > 17 : holesPlayed > 8;
}

int EscExcess(const EscLimit &limit, std::span<const int16_t> strokes, std::span<const int16_t> scoreToPar)
{
    int sum = 0;
    // With a maximum of 7, holes of 8 and 9 strokes add 1 and 2.
    for (int16_t v : limit.parPlusTwo ? scoreToPar : strokes)
        if (v > limit.max)
            sum += v - limit.max;
    return sum;
}

std::optional<int16_t> DifferentialTenths(int adjustedGross, Fixed rating, Fixed slope)
{
    if (slope.units == 0)
        return std::nullopt;
    // (A - R) x 113 x 10 / S in tenths; the units of the two figures cancel.
    const Wide num = (adjustedGross * Fixed::kOne - rating.units) * 1130;
    // For 78 / 71.5 / 130 this is 6.5 x 1130 / 130 = 56.5, which goes to the even 56.
    return Fit16(DivHalfEven(num, slope.units));
}

std::optional<int16_t> DifferentialTenths(int adjustedGross, float rating, float slope)
{
    auto r = FromSingle(rating);
    auto s = FromSingle(slope);
    if (!r || !s)
        return std::nullopt;
    return DifferentialTenths(adjustedGross, *r, *s);
}

std::optional<int16_t> ProratedDifferentialTenths(int adjustedGross, Fixed rating, Fixed slope, int holesPlayed)
{
    if (slope.units == 0 || holesPlayed == 0)
        return std::nullopt;
    // ((A - R H / 18) x 113 / S x 18) / H x 10 = (18 A - R H) x 1130 / (S H)
    const Wide num = (Wide(18) * adjustedGross * Fixed::kOne - rating.units * holesPlayed) * 1130;
    const Wide den = slope.units * holesPlayed;
    return Fit16(DivHalfEven(num, den));
}

QString FormatTenths(int64_t tenths)
{
    const bool negative = tenths < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart. The
    // sign is added separately, since -5 / 10 would lose it.
    const uint64_t a = negative ? uint64_t(0) - uint64_t(tenths) : uint64_t(tenths);
    QString s = QString::number(a / 10) + QLatin1Char('.') + QString::number(a % 10);
    return negative ? QLatin1Char('-') + s : s;
}

RoundFigures ComputeRoundFigures(const RoundFiguresInput &in)
{
    RoundFigures out;
    out.limit = EscMaximum(in.type, in.courseHandicap, in.escOption);
    out.excess = EscExcess(out.limit, in.strokes, in.scoreToPar);
    out.adjustedGross = AdjustedGross(in.gross, out.excess);
    // The limit, excess and adjusted gross are still returned when the rating or SLOPE is absent.
    if (!in.rating || !in.slope)
        return out;
    out.differentialTenths = in.prorateHoles > 0
                                 ? ProratedDifferentialTenths(out.adjustedGross, *in.rating, *in.slope, in.prorateHoles)
                                 : DifferentialTenths(out.adjustedGross, *in.rating, *in.slope);
    return out;
}

} // namespace handicap
