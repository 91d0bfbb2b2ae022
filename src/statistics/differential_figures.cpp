/*
 * Turns the differentials of the selected rounds into graph points and label texts in one pass.
 * The figures stay in exact fixed-point units until the loop is done, so each is rounded once,
 * while the points keep the stored values in the order of the rounds.
 */
#include "statistics/differential_figures.h"

#include "handicap/exact.h"
#include "handicap/round_rules.h"
#include "model/legacy_text.h"

namespace statistics {

std::optional<DifferentialPerformance> ComputeDifferentialPerformance(std::span<const RoundRecord> rounds,
                                                                      const RoundSelector &selected)
{
    using handicap::Fixed;
    DifferentialPerformance p;
    Fixed highest, lowest;
    handicap::Wide sum = 0;
    for (const RoundRecord &round : rounds) {
        if (!selected(round) || round.Differential == kNoDifferential)
            continue;
        // A value that gives no Fixed is passed over before anything is counted, so p.rounds stays
        // equal to the number of points.
        const std::optional<Fixed> d = handicap::FromSingle(round.Differential);
        if (!d)
            continue;
        // Highest and lowest of the plotted values; ties keep the one found first.
        if (p.rounds == 0 || *d > highest)
            highest = *d;
        if (p.rounds == 0 || *d < lowest)
            lowest = *d;
        sum += d->units;
        ++p.rounds;
        p.points.push_back(round.Differential);
    }
    if (p.rounds < 2)
        return std::nullopt;
    p.highestTenths = handicap::RoundToTenths(highest);
    p.lowestTenths = handicap::RoundToTenths(lowest);
    // One division by both the count and the units in a tenth rounds only once: 12.0 and 12.5 give
    // 24.5 / 0.2 = 122.5, which goes to the even 122.
    p.averageTenths = handicap::DivHalfEven(sum, handicap::Wide(p.rounds) * (Fixed::kOne / 10));
    p.pnlhigh = handicap::FormatTenths(p.highestTenths);
    p.pnllow = handicap::FormatTenths(p.lowestTenths);
    p.pnlavg = handicap::FormatTenths(p.averageTenths);
    p.pnlrounds = CStr(p.rounds);
    return p;
}

QString DifferentialSummaryLine(const QString &pnlavg, const QString &pnlhigh, const QString &pnllow)
{
    return QStringLiteral("Average Differential: ") + pnlavg + QStringLiteral("             Highest: ") + pnlhigh +
           QStringLiteral("                Lowest: ") + pnllow;
}

} // namespace statistics
