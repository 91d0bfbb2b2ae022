/*
 * Writes a value through a mask. Each numeric overload supplies a decimal form, a plain text and a
 * double, and kindOf picks which one the mask uses, or none when the mask is purely literal. A
 * text goes through the same choice, but is read as a number or date where the mask asks for one
 * and comes back unchanged when that fails. The date overloads skip the choice and hand the mask
 * straight to FormatDate. The number and text formatters share parseMask, so a quoted 0 or @ never
 * counts as a placeholder.
 */
#include "model/legacy_format.h"

#include "model/legacy_date.h"
#include "model/legacy_decimal.h"
#include "model/legacy_text.h"

#include <charconv>
#include <string>
#include <vector>

namespace {
// One character of a mask: a placeholder or a literal (escapes and quotes already resolved).
struct MaskChar {
    QChar ch;
    bool literal = false;
};

// A backslash at the very end of the mask is dropped, and a quote left open runs to the end.
std::vector<MaskChar> parseMask(const QString &mask)
{
    std::vector<MaskChar> out;
    qsizetype i = 0;
    while (i < mask.size()) {
        const QChar c = mask[i];
        if (c == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                out.push_back({mask[i + 1], true});
            i += 2;
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = mask.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            for (qsizetype k = i + 1; k < stop; ++k)
                out.push_back({mask[k], true});
            i = stop + 1;
        } else {
            out.push_back({c, false});
            ++i;
        }
    }
    return out;
}

bool isDigitPlaceholder(const MaskChar &m)
{
    return !m.literal && (m.ch == QLatin1Char('0') || m.ch == QLatin1Char('#'));
}

bool isTextPlaceholder(const MaskChar &m)
{
    return !m.literal && (m.ch == QLatin1Char('@') || m.ch == QLatin1Char('&'));
}

enum class MaskKind { Empty, Number, Text, Date, Literal };

// The order settles mixed masks: one unquoted 0 or # makes a number mask whatever else it holds,
// and @ or & wins over date letters. So "0 d" is a number mask with a plain d.
MaskKind kindOf(const QString &mask)
{
    if (mask.isEmpty())
        return MaskKind::Empty;
    const auto chars = parseMask(mask);
    bool text = false;
    for (const MaskChar &m : chars) {
        if (isDigitPlaceholder(m))
            return MaskKind::Number;
        if (isTextPlaceholder(m))
            text = true;
    }
    if (text)
        return MaskKind::Text;
    if (IsDateMask(mask))
        return MaskKind::Date;
    return MaskKind::Literal;
}

// Works on its own copy of the decimal. Rounding comes before the split into integer and fraction
// digits because a carry can add an integer digit: 9.96 with "0.0" gives "10.0".
QString formatNumber(LegacyDecimal d, const QString &mask)
{
    const auto chars = parseMask(mask);
    qsizetype point = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(chars.size()); ++i) {
        if (!chars[i].literal && chars[i].ch == QLatin1Char('.')) {
            point = i;
            break;
        }
    }
    const qsizetype intEnd = point < 0 ? static_cast<qsizetype>(chars.size()) : point;
    std::vector<qsizetype> intPlaces, fracPlaces;
    bool percent = false;
    for (qsizetype i = 0; i < static_cast<qsizetype>(chars.size()); ++i) {
        if (isDigitPlaceholder(chars[i]))
            (i < intEnd ? intPlaces : fracPlaces).push_back(i);
        if (!chars[i].literal && chars[i].ch == QLatin1Char('%'))
            percent = true;
    }
    // Scaling before rounding makes the decimals count on the percentage: 0.1256 with "0.0%" gives
    // "12.6%". Zero must keep pointPos 0, or its empty digits would be padded to "00" below.
    if (percent && !d.isZero())
        d.pointPos += 2;
    const int decimals = static_cast<int>(fracPlaces.size());
    d.roundToDecimals(decimals);

