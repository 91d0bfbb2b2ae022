#include "handicap/index_rules.h"

#include "handicap/round_rules.h"

namespace handicap {

int BestDifferentialCount(int e)
{
    if (e <= 0)
        return 0;
    if (e <= 6)
        return 1;
    if (e <= 16)
        return (e - 3) / 2; // 7-8 -> 2, 9-10 -> 3, ..., 15-16 -> 6
    if (e >= 20)
        return 10;
    return e - 10; // 17 -> 7, 18 -> 8, 19 -> 9
}

namespace {
Wide Sum(std::span<const Fixed> best)
{
    Wide s = 0;
    for (Fixed f : best)
        s += f.micros;
    return s;
}
} // namespace

int64_t IndexTenthsFromBest(std::span<const Fixed> best)
{
    return IndexTenthsFromSum(Sum(best), int(best.size()));
}

bool IndexFactorBelow400(std::span<const Fixed> best)
{
    return IndexFactorBelow400FromSum(Sum(best), int(best.size()));
}

int64_t CapIndexTenths(int64_t tenths, int sexCode)
{
    if (sexCode == 2 && tenths > kMaleIndexCapTenths)
        return kMaleIndexCapTenths;
    if (sexCode == 3 && tenths > kFemaleIndexCapTenths)
        return kFemaleIndexCapTenths;
    return tenths;
}

int IndexWindowStart(std::span<const float> d)
{
    const int count = int(d.size());
    int start = count > 19 ? count - 19 : 1;
    int usable = 0;
    for (int i = count; i >= 1 && usable < 20; --i) {
        if (d[size_t(i - 1)] == kNoDifferentialMarker)
            --start;
        else
            ++usable;
    }
    return start < 1 ? 1 : start;
}

QString IndexLabelText(int64_t tenths)
{
    const QString sign = tenths < 0 ? QStringLiteral("+ ") : QStringLiteral(" ");
    return sign + FormatTenths(tenths < 0 ? -tenths : tenths);
}

QString NineHoleIndexLetter(int64_t tenths, int sexCode)
{
    const int64_t size = tenths < 0 ? -tenths : tenths;
    if (sexCode == 2)
        return size > 182 ? QStringLiteral("J") : QStringLiteral("N");
    if (sexCode == 3)
        return size > 202 ? QStringLiteral("J") : QStringLiteral("N");
    return {};
}

} // namespace handicap
