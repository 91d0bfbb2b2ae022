// The index history of the current golfer: the Tracking Handicap Index that was in force at each selected
// round from the golfer's sixth round on, and the current index when the filter reaches the newest round;
// the highest and lowest of them as the window shows them, and when the window refuses to draw.
#pragma once

#include "model/records.h"
#include "model/tagged_value.h"
#include "pickers/round_filter.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace handicap_views {

// The rounds the golfer must have on file before the history is drawn at all.
inline constexpr int kIndexHistoryMinimumRounds = 6;

inline const QString kIndexHistoryTooFewTitle = QStringLiteral("Tracking Handicap Index");
inline const QString kIndexHistoryTooFewText =
    QStringLiteral("You must enter at least 6 rounds to graph a History of your Tracking Handicap Index");
inline const QString kIndexHistoryInsufficientTitle = QStringLiteral("Tracking Handicap Index - History");
inline const QString kIndexHistoryInsufficientText =
    QStringLiteral("There are insufficient Handicap Rounds since the first revision to graph.\n"
                   "                     You need at least 2 rounds...");

// The points of the graph, in date order, with the highest and lowest of them (ties keep the first).
struct IndexHistory {
    std::vector<float> points;
    float highest = -100.0f;
    float lowest = 1000.0f;

    void Add(float index);
};

// A stored index that stands for no index: exactly 100.0, or 1000 and more (the 9-hole marker 3000).
bool IsIndexSentinel(float storedIndex);

// The stored indexes of the rounds from the sixth on that the selection takes and that have a differential
// and a stored index. The golfer's first five rounds are never looked at.
IndexHistory IndexHistoryOfRounds(std::span<const RoundRecord> rounds, const round_filter::Selection &selection);

// The window refuses to draw when the filter dialog counts fewer than 2 rounds or no round was plotted.
bool IndexHistoryInsufficient(int dialogCount, const IndexHistory &history);

// The current index joins the graph when the filter's To date is on or after the newest round and its course
// is all courses or the newest round's; the From date and the tournament-only choice do not count.
bool IndexHistoryTakesCurrentIndex(std::span<const RoundRecord> rounds, const round_filter::Selection &selection);

// The current index as the graph's last point: nothing when it holds no figure or stands for no index (the
// same values as a stored index, such as the 9-hole marker 3000), so that the point is left out.
std::optional<float> CurrentIndexPoint(const TaggedValue &handicapIndex);

// A highest or lowest label: "+ " before a plus index (stored below zero), one blank otherwise, and the
// size as "##0.0"; a 9-hole golfer's label ends in "J" or "N" by the size shown.
QString IndexHistoryLabel(float index, int holesMode, int sexCode);

} // namespace handicap_views