    // Integer digits, padded with zeros for the '0' places from the first '0' on.
    std::string intDigits;
    // Trailing zeros were trimmed from digits, so 1200 arrives as "12" with pointPos 4 and gets
    // them back here.
    if (d.pointPos > 0) {
        intDigits = d.digits.substr(0, std::min<size_t>(d.pointPos, d.digits.size()));
        if (static_cast<int>(intDigits.size()) < d.pointPos)
            intDigits += std::string(d.pointPos - intDigits.size(), '0');
    }
    size_t minDigits = 0;
    for (size_t k = 0; k < intPlaces.size(); ++k) {
        if (chars[intPlaces[k]].ch == QLatin1Char('0')) {
            // Counts the places from the first 0 rightwards, # included: "#0##" needs three
            // digits, so 5 is written "005".
            minDigits = intPlaces.size() - k;
            break;
        }
    }
    if (intDigits.size() < minDigits)
        intDigits.insert(0, minDigits - intDigits.size(), '0');

    // Fraction digits, exactly `decimals` of them.
    std::string fracDigits;
    for (int k = 0; k < decimals; ++k) {
        // A negative index stands for the zeros right after the point: 0.05 has pointPos -1, so k
        // = 0 gives '0' and k = 1 gives '5'.
        const int index = d.pointPos + k; // index into d.digits
        fracDigits += (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[index] : '0';
    }
    // A '#' place after the point shows its digit only while a non-zero digit or a '0' place follows.
    std::vector<bool> fracShown(decimals, false);
    bool keep = false;
    // Going from the right lets one kept digit keep those to its left: under "0.0##", 1.5 gives
    // "1.5" but 1.005 gives "1.005".
    for (int k = decimals - 1; k >= 0; --k) {
        keep = keep || fracDigits[k] != '0' || chars[fracPlaces[k]].ch == QLatin1Char('0');
        fracShown[k] = keep;
    }

    // Integer digits go to the integer places from the right; the first place takes any surplus.
    std::vector<std::string> placeText(chars.size());
    {
        qsizetype remaining = static_cast<qsizetype>(intDigits.size());
        for (qsizetype k = static_cast<qsizetype>(intPlaces.size()) - 1; k >= 0; --k) {
            if (remaining <= 0)
                break;
            if (k == 0) {
                placeText[intPlaces[k]] = intDigits.substr(0, remaining);
                remaining = 0;
            } else {
                placeText[intPlaces[k]] = intDigits.substr(remaining - 1, 1);
                --remaining;
            }
        }
        if (intPlaces.empty() && !intDigits.empty()) {
            // No integer places: the digits still stand before the point (or at the end).
            const qsizetype at = point >= 0 ? point : static_cast<qsizetype>(chars.size()) - 1;
            // Slot text replaces the mask character on output, so the digits put in the point's
            // slot must bring the "." along: 12.5 with ".00" gives "12.50".
            if (at >= 0)
                placeText[at] =
                    intDigits + (point >= 0 ? "." : std::string(1, static_cast<char>(chars[at].ch.unicode())));
        }
    }
    for (int k = 0; k < decimals; ++k)
        if (fracShown[k])
            placeText[fracPlaces[k]] = std::string(1, fracDigits[k]);

    QString out;
    const bool negative = d.negative && !d.isZero();
    if (negative)
        out += QLatin1Char('-');
    for (qsizetype i = 0; i < static_cast<qsizetype>(chars.size()); ++i) {
        // A digit place without text writes nothing, which is how an unused # disappears.
        if (isDigitPlaceholder(chars[i]) || (!placeText[i].empty())) {
            out += QString::fromStdString(placeText[i]);
            continue;
        }
        out += chars[i].ch;
    }
    return out;
}

// Works out which character of the text each place takes. Filling from the right, "ab" under "@@@"
// gives the indexes -1, 0 and 1, so the first place becomes a blank; an & there would stay empty.
QString formatText(const QString &text, const QString &mask)
{
    const auto chars = parseMask(mask);
    bool leftToRight = false;
    std::vector<qsizetype> places;
    for (qsizetype i = 0; i < static_cast<qsizetype>(chars.size()); ++i) {
        if (!chars[i].literal && chars[i].ch == QLatin1Char('!'))
            leftToRight = true;
        if (isTextPlaceholder(chars[i]))
            places.push_back(i);
    }
    std::vector<QString> placeText(chars.size());
    const qsizetype n = static_cast<qsizetype>(places.size());
    const qsizetype len = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        // Index into the text of the character for place k.
        const qsizetype index = leftToRight ? k : len - (n - k);
        if (index >= 0 && index < len)
            placeText[places[k]] = text.mid(index, 1);
        else if (chars[places[k]].ch == QLatin1Char('@'))
            placeText[places[k]] = QStringLiteral(" ");
    }
    // "abcd" under "@@" has c and d in the places and gets "ab" put before c; with "!" the places
    // hold a and b, and "cd" follows b.
    if (len > n && n > 0) {
        // A longer text is written whole: the surplus joins the first place (or the last, left to right).
        if (leftToRight)
            placeText[places[n - 1]] += text.mid(n);
        else
            placeText[places[0]].prepend(text.left(len - n));
    }
    QString out;
    for (qsizetype i = 0; i < static_cast<qsizetype>(chars.size()); ++i) {
        if (isTextPlaceholder(chars[i]))
            out += placeText[i];
        else if (!chars[i].literal && chars[i].ch == QLatin1Char('!'))
            continue;
        else
            out += chars[i].ch;
    }
    return out;
}

