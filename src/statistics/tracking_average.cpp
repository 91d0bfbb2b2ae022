/*
 * Turns the selected rounds into the points, extremes and average of the tracking graph, and
 * builds the report's summary line. One pass collects the stored Singles for display while
 * comparing and adding them as Fixed values; the label texts are made after it, once at least one
 * round has counted.
 */
#include "statistics/tracking_average.h"

#include "handicap/exact.h"
#include "model/legacy_sign.h"
#include "model/legacy_text.h"

#include <cmath>

namespace statistics {

namespace {

// A stored value as the labels show it: sign text and shortest absolute value.
QString SignedValueText(float value)
{
    return SignText(value) + CStr(std::fabs(value));
}

} // namespace

std::optional<TrackingAverage> ComputeTrackingAverage(std::span<const RoundRecord> rounds,
                                                      const RoundSelector &selected)
{
    using handicap::Fixed;
    TrackingAverage t;
    Fixed highest, lowest;
    handicap::Wide sum = 0;
    for (const RoundRecord &round : rounds) {
        if (!selected(round) || round.CourseAverageSrp == kNoCourseAverage)
            continue;
        // A value that gives no Fixed is passed over before anything is counted, so rounds, points
        // and sum stay in step.
        const std::optional<Fixed> value = handicap::FromSingle(round.CourseAverageSrp);
        if (!value)
            continue;
        // Highest and lowest of the plotted values; ties keep the one found first.
        if (t.rounds == 0 || *value > highest) {
            highest = *value;
            t.highest = round.CourseAverageSrp;
        }
        if (t.rounds == 0 || *value < lowest) {
            lowest = *value;
            t.lowest = round.CourseAverageSrp;
        }
        sum += value->units;
        ++t.rounds;
        t.points.push_back(round.CourseAverageSrp);
    }
    // Leaves before the division below, whose divisor would be 0.
    if (t.rounds < 1)
        return std::nullopt;
    // Dividing by a tenth of kOne for each round gives the mean in tenths: 1.5 and 2.0 add up to
    // 3.5, the quotient is 17.5, and the half goes to the even 18, shown as 1.8.
    t.averageTenths = handicap::DivHalfEven(sum, handicap::Wide(t.rounds) * (Fixed::kOne / 10));
    t.pnlhigh = SignedValueText(t.highest);
    t.pnllow = SignedValueText(t.lowest);
    t.pnlavg = SignedTenthsText(t.averageTenths);
    t.pnlrounds = CStr(t.rounds);
    return t;
}

int TrackingAverageResetPointCount(int roundsOnFile)
{
    return roundsOnFile + 5;
}

QString TrackingSummaryLine(const QString &pnlavg, const QString &pnlhigh, const QString &pnllow)
{
    return QStringLiteral("Tracking Average:") + pnlavg + QStringLiteral("             Highest: ") + pnlhigh +
           QStringLiteral("                Lowest: ") + pnllow;
}

} // namespace statistics
