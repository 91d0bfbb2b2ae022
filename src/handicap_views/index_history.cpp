/*
 * Decides which indexes are plotted and how the extremes are labelled, without touching the
 * window. Stored indexes pass through Add, which keeps the highest and lowest; the caller then
 * asks whether the current index joins as the last point. Both sources go through the same
 * sentinel test.
 */
#include "handicap_views/index_history.h"

#include "handicap/handicap_procedures.h"
#include "handicap_views/index_window_lines.h"
#include "model/legacy_format.h"

#include <cmath>

namespace handicap_views {

void IndexHistory::Add(float index)
{
    points.push_back(index);
    // Two separate tests, because the first index has to set both: a lone 12.4 becomes highest and
    // lowest.
    if (index > highest)
        highest = index;
    if (index < lowest)
        lowest = index;
}

std::optional<float> CurrentIndexPoint(const TaggedValue &handicapIndex)
{
    const std::optional<handicap::Fixed> figure = IndexFigure(handicapIndex);
    if (!figure)
        return std::nullopt;
    const float value = float(double(figure->units) / double(handicap::Fixed::kOne));
    if (IsIndexSentinel(value))
        return std::nullopt;
    return value;
}

bool IsIndexSentinel(float storedIndex)
{
    // NaN is named separately because it fails both comparisons.
    return storedIndex == 100.0f || storedIndex >= 1000.0f || std::isnan(storedIndex);
}

IndexHistory IndexHistoryOfRounds(std::span<const RoundRecord> rounds, const round_filter::Selection &selection)
{
    IndexHistory history;
    // Starts at position 5, the sixth round.
    for (size_t i = kIndexHistoryMinimumRounds - 1; i < rounds.size(); ++i) {
        const RoundRecord &round = rounds[i];
        if (!round_filter::IsSelected(round, selection))
            continue;
        if (round.Differential == kNoDifferential || IsIndexSentinel(round.IndexAtRound))
            continue;
        history.Add(round.IndexAtRound);
    }
    return history;
}

bool IndexHistoryInsufficient(int dialogCount, const IndexHistory &history)
{
    return dialogCount < 2 || history.points.empty();
}

bool IndexHistoryTakesCurrentIndex(std::span<const RoundRecord> rounds, const round_filter::Selection &selection)
{
    if (rounds.empty() || !selection.to)
        return false;
    // Takes the last element as the newest, so the rounds must be in date order.
    const RoundRecord &newest = rounds.back();
    return *selection.to >= newest.Date.toDouble() &&
           (selection.allCourses || round_filter::SameCourse(newest, selection.course));
}

QString IndexHistoryLabel(float index, int holesMode, int sexCode)
{
    // Formatted without its sign, which the prefix expresses: -1.2 gives "+ 1.2" and 12.4 gives "
    // 12.4".
    const QString size = Format(std::fabs(index), QStringLiteral("##0.0"));
    QString label = (index < 0 ? QStringLiteral("+ ") : QStringLiteral(" ")) + size;
    if (holesMode == 9)
        label += NineHoleLetterOfLabel(size, sexCode);
    return label;
}

} // namespace handicap_views
