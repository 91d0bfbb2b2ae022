/*
 * Writes dates as text by a mask of letters such as d, mm or yyyy, and reads a date back out of
 * free text. Formatting takes two steps: tokenize cuts the mask into literals and date parts and
 * settles whether an m is a month or a minute, then render writes the tokens out in order.
 * FormatDate rejects an invalid date before either step runs; IsDateMask uses the tokenizer alone.
 * DateValue needs no mask: it gathers a month word and runs of digits, and their number and length
 * decide which is day, month and year. Nothing is kept between calls, and the names are English
 * whatever the locale.
 */
#include "model/legacy_date.h"

#include "model/ole_date.h"

#include <QStringList>

#include <vector>

namespace {
const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Qt numbering: index 0 = Monday.
const char *const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// One piece of a mask. For a date part, count is the number of mask letters it took and picks the
// form render writes, so d, dd, ddd and dddd all share kind 'd'. For an AM/PM marker it is the
// marker's length: 3, 4 or 5.
struct Token {
    bool literal = true;
    QString text;  // literal text, or the mask text of a date part as written (for the AM/PM case)
    char kind = 0; // d m y h n s w q t (long time) c (general) a (AM/PM markers) M (minute)
    int count = 0;
};

std::vector<Token> tokenize(const QString &mask)
{
    std::vector<Token> tokens;
    // Neighbouring literals are merged into one token, so a run of separators or escaped
    // characters does not grow the list.
    auto literal = [&](const QString &text) {
        if (!tokens.empty() && tokens.back().literal)
            tokens.back().text += text;
        else
            tokens.push_back(Token{true, text, 0, 0});
    };
    qsizetype i = 0;
    while (i < mask.size()) {
        const QChar ch = mask[i];
        // A character outside ASCII gives 0, which matches no mask letter, so it ends up as
        // literal text.
        const char c = static_cast<char>(ch.toLower().unicode() < 128 ? ch.toLower().unicode() : 0);
        // A backslash makes the next character literal, even a mask letter: "\d" writes a d. A
        // backslash at the very end writes nothing.
        if (ch == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                literal(mask.mid(i + 1, 1));
            i += 2;
            continue;
        }
        if (ch == QLatin1Char('"')) {
            const qsizetype end = mask.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is never closed takes the rest of the mask as its text; i then passes
            // the end and the loop stops.
            const qsizetype stop = end < 0 ? mask.size() : end;
            literal(mask.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        // The markers are recognised whole, in either case. Read letter by letter, the a of
        // "am/pm" would become literal text and each m a month.
        const QString rest5 = mask.mid(i, 5).toLower();
        if (rest5 == QLatin1String("am/pm")) {
            tokens.push_back(Token{false, mask.mid(i, 5), 'a', 5});
            i += 5;
            continue;
        }
        if (rest5.startsWith(QLatin1String("a/p"))) {
            tokens.push_back(Token{false, mask.mid(i, 3), 'a', 3});
            i += 3;
            continue;
        }
        if (rest5.startsWith(QLatin1String("ampm"))) {
            tokens.push_back(Token{false, mask.mid(i, 4), 'a', 4});
            i += 4;
            continue;
        }
        if (c && QByteArray("dmyhnswqtc").contains(c)) {
            qsizetype run = 1;
            while (i + run < mask.size() && mask[i + run].toLower() == ch.toLower())
                ++run;
            int maxRun = 2;
            switch (c) {
            case 'd':
                maxRun = 6;
                break;
            case 'm':
                maxRun = 4;
                break;
            case 'y':
                // Three y's are not a form of their own: "yyy" is read as yy and then a single y,
                // the two-digit year followed by the day of the year.
                maxRun = run >= 4 ? 4 : 2;
                break;
            case 'q':
            case 'c':
                maxRun = 1;
                break;
            case 't':
                maxRun = 5;
                break;
            default:
                break;
            }
            // Letters beyond the longest form stay in the mask and start a new token on the next
            // round: seven d's give a token of six and then one of a single d.
            const int count = static_cast<int>(std::min<qsizetype>(run, maxRun));
            // Just a full run of five t's is the long time; a shorter run is kept as plain text.
            if (c == 't' && count != 5) {
                literal(mask.mid(i, count));
            } else {
                tokens.push_back(Token{false, mask.mid(i, count), c, count});
            }
            i += count;
            continue;
        }
        literal(QString(ch));
        ++i;
    }
    // m or mm right after an hour, or right before seconds, is the minute.
    for (size_t k = 0; k < tokens.size(); ++k) {
        // The search on both sides skips literals, so separators do not matter. In "mm/dd/yyyy
        // hh:mm" the first mm has no part before it and dd after it, and stays a month; the second
        // follows hh and becomes a minute. In "mm:ss" the seconds after it decide. Three or more
        // m's are a month name wherever they stand.
        Token &t = tokens[k];
        if (t.literal || t.kind != 'm' || t.count > 2)
            continue;
        int prev = static_cast<int>(k) - 1;
        while (prev >= 0 && tokens[prev].literal)
            --prev;
        size_t next = k + 1;
        while (next < tokens.size() && tokens[next].literal)
            ++next;
        if ((prev >= 0 && tokens[prev].kind == 'h') || (next < tokens.size() && tokens[next].kind == 's'))
            t.kind = 'M';
    }
    return tokens;
}

QString two(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The length of the marker picks the form: "ampm" always gives capitals, while "a/p" and "am/pm"
// copy their letters from the mask, so "A/p" gives "A" in the morning and "p" from noon on.
QString halfOfDay(const QString &markerText, int count, bool pm)
{
    if (count == 4)
        return pm ? QStringLiteral("PM") : QStringLiteral("AM");
    if (count == 3) {
        const QChar c = pm ? markerText[2] : markerText[0];
        return QString(c);
    }
    // "am/pm": each half written in the case of its own letters in the mask.
    return pm ? markerText.mid(3, 2) : markerText.left(2);
}

QString shortDate(const QDate &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

QString longTime(const QTime &t)
{
    // Hours 0 and 12 both leave 0 here and are shown as 12: midnight is "12:00:00 AM", noon
    // "12:00:00 PM".
    int h = t.hour() % 12;
    if (h == 0)
        h = 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h)
        .arg(two(t.minute()), two(t.second()), t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString render(const QDate &date, const QTime &time, const std::vector<Token> &tokens)
{
    // The whole mask is searched before anything is written, because the marker usually comes
    // after the hour it affects. With one, 13:05 under "h:mm AM/PM" gives "1:05 PM"; without one
    // the hour is 13.
    bool twelveHour = false;
    for (const Token &t : tokens)
        if (!t.literal && t.kind == 'a')
            twelveHour = true;
    QString out;
    for (const Token &t : tokens) {
        if (t.literal) {
            out += t.text;
            continue;
        }
        switch (t.kind) {
        case 'd':
            switch (t.count) {
            case 1:
                out += QString::number(date.day());
                break;
            case 2:
                out += two(date.day());
                break;
            case 3:
                out += WeekdayName(date.dayOfWeek(), true);
                break;
            case 4:
                out += WeekdayName(date.dayOfWeek());
                break;
            case 5:
                out += shortDate(date);
                break;
            default:
                out += WeekdayName(date.dayOfWeek()) + QStringLiteral(", ") + MonthName(date.month()) +
                       QLatin1Char(' ') + two(date.day()) + QStringLiteral(", ") + QString::number(date.year());
                break;
            }
            break;
        case 'm':
            switch (t.count) {
            case 1:
                out += QString::number(date.month());
                break;
            case 2:
                out += two(date.month());
                break;
            case 3:
                out += MonthName(date.month(), true);
                break;
            default:
                out += MonthName(date.month());
                break;
            }
            break;
        case 'M':
            out += t.count == 1 ? QString::number(time.minute()) : two(time.minute());
            break;
        case 'y':
            if (t.count == 1)
                out += QString::number(date.dayOfYear());
            else if (t.count == 2)
                out += two(date.year() % 100);
            else
                out += QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            break;
        case 'h': {
            int h = time.hour();
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += t.count == 1 ? QString::number(h) : two(h);
            break;
        }
        case 'n':
            out += t.count == 1 ? QString::number(time.minute()) : two(time.minute());
            break;
        case 's':
            out += t.count == 1 ? QString::number(time.second()) : two(time.second());
            break;
        case 'w':
            if (t.count == 1) {
                // Qt counts Monday as 1 and Sunday as 7; this turns it into Sunday 1 to Saturday
                // 7.
                out += QString::number(date.dayOfWeek() % 7 + 1);
            } else {
                // Weeks start on Sunday, and the week holding 1 January is week 1, however short.
                // In 2024 that day is a Monday, so jan1 is 1: Saturday 6 January gives (5 + 1) / 7
                // + 1 = 1, and Sunday the 7th gives (6 + 1) / 7 + 1 = 2.
                const int jan1 = QDate(date.year(), 1, 1).dayOfWeek() % 7; // 0 = Sunday
                out += QString::number((date.dayOfYear() - 1 + jan1) / 7 + 1);
            }
            break;
        case 'q':
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case 't':
            out += longTime(time);
            break;
        case 'c':
            out += shortDate(date);
            // A time of exactly midnight is taken as no time, and the date stands alone.
            if (time != QTime(0, 0))
                out += QLatin1Char(' ') + longTime(time);
            break;
        case 'a':
            out += halfOfDay(t.text, t.count, time.hour() >= 12);
            break;
        default:
            break;
        }
    }
    return out;
}

int monthFromWord(const QString &word)
{
    // Three letters are enough to tell all twelve months apart (Mar and May, Jun and Jul); fewer
    // could fit several. Any longer beginning of a name also matches, such as "Sept".
    if (word.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m)
        if (QString::fromLatin1(kMonths[m]).startsWith(word, Qt::CaseInsensitive))
            return m + 1;
    return 0;
}

bool isWeekdayWord(const QString &word)
{
    if (word.size() < 3)
        return false;
    for (const char *name : kWeekdays)
        if (QString::fromLatin1(name).startsWith(word, Qt::CaseInsensitive))
            return true;
    return false;
}

int fullYear(const QString &digits)
{
    const int y = digits.toInt();
    // The number of digits decides, not the value: "29" is 2029 and "30" is 1930, but "0029" stays
    // the year 29.
    if (digits.size() <= 2)
        return y < 30 ? 2000 + y : 1900 + y;
    return y;
}
} // namespace

QString MonthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        return QString();
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    return abbreviate ? name.left(3) : name;
}

QString WeekdayName(int weekday, bool abbreviate)
{
    if (weekday < 1 || weekday > 7)
        return QString();
    const QString name = QString::fromLatin1(kWeekdays[weekday - 1]);
    return abbreviate ? name.left(3) : name;
}

QString FormatDate(const QDateTime &dateTime, const QString &mask)
{
    if (!dateTime.date().isValid())
        return QString();
    // An invalid time counts as midnight, so the date part is still written.
    return render(dateTime.date(), dateTime.time().isValid() ? dateTime.time() : QTime(0, 0), tokenize(mask));
}

QString FormatDate(const QDate &date, const QString &mask)
{
    if (!date.isValid())
        return QString();
    return render(date, QTime(0, 0), tokenize(mask));
}

bool IsDateMask(const QString &mask)
{
    bool datePart = false;
    for (const Token &t : tokenize(mask)) {
        if (t.literal) {
            // A digit placeholder or a text placeholder in the literal text marks the mask as one
            // for numbers or strings, even where date letters also occur. A mask of literals alone
            // is no date mask either.
            for (QChar c : t.text)
                if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('@') || c == QLatin1Char('&'))
                    return false;
        } else {
            datePart = true;
        }
    }
    return datePart;
}

std::optional<QDate> DateValue(const QString &text)
{
    int month = 0;
    bool monthSeen = false;
    QStringList numbers;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isDigit()) {
            qsizetype j = i;
            while (j < text.size() && text[j].isDigit())
                ++j;
            numbers << text.mid(i, j - i);
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < text.size() && text[j].isLetter())
                ++j;
            const QString word = text.mid(i, j - i);
            // A second month word falls through to the weekday test and makes the whole text fail,
            // as does any unknown word: the "st" of "1st" is enough. Weekday names are skipped.
            if (const int m = monthFromWord(word); m > 0 && !monthSeen) {
                month = m;
                monthSeen = true;
            } else if (!isWeekdayWord(word)) {
                return std::nullopt;
            }
            i = j;
        } else {
            ++i;
        }
    }
    int year = 0;
    int day = 1;
    if (monthSeen) {
        // With a month word, two numbers are day and year in that order, wherever the word stands:
        // "March 5, 2021" and "5 March 2021" agree. A single number is the year, and the day stays
        // 1.
        if (numbers.size() == 2) {
            day = numbers[0].toInt();
            year = fullYear(numbers[1]);
        } else if (numbers.size() == 1) {
            year = fullYear(numbers[0]);
        } else {
            return std::nullopt;
        }
    } else {
        if (numbers.size() != 3)
            return std::nullopt;
        // Four digits in front mean year, month, day, as in "2025-03-04"; otherwise the order is
        // month, day, year, so "3/4/25" is 4 March 2025. The order is never swapped to make a date
        // fit: "13/4/25" fails on its month.
        if (numbers[0].size() == 4) {
            year = numbers[0].toInt();
            month = numbers[1].toInt();
            day = numbers[2].toInt();
        } else {
            month = numbers[0].toInt();
            day = numbers[1].toInt();
            year = fullYear(numbers[2]);
        }
    }
    const QDate date(year, month, day);
    // Ranges are checked here alone, for every path above: 31 April, month 13, or a number too
    // long for toInt, which becomes 0.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString FormatOleDate(double oleDate, const QString &mask)
{
    return FormatDate(FromOleDateTime(oleDate), mask);
}