// The value plays no part here: the mask itself, with escapes and quotes resolved, is the result.
QString literalOnly(const QString &mask)
{
    QString out;
    for (const MaskChar &m : parseMask(mask))
        out += m.ch;
    return out;
}

QString formatDecimal(const LegacyDecimal &d, const QString &plainText, double asDouble, const QString &mask)
{
    switch (kindOf(mask)) {
    case MaskKind::Number:
        return formatNumber(d, mask);
    case MaskKind::Text:
        return formatText(plainText, mask);
    case MaskKind::Date:
        return FormatOleDate(asDouble, mask);
    case MaskKind::Literal:
        return literalOnly(mask);
    case MaskKind::Empty:
        break;
    }
    return plainText;
}
} // namespace

QString Format(double value, const QString &mask)
{
    return formatDecimal(LegacyDecimal::fromDouble(value), CStr(value), value, mask);
}

// Uses fromSingle because the double overload would take 71.7f at 15 digits, as 71.6999969482422.
QString Format(float value, const QString &mask)
{
    return formatDecimal(LegacyDecimal::fromSingle(value), CStr(value), value, mask);
}

// The double matters for date masks only, so a value above 2^53 keeps its exact digits under
// number and text masks.
QString Format(int64_t value, const QString &mask)
{
    return formatDecimal(LegacyDecimal::fromInteger(value), CStr(value), static_cast<double>(value), mask);
}

QString Format(const QString &text, const QString &mask)
{
    switch (kindOf(mask)) {
    case MaskKind::Number:
        // IsNumeric has to be asked first, because Val gives 0 for unreadable text and reads
        // "12abc" as 12.
        if (IsNumeric(text))
            return Format(Val(text), mask);
        return text;
    case MaskKind::Text:
        return formatText(text, mask);
    case MaskKind::Date:
        if (const auto date = DateValue(text))
            return FormatDate(*date, mask);
        return text;
    case MaskKind::Literal:
        return literalOnly(mask);
    case MaskKind::Empty:
        break;
    }
    return text;
}

QString Format(const QDate &date, const QString &mask)
{
    return FormatDate(date, mask);
}
QString Format(const QDateTime &dateTime, const QString &mask)
{
    return FormatDate(dateTime, mask);
}
