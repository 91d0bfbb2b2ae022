/*
 * Works out the index from summed differentials, finds where its window of rounds starts and forms
 * the label texts. Figures stay whole numbers throughout: exact units while summing, tenths once
 * divided.
 */
#include "handicap/index_rules.h"

#include "handicap/round_rules.h"

namespace handicap {

namespace {
Wide Sum(std::span<const Fixed> best)
{
    Wide s = 0;
    for (Fixed f : best)
        s += f.units;
    return s;
}
} // namespace

int64_t IndexTenthsFromBest(std::span<const Fixed> best)
{
    // (sum / N) x 0.96 in tenths = sum x 96 / (N x 10^15 x 10)
    return DivTruncate(Sum(best) * 96, Wide(best.size()) * Fixed::kOne * 10);
}

// Cross-multiplying avoids a division, so nothing is rounded before the comparison.
bool IndexFactorBelow400(std::span<const Fixed> best)
{
    // sum / N x 0.96 < 400  <=>  sum x 96 < 40,000 x N
    return Sum(best) * 96 < 40000 * Fixed::kOne * Wide(best.size());
}

int IndexWindowStart(std::span<const float> d)
{
    const int count = int(d.size());
    int start = count > 19 ? count - 19 : 1;
    int usable = 0;
    // With 25 rounds start begins at 6; markers at rounds 10 and 24 move it to 4, which leaves 20
    // usable rounds.
    for (int i = count; i >= 1 && usable < 20; --i) {
        if (d[size_t(i - 1)] == kNoDifferentialMarker)
            --start;
        else
            ++usable;
    }
    // With fewer than 20 rounds, markers push start below 1.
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
