/*
 * Turns golfer codes into list text, names into sort keys, a last number into the next free one,
 * and a golfer count into window positions. The functions share no state and can be called in any
 * order. Disk access comes in as a callback, and positions go back in a struct of twips.
 */
#include "golfers_courses/golfer_logic.h"

#include "model/legacy_text.h"

#include <cmath>

namespace golfers {

QString SexHolesText(int sexCode, int holesMode)
{
    QString sex;
    if (sexCode == 2)
        sex = QStringLiteral("M-");
    else if (sexCode == 3)
        sex = QStringLiteral("F-");
    else
        return {};
    const QString holes = holesMode < 0 ? QString::number(holesMode) : QLatin1Char(' ') + QString::number(holesMode);
    return sex + holes;
}

QString NameSortKey(const QString &storedName)
{
    return UCase(LTrim(storedName));
}

int NextGolferNumber(int lastNumber, const std::function<bool(int)> &filesExist)
{
    // A lastNumber of 32767 skips the loop and gives 0; an empty filesExist accepts the first
    // number tried.
    for (int number = lastNumber + 1; number <= kMaxGolferNumber; ++number)
        if (!filesExist || !filesExist(number))
            return number;
    return 0;
}

GolferListGeometry LayoutGolferList(GolferWindowMode mode, int golferCount)
{
    GolferListGeometry g;
    const double h0 = kOptionHeight;
    if (mode == GolferWindowMode::Select) {
        g.ownerOptionTop = static_cast<int>(std::lround(h0 / 15.5));
        g.ownerLabelTop = g.ownerOptionTop + 150;
        g.outerHeight = static_cast<int>(h0 * golferCount + h0 * 3.5);
        static const double factors[] = {1.4, 1.45, 1.6, 1.7, 1.8, 1.9, 1.9, 1.9, 1.9};
        // Only the factor index is clamped to 0..8; optionTop takes the raw count. With 3 golfers
        // the row is at 30 + 1200 + 1.7 * 465 = 2020.5, cut to 2020.
        const int n = golferCount < 0 ? 0 : (golferCount > kMaxGolfers ? kMaxGolfers : golferCount);
        g.buttonRowTop = static_cast<int>(g.optionTop(golferCount) + factors[n] * h0);
        g.closeButtonTop = g.buttonRowTop;
    } else {
        g.ownerOptionTop = static_cast<int>(std::lround(h0 * 2.6451612903));
        g.ownerLabelTop = g.ownerOptionTop + 100;
        g.outerHeight = kDesignedClientHeight + kWindowFrameHeight;
        g.buttonRowTop = static_cast<int>(h0 * 8.5);
        g.closeButtonTop = g.outerHeight - 2 * kButtonHeight;
    }
    return g;
}

} // namespace golfers
