// The rules of the golfer list, free of widgets: the sex and holes text beside a golfer, the name order of
// the golfer file, the golfer whose files are in use, the number a new golfer gets, and the geometry of the list
// of option buttons in the golfers window.
#pragma once

#include "model/exchange_sort.h"

#include <QString>

#include <functional>

namespace golfers {

inline constexpr int kMaxGolfers = 8; // besides the owner
inline constexpr int kMaxGolferNumber = 32767;

// "M- 18", "F- 9": the sex letter and a dash, then the holes type with a leading blank; a sex code other
// than 2 (male) or 3 (female) gives no text.
QString SexHolesText(int sexCode, int holesMode);

// Sort key of a golfer: the stored 25-character name upper-cased (UCase, so it keeps its length), without its leading blanks (its trailing
// blanks stay, so a name sorts before a longer one that begins with it).
QString NameSortKey(const QString &storedName);

// The exchange sort by name over golfers 1 to count. Equal keys end in the order that sort leaves them.
template <class Golfers>
void SortGolfersByName(Golfers &golfers, int count)
{
    ExchangeSortRange(golfers, 1, count, [](const auto &a, const auto &b) {
        return NameSortKey(a.Name.str()) < NameSortKey(b.Name.str());
    });
}

// The number for a new golfer: the next one after lastNumber whose files do not exist yet (so that a new
// golfer never inherits files left on disk); 0 when the numbers are used up.
int NextGolferNumber(int lastNumber, const std::function<bool(int number)> &filesExist);

// Geometry of the golfers window in twips (left, top, width, height as designed; tops computed).
enum class GolferWindowMode { Add, Select };
inline constexpr int kGolferAddMode = 5555;
inline constexpr int kGolferSelectMode = 4555;
inline constexpr int kOptionHeight = 465;  // H0, the designed height of the owner's option
inline constexpr int kOptionSpacing = 400; // from one option to the next
inline constexpr int kDesignedClientHeight = 5955;
inline constexpr int kWindowFrameHeight = 405; // title bar and borders of a fixed dialog window
inline constexpr int kButtonHeight = 495;

struct GolferListGeometry {
    int ownerOptionTop = 0;
    int ownerLabelTop = 0;
    int optionTop(int i) const { return ownerOptionTop + kOptionSpacing * i; }
    int labelOffset = 100;  // golfers' labels below the top of their option
    int buttonRowTop = 0;   // "&Delete" and "&Apply"
    int closeButtonTop = 0; // "&Cancel"
    int outerHeight = 0;    // the window's height, title bar and borders included
    int clientHeight() const { return outerHeight - kWindowFrameHeight; }
};
GolferListGeometry LayoutGolferList(GolferWindowMode mode, int golferCount);

} // namespace golfers
