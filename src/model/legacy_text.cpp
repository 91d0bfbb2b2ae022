/*
 * Converts between numbers and text, and trims and capitalises texts. Str and CStr both print
 * through LegacyDecimal, but Str puts a blank where a minus sign would stand and drops the zero
 * before the point (" .5" against "0.5"). Val and IsNumeric share scanNumber but judge
 * differently: Val ignores blanks anywhere and takes the number the text starts with, while
 * IsNumeric trims only the ends and wants the whole text to be a number.
 */
#include "model/legacy_text.h"

#include "model/legacy_decimal.h"
#include "model/win1252.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {
QString withSignBlank(const LegacyDecimal &d, int maxDigits)
{
    QString text = QString::fromStdString(d.shortestText(maxDigits, false));
    // Negative zero is printed without a minus, so it needs the blank as well.
    if (!d.negative || d.isZero())
        text.prepend(QLatin1Char(' '));
    return text;
}

QString plain(const LegacyDecimal &d, int maxDigits)
{
    return QString::fromStdString(d.shortestText(maxDigits, true));
}

bool isBlankChar(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// Relies on the form scanNumber builds: no leading +, which from_chars rejects, and an e only with
// an exponent digit after it, so s[e + 1] exists.
double parseDecimal(const std::string &s)
{
    double value = 0.0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars leaves value unchanged on this error, so the exponent's sign has to decide: 1e400
    // gives infinity, 1e-400 zero.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large gives infinity; too small gives zero.
        const size_t e = s.find_first_of("eE");
        const bool hugeExponent = e != std::string::npos && s[e + 1] != '-';
        value = hugeExponent ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// "&H..." / "&O..." whole numbers: up to four hex digits' worth is a 16-bit value (so &HFFFF is -1),
// more, or a trailing "&", a 32-bit one.
double radixValue(const QString &s, int i, int radix)
{
    uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
        // Checking after each digit keeps the 64-bit value from wrapping, however long the text
        // is.
        if (value > 0xFFFFFFFFull)
            return std::numeric_limits<double>::infinity();
    }
    const bool longSuffix = i < s.size() && s[i] == QLatin1Char('&');
    // The suffix is what separates 65535 (&HFFFF&) from -1 (&HFFFF).
    if (!longSuffix && value <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Reads the number at the start of s (blanks already removed).  Returns the characters consumed.
int scanNumber(const QString &s, std::string &out)
{
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        if (s[i] == QLatin1Char('-'))
            out += '-';
        ++i;
    }
    int mantissaDigits = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 leaves only the ASCII ones.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        out += static_cast<char>(s[i].unicode());
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        out += '.';
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            out += static_cast<char>(s[i].unicode());
            ++i;
            ++mantissaDigits;
        }
    }
    // A sign or point may already be in out at this stage, so callers must check the count before
    // using it.
    if (mantissaDigits == 0)
        return 0;
    // D is rewritten as e for from_chars, so "1d3" is 1000. Without a digit after it the letter is
    // not consumed, and "5em" reads as 5.
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        int j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) {
            exponent += static_cast<char>(s[j].unicode());
            ++j;
        }
        const int firstDigit = j;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exponent += static_cast<char>(s[j].unicode());
            ++j;
        }
        if (j > firstDigit) {
            out += exponent;
            i = j;
        }
    }
    return i;
}

// Blanks between characters go as well, so Val reads "- 3" as -3 and "1 2" as 12.
QString withoutBlanks(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlankChar(c))
            s += c;
    return s;
}
} // namespace

QString Str(double value)
{
    return withSignBlank(LegacyDecimal::fromDouble(value), 15);
}
QString Str(float value)
{
    return withSignBlank(LegacyDecimal::fromSingle(value), 7);
}
QString Str(int64_t value)
{
    // The largest int64_t has 19 digits, so a whole number never switches to E-notation.
    return withSignBlank(LegacyDecimal::fromInteger(value), 19);
}

QString CStr(double value)
{
    return plain(LegacyDecimal::fromDouble(value), 15);
}
QString CStr(float value)
{
    return plain(LegacyDecimal::fromSingle(value), 7);
}
QString CStr(int64_t value)
{
    return plain(LegacyDecimal::fromInteger(value), 19);
}

double Val(const QString &text)
{
    const QString s = withoutBlanks(text);
    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar kind = s[1].toUpper();
        if (kind == QLatin1Char('H'))
            return radixValue(s, 2, 16);
        if (kind == QLatin1Char('O'))
            return radixValue(s, 2, 8);
        return 0.0;
    }
    std::string number;
    if (scanNumber(s, number) == 0)
        return 0.0;
    return parseDecimal(number);
}

bool IsNumeric(const QString &text)
{
    const QString s = Trim(text);
    if (s.isEmpty())
        return false;
    if (s.size() > 2 && s[0] == QLatin1Char('&') &&
        (s[1].toUpper() == QLatin1Char('H') || s[1].toUpper() == QLatin1Char('O'))) {
        const QString digits = s.mid(2);
        const QString allowed =
            s[1].toUpper() == QLatin1Char('H') ? QStringLiteral("0123456789abcdefABCDEF") : QStringLiteral("01234567");
        for (QChar c : digits)
            if (!allowed.contains(c))
                return false;
        return true;
    }
    std::string number;
    // "12abc" stops after 2 of 5 characters and is refused. Since s is not empty here, the 0
    // returned for no number cannot match its size.
    return scanNumber(s, number) == s.size();
}

QString LTrim(const QString &text)
{
    qsizetype i = 0;
    // Only the space counts; tabs and line ends stay, although Val ignores them.
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString RTrim(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

QString Trim(const QString &text)
{
    return LTrim(RTrim(text));
}

QString UCase(const QString &text)
{
    QString upper = text;
    for (QChar &ch : upper) {
        const QChar capital = ch.toUpper();
        // A capital that FromUnicode answers with '?' is not taken: the micro sign (U+00B5) has
        // the Greek capital U+039C and stays as it is. Each character is replaced by one, so the
        // length is kept.
        if (capital != ch && win1252::FromUnicode(capital.unicode()) != '?')
            ch = capital;
    }
    return upper;
}
