#include "handicap/index_rules.h"

#include "handicap/round_rules.h"

namespace handicap {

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
