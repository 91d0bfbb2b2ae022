// The rules of the driving-range log, free of widgets: the key rules of the three entry boxes, the total,
// the list line of a visit and the sums under the list, and the date order of the visits.
#pragma once

#include "model/exchange_sort.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace range {

enum class RangeBox { Drives, Irons, Cost };

// What the window does with a character typed into an entry box.
enum class RangeFocus { Stay, Irons, Cost, Save };
struct KeyPressOutcome {
    bool swallow = false; // the character is not typed
    RangeFocus focus = RangeFocus::Stay;
};
// What the window does when a key is released in an entry box.
struct KeyUpOutcome {
    bool emptyBox = false;
    bool showLimitMessage = false; // "Number Entered Cannot Exceed 499!"
};

inline constexpr int kMaxBalls = 499;
inline constexpr int kDrivesMaxLength = 3;
inline constexpr int kIronsMaxLength = 3;
inline constexpr int kCostMaxLength = 5;

// The entry boxes share one flag: a refused character is typed as usual and marks the box, and the next key
// release in an entry box empties that box (its whole text). Without a pending refusal the release checks
// the box's text (CheckBoxText).
class RangeEntryRules {
public:
    KeyPressOutcome KeyPress(RangeBox box, int character);
    KeyUpOutcome KeyUp(RangeBox box, const QString &text);
    bool badKeyPending() const { return mBadKey != 0; }
    void reset() { mBadKey = 0; }

private:
    int mBadKey = 0;
};

// What the keys of a box let into it: digits, and in the cost box also ".", up to the box's length. A text
// with anything else (a paste, a drop ...) is emptied; a drives or irons value above 499 is emptied with
// "Number Entered Cannot Exceed 499!". The check of a key release, of any text the user put into a box by
// other means, and of Save.
KeyUpOutcome CheckBoxText(RangeBox box, const QString &text);

// Save checks the three boxes again before it writes: the first box whose text fails CheckBoxText, with
// what its check does; none when all pass.
struct BoxCheck {
    RangeBox box = RangeBox::Drives;
    KeyUpOutcome outcome;
};
std::optional<BoxCheck> CheckVisitBoxes(const QString &drivesText, const QString &ironsText, const QString &costText);

// The number a box's text begins with (0 for an empty text).
double BoxValue(const QString &text);
// The total box: drives plus irons as plain digits, empty when the sum is 0.
QString TotalText(const QString &drivesText, const QString &ironsText);

// One line of the list of visits: date "mm-dd-yy", two blanks, drives, irons and total each right-aligned
// in four characters and separated by a blank, two blanks, and the cost as "$00.00" when it is above 0.
QString VisitLine(double date, int drives, int irons, int total, float cost);

struct RangeSums {
    std::int32_t drives = 0;
    std::int32_t irons = 0;
    std::int32_t total = 0;
    float cost = 0.0f;
    void add(int visitDrives, int visitIrons, int visitTotal, float visitCost)
    {
        drives += visitDrives;
        irons += visitIrons;
        total += visitTotal;
        cost += visitCost;
    }
};
// "$00.00": at least two digits before the point, two after.
QString MoneyText(double amount);

} // namespace range

namespace range {
inline double DateKey(double date)
{
    return date;
}
template <class Tagged>
double DateKey(const Tagged &date)
{
    return date.toDouble();
}

// Ascending by date with the exchange sort over items 1 to count. Equal dates keep the order that sort leaves
// them in.
template <class Visits>
void SortVisitsByDate(Visits &visits, int count)
{
    ExchangeSortRange(visits, 1, count, [](const auto &a, const auto &b) { return DateKey(a.Date) < DateKey(b.Date); });
}
} // namespace range
