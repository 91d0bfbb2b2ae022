/*
 * Checks what is typed into the range boxes and builds the texts shown for visits. A key press
 * only records a refusal in mBadKey; the following key release acts on it, or else runs
 * CheckBoxText, which CheckVisitBoxes also applies to the boxes in turn. Results come back as
 * small structs for the window to act on.
 */
#include "golfers_courses/range_logic.h"

#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/legacy_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace range {

namespace {
bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool Takes(RangeBox box, int character)
{
    return IsDigit(character) || (box == RangeBox::Cost && character == '.');
}

int MaxLength(RangeBox box)
{
    switch (box) {
    case RangeBox::Drives:
        return kDrivesMaxLength;
    case RangeBox::Irons:
        return kIronsMaxLength;
    case RangeBox::Cost:
        return kCostMaxLength;
    }
    return 0;
}

// A number as Str writes it, right-aligned in four characters.
QString Field4(int number)
{
    // Str puts a blank before a non-negative number, so 50 becomes " 50" and is padded to "  50";
    // the largest total, 499 + 499 = 998, still fits.
    return Format(Str(number), QStringLiteral("@@@@"));
}
} // namespace

KeyPressOutcome RangeEntryRules::KeyPress(RangeBox box, int character)
{
    // Enter returns before the refusal check, so it moves the focus without marking the box.
    if (character == 13) {
        switch (box) {
        case RangeBox::Drives:
            return {true, RangeFocus::Irons};
        case RangeBox::Irons:
            return {true, RangeFocus::Cost};
        case RangeBox::Cost:
            return {true, RangeFocus::Save};
        }
    }
    if (!Takes(box, character))
        mBadKey = 1;
    return {};
}

KeyUpOutcome RangeEntryRules::KeyUp(RangeBox box, const QString &text)
{
    if (mBadKey != 0) {
        // The refusal is used up here and the text is not checked, so no limit message comes with
        // it.
        mBadKey = 0;
        return {true, false};
    }
    return CheckBoxText(box, text);
}

KeyUpOutcome CheckBoxText(RangeBox box, const QString &text)
{
    if (text.size() > MaxLength(box) ||
        !std::all_of(text.begin(), text.end(), [box](QChar c) { return Takes(box, c.unicode()); }))
        return {true, false};
    // Length and characters are checked first, so the value here comes from at most three digits:
    // 499 passes, 500 is emptied with the message.
    if (box != RangeBox::Cost && BoxValue(text) > kMaxBalls)
        return {true, true};
    return {};
}

std::optional<BoxCheck> CheckVisitBoxes(const QString &drivesText, const QString &ironsText, const QString &costText)
{
    const std::pair<RangeBox, const QString &> boxes[] = {
        {RangeBox::Drives, drivesText}, {RangeBox::Irons, ironsText}, {RangeBox::Cost, costText}};
    for (const auto &[box, text] : boxes)
        if (const KeyUpOutcome outcome = CheckBoxText(box, text); outcome.emptyBox)
            return BoxCheck{box, outcome};
    return std::nullopt;
}

double BoxValue(const QString &text)
{
    return Val(text);
}

QString TotalText(const QString &drivesText, const QString &ironsText)
{
    const double sum = BoxValue(drivesText) + BoxValue(ironsText);
    if (sum == 0.0)
        return {};
    return QString::number(static_cast<long long>(std::llround(sum)));
}

QString MoneyText(double amount)
{
    return Format(amount, QStringLiteral("$00.00"));
}

QString VisitLine(double date, int drives, int irons, int total, float cost)
{
    QString line = FormatOleDate(date, QStringLiteral("mm-dd-yy"));
    line += QStringLiteral("  ") + Field4(drives) + QLatin1Char(' ') + Field4(irons) + QLatin1Char(' ') +
            Field4(total) + QStringLiteral("  ");
    // Without a cost the line still ends in two blanks.
    if (cost > 0)
        line += Format(cost, QStringLiteral("$00.00"));
    return line;
}

} // namespace range
