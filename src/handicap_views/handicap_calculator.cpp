/*
 * Applies the key rules to a CalculatorBox without knowing the window, so the caller copies the
 * fields in and out. A press may set clearTextPending, and the next release consumes it.
 */
#include "handicap_views/handicap_calculator.h"

#include "handicap_views/course_handicaps.h"
#include "model/legacy_text.h"

namespace {

constexpr int kEnter = 13;

bool IsAcceptedKey(int keyAscii)
{
    return keyAscii == kEnter || keyAscii == '.' || (keyAscii >= '0' && keyAscii <= '9');
}

} // namespace

// 160 gives 155 and rewrites the text; 113 passes with its text untouched.
double ClampSlope(QString &text)
{
    double slope = Val(Trim(text));
    if (slope > kHighestSlope) {
        text = QStringLiteral("155");
        slope = kHighestSlope;
    }
    if (slope < kLowestSlope) {
        text = QStringLiteral("55");
        slope = kLowestSlope;
    }
    return slope;
}

int CalculatorKeyPress(CalculatorBox &box, int keyAscii, const TaggedValue &index)
{
    if (!IsAcceptedKey(keyAscii)) {
        box.clearTextPending = true;
        return keyAscii;
    }
    if (keyAscii != kEnter || box.text.isEmpty())
        return keyAscii;
    // Tested before clamping, which would turn 0 into 55 and compute a result for it.
    if (Val(Trim(box.text)) == 0) {
        box.text.clear();
        return 0;
    }
    const double slope = ClampSlope(box.text);
    // An empty result leaves the earlier one showing.
    if (const QString result = CalculatorResultText(index, slope); !result.isEmpty())
        box.result = result;
    return keyAscii;
}

void CalculatorKeyUp(CalculatorBox &box)
{
    if (box.clearTextPending) {
        box.clearTextPending = false;
        box.text.clear();
    }
}
