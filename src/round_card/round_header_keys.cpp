/*
 * Decides what a key or mouse press in the header boxes leads to, without touching a widget or
 * keeping any state. Each handler fills an outcome struct from the box text and the typed
 * character, using the small predicates and formatters above it, and the caller carries the
 * outcome out. The SLOPE range test also serves the checks of Save.
 */
#include "round_card/round_header_keys.h"

#include "model/legacy_format.h"
#include "model/legacy_sign.h"
#include "model/legacy_text.h"

#include <cstdlib>

namespace round_header {

using round_entry::CellValue;
using round_entry::kBack;
using round_entry::kEnter;

namespace {

bool IsDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

bool RatingKeyTaken(int ch)
{
    return ch == kBack || ch == '.' || IsDigit(ch);
}

bool SlopeKeyTaken(int ch)
{
    return ch == kBack || IsDigit(ch);
}

QString RatingEnterText(const QString &text)
{
    return Format(CellValue(text), QStringLiteral("##.0"));
}

bool SlopeValueInRange(const QString &text)
{
    const double v = CellValue(text);
    // Both ends pass, so 55 and 155 are accepted; an empty box counts as 0 and is refused.
    return v >= 55 && v <= 155;
}

HeaderKeyOutcome RatingKeyPress(const QString &text, int ch)
{
    HeaderKeyOutcome out;
    if (ch == kEnter) {
        out.text = RatingEnterText(text);
        out.recalculate = true;
        out.focus = HeaderFocus::RoundList;
    }
    out.ch = RatingKeyTaken(ch) ? ch : 0;
    return out;
}

HeaderKeyOutcome SlopeKeyPress(const QString &text, int ch)
{
    HeaderKeyOutcome out;
    out.ch = SlopeKeyTaken(ch) ? ch : 0;
    if (ch != kEnter)
        return out;
    if (!SlopeValueInRange(text)) {
        // The box keeps the wrong value; Save checks it again.
        out.message = kSlopeRange;
        out.focus = HeaderFocus::Slope;
        return out;
    }
    out.courseHandicapSlope = CellValue(text);
    out.recalculate = true;
    out.focus = HeaderFocus::RoundList;
    return out;
}

QString CourseHandicapPanelText(int courseHandicap)
{
    // Str gets the absolute value because the sign character in front already tells plus from
    // ordinary; -3 itself would bring a minus along.
    return PlusHandicapSignChar(courseHandicap) + Str(std::abs(courseHandicap));
}

HeaderMouseOutcome HeaderBoxMouseDown(bool courseStillToPick)
{
    HeaderMouseOutcome out;
    if (courseStillToPick) {
        out.clearDataChanged = true;
        out.message = round_entry::kCourseFirst;
        out.focus = HeaderFocus::CourseCombo;
    }
    return out;
}

HeaderFocus LabelMouseDown(HeaderLabel label)
{
    switch (label) {
    case HeaderLabel::Label19:
        return HeaderFocus::Rating;
    case HeaderLabel::Label18:
        return HeaderFocus::Fee;
    case HeaderLabel::Label17:
        return HeaderFocus::Slope;
    }
    // Reached only by a value outside the three enumerators; focus then stays where it is.
    return HeaderFocus::Stay;
}

} // namespace round_header
