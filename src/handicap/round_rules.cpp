#include "handicap/round_rules.h"

#include <algorithm>

namespace handicap {

std::optional<int16_t> detail::CourseHandicapWide(Fixed index, Fixed slope)
{
    Wide num = Wide(index.micros) * Wide(slope.micros);
    Wide den = Wide(113) * Fixed::kOne * Fixed::kOne;
    return Fit16(DivHalfAwayFromZero(num, den));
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

int ExcessOver(std::span<const int16_t> values, int limit)
{
    int sum = 0;
    for (int16_t v : values)
        sum += std::max(v - limit, 0); // no branch on the scores
    return sum;
}

int EscExcess(const EscLimit &limit, std::span<const int16_t> strokes, std::span<const int16_t> scoreToPar)
{
    return limit.parPlusTwo ? ExcessOver(scoreToPar, limit.max) : ExcessOver(strokes, limit.max);
}

std::optional<int16_t> detail::DifferentialTenthsWide(int adjustedGross, Fixed rating, Fixed slope)
{
    Wide num = (Wide(adjustedGross) * Fixed::kOne - rating.micros) * 1130;
    return Fit16(DivHalfEven(num, slope.micros));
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
    if (slope.micros == 0 || holesPlayed == 0)
        return std::nullopt;
    // ((A - R H / 18) x 113 / S x 18) / H x 10 = (18 A - R H) x 1130 / (S H)
    Wide num = (Wide(18) * adjustedGross * Fixed::kOne - Wide(rating.micros) * holesPlayed) * 1130;
    Wide den = Wide(slope.micros) * holesPlayed;
    return Fit16(DivHalfEven(num, den));
}

QString FormatTenths(int64_t tenths)
{
    const bool negative = tenths < 0;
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
    if (!in.rating || !in.slope)
        return out;
    out.differentialTenths = in.prorateHoles > 0
                                 ? ProratedDifferentialTenths(out.adjustedGross, *in.rating, *in.slope, in.prorateHoles)
                                 : DifferentialTenths(out.adjustedGross, *in.rating, *in.slope);
    return out;
}

} // namespace handicap
