/*
 * Selects the rounds that pass the filter, totals them and produces the fixed-pitch lines and
 * summary texts of the rounds list. BuildRoundsList makes one pass that collects line fields, ids,
 * positions, sums and the best line together, then hands the fields to RoundLines. The text of a
 * line is made only when at() asks for it, by a LineBuilder that caches recurring texts. Reading a
 * line can therefore change the caches, which copies of a RoundLines share, so such copies must
 * not be read from several threads at once.
 */
#include "round_list/rounds_list.h"

#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_sign.h"
#include "model/legacy_text.h"
#include "model/ole_date.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace rounds_list {

namespace {

const QString kNoDifferentialText = QStringLiteral("-----");
// Marks a round without a differential. It lies above the 1000 at which the search for the best
// round starts, so such a round cannot become the best line.
constexpr float kNoDifferentialValue = 5000.0f;

// A whole number of a sum that may pass the 16-bit range of a single round's figures.
QString Whole(double value)
{
    // The cast drops any fraction; the sums passed in are kept whole by RoundedSum.
    return QString::number(static_cast<long long>(value));
}

// A running whole-number sum: each addition rounded half to even (a whole addend needs no rounding).
double RoundedSum(double sum, float addend)
{
    const double next = sum + addend;
    // Rounding happens at each step, not once at the end: adding 0.5 to 2 gives 2.5 and so 2, and
    // adding another 0.5 gives 2 again.
    return addend == std::floor(addend) ? next : RoundHalfEven(next);
}

// A signed SRP figure: its sign character, then Str of its absolute value ("+ 5", "- 12", "  0").
QString SignedSrp(double sign, double value)
{
    // The sign comes from its own argument, so it can differ from that of the rounded value: see
    // the average in BuildRoundsList.
    return SignChar(sign) + Str(static_cast<int64_t>(std::fabs(value)));
}

} // namespace

QString DecimalText(float value, int decimals)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    // These limits keep the integer arithmetic below in range: seven digits are scaled up by at
    // most nine powers of ten, which fits 64 bits. Everything else, infinities and NaN included,
    // goes to the general Format.
    if (!std::isfinite(magnitude) || magnitude >= 1e9 || decimals < 0 || decimals > 6)
        return Format(value, decimals == 3 ? QStringLiteral("0.000") : QStringLiteral("0.0"));
    // The 7 significant digits D and the exponent E of the value: value = D x 10^(E - 6); then
    // N = D x 10^(E - 6 + decimals) rounded half away from zero is the value in units of the last decimal.
    long long n = 0;
    if (magnitude != 0) {
        char buffer[40];
        // The value is first cut to seven significant digits, about what a float holds, and
        // rounded from those. The float nearest 0.35 lies slightly below it, but its digits read
        // 3500000, so one decimal gives 0.4 and not 0.3.
        const char *end =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 6).ptr;
        const char *e = std::find(static_cast<const char *>(buffer), end, 'e');
        long long digits = buffer[0] - '0';
        // The text has the form d.dddddde+XX, so the digits after the first start at buffer + 2,
        // past the decimal point.
        for (const char *c = buffer + 2; c < e; ++c)
            digits = digits * 10 + (*c - '0');
        int exponent = 0;
        // from_chars accepts a minus sign but not a plus sign, so a plus has to be stepped over.
        std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
        // For 12.25 with one decimal, D is 1225000 and E is 1, so the shift is -4. The divisor is
        // then 10000, and (1225000 + 5000) / 10000 gives 123, shown as "12.3".
        const int shift = exponent - 6 + decimals;
        if (shift >= 0) {
            n = digits;
            for (int i = 0; i < shift; ++i)
                n *= 10;
        } else if (shift >= -17) {
            // The lower limit of -17 keeps the divisor within 64 bits. A smaller shift leaves n at
            // 0, which is also what the division would give.
            long long divisor = 1;
            for (int i = 0; i < -shift; ++i)
                divisor *= 10;
            n = (digits + divisor / 2) / divisor;
        }
    }
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString text;
    // A negative value that rounds to zero loses its sign: -0.04 with one decimal shows "0.0".
    if (value < 0 && n != 0)
        text += QLatin1Char('-');
    text += QString::number(n / scale);
    // The padding restores zeros lost in the remainder: 1050 with a scale of 1000 splits into 1
    // and 50, which must read "1.050".
    if (decimals > 0)
        text += QLatin1Char('.') + QString::number(n % scale).rightJustified(decimals, QLatin1Char('0'));
    return text;
}

QString PercentText(float value)
{
    // Zero has a text of its own, five characters like "62.5%". Other values below 10 get a
    // leading blank for the same width, so 7.5 becomes " 7.5%".
    if (value == 0)
        return QStringLiteral("00.0%");
    const QString text = DecimalText(value, 1) + QLatin1Char('%');
    return value < 10 ? QLatin1Char(' ') + text : text;
}

namespace {

// A line written piece by piece into a fixed buffer. Every piece of a line is short (the longest, a course
// name, has 25 characters), so a line stays far below the buffer's size; a piece that would not fit is
// left out rather than written past the end.
class LineText {
public:
    void Put(QChar c)
    {
        if (m_size < kCapacity)
            m_chars[m_size++] = c.unicode();
    }
    void Put(QLatin1StringView text)
    {
        // A text goes in whole or not at all, unlike single characters, which stop exactly at the
        // capacity.
        if (m_size + text.size() > kCapacity)
            return;
        for (char c : text)
            m_chars[m_size++] = static_cast<unsigned char>(c);
    }
    void Put(const QString &text)
    {
        if (m_size + text.size() > kCapacity)
            return;
        // QString stores UTF-16, so its units can be copied straight into the char16_t buffer.
        std::memcpy(m_chars + m_size, text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
        m_size += text.size();
    }
    void Blanks(qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i)
            Put(QLatin1Char(' '));
    }
    // A text right-aligned in a field of width characters (a longer text whole), as an "@" mask places it.
    void PutRight(const QString &text, int width)
    {
        // When the text is longer than the field the count is negative and Blanks writes nothing,
        // so the text is neither cut nor shifted.
        Blanks(width - text.size());
        Put(text);
    }
    // Str of a whole number (a blank before a non-negative one), right-aligned in width characters.
    void PutStrRight(int value, int width)
    {
        // The blank sits in front of the digits and is included only for values of zero or more.
        // For 5 in a width of 4, " 5" is two characters, so two more blanks precede it. Sixteen
        // characters are enough for the blank and a 32-bit number with its sign.
        char digits[16];
        digits[0] = ' ';
        const char *end = std::to_chars(digits + 1, digits + sizeof digits, value).ptr;
        const char *begin = value >= 0 ? digits : digits + 1;
        Blanks(width - (end - begin));
        Put(QLatin1StringView(begin, end));
    }
    void PutTwoDigits(int value)
    {
        // Only the last two digits are kept, with a leading zero, so 7 gives "07". The value must
        // not be negative.
        Put(QLatin1Char(static_cast<char>('0' + value / 10 % 10)));
        Put(QLatin1Char(static_cast<char>('0' + value % 10)));
    }
    QString Text() const { return QString(reinterpret_cast<const QChar *>(m_chars), m_size); }

private:
    static constexpr qsizetype kCapacity = 160;
    // Left uninitialised: only the first m_size characters hold text, and Text() copies just
    // those.
    char16_t m_chars[kCapacity];
    qsizetype m_size = 0;
};

// The civil date of a day count (days since 30 December 1899), for the dates the list shows.
struct CivilDate {
    int year, month, day;
};
// Counting years from 1 March puts the leap day at the end of a year, so month lengths follow one
// fixed pattern. Day 2 gives z = 693901, era 4, year 299 of the era and day 306 of that year,
// which comes out as 1 January 1900.
CivilDate CivilFromOleDay(long long oleDay)
{
    // Days since 1 March of year 0 of the proleptic Gregorian calendar, then eras of 400 years.
    const long long z = oleDay + 693899; // 30 December 1899 is day 693899 of that count
    // Integer division truncates towards zero, so negative counts are shifted first to make the
    // era round down.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The corrections take out the leap days passed so far in the era, so that dividing by 365
    // gives the year from 0 to 399.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are numbered from March = 0. Each run of five months from March has 153 days, which
    // lets this division find the month without a table.
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February are the last months of a year that began in March, so they belong to
    // the next civil year.
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

// Builds the lines of one list, keeping the texts of the values that recur (courses and figures).
class LineBuilder {
public:
    explicit LineBuilder(bool handicapEnabled) : m_handicap(handicapEnabled) {}

    QString Line(const LineFields &round)
    {
        LineText line;
        line.PutStrRight(round.position, 4);
        line.Put(QLatin1StringView("  "));
        PutDate(line, round.date);
        line.Put(QLatin1StringView("  "));
        line.Put(Course(round.course));
        // One blank, the tournament mark " T  " or four blanks, three blanks.
        line.Put(round.tournament == 1.0f ? QLatin1StringView("  T     ") : QLatin1StringView("        "));
        // The sign has its own column and the absolute value follows in three characters with
        // Str's blank: -5 shows as "-  5" and 12 as "+ 12".
        line.Put(QLatin1Char(round.srp > 0 ? '+' : round.srp < 0 ? '-' : ' '));
        line.PutStrRight(std::abs(static_cast<int>(round.srp)), 3);
        line.Put(QLatin1StringView("  "));
        // Dashes replace the figure both when handicaps are switched off and when the round has no
        // differential. The exact comparison works because 5000 has an exact float value.
        const bool shown = m_handicap && round.differential != kNoDifferentialValue;
        line.PutRight(shown ? Cached(m_differentials, round.differential, [](float v) { return DecimalText(v, 1); })
                            : kNoDifferentialText,
                      5);
        line.Put(QLatin1StringView("   "));
        line.PutRight(Cached(m_putts, round.putts, [](float v) { return DecimalText(v, 3); }), 4);
        line.Put(QLatin1StringView("   "));
        // Fairways and greens can share a cache because both use PercentText. A cache is keyed by
        // the value alone, so one cache must not serve two different formats.
        line.Put(Cached(m_percents, round.fairways, PercentText));
        line.Put(QLatin1StringView("  "));
        line.Put(Cached(m_percents, round.greens, PercentText));
        return line.Text();
    }

private:
    using Bytes = std::array<uint8_t, 25>;

    // A small cache of texts by key: each key has one slot, where a later key may replace an earlier one.
    template <class Key, int Bits>
    struct TextCache {
        struct Slot {
            Key key{};
            // Tells an empty slot from one whose key happens to be zero: without it, a lookup of
            // 0.0 in a fresh cache would match the default key and return an empty text.
            bool used = false;
            QString text;
        };
        std::array<Slot, (1u << Bits)> entries{};

        // The reference points into the slot and its text changes when another key takes that
        // slot, so use or copy it before the next Get on the same cache. Line copies each text
        // into its buffer at once.
        template <class Make>
        const QString &Get(const Key &key, std::size_t hash, Make make)
        {
            // The top bits of the product choose the slot, which keeps the index below the number
            // of entries. Two keys that meet in one slot cost only a rebuild, as the full key is
            // compared before a text is reused.
            Slot &slot = entries[static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - Bits))];
            if (!slot.used || !(slot.key == key)) {
                slot.key = key;
                slot.used = true;
                slot.text = make(key);
            }
            return slot.text;
        }
    };

    // "mm-dd-yy " with its trailing blank.
    static void PutDate(LineText &line, double date)
    {
        // Written as a negated range so that NaN also takes the general rule. Negative dates must
        // not reach the cast below, because their time of day is not a simple fraction added to
        // the day.
        if (!(date >= 0 && date < 3e6)) { // before 1900 or far beyond: the general rule
            line.Put(Format(FromOleDate(date), QStringLiteral("mm-dd-yy ")));
            return;
        }
        // The cast drops the time of day.
        const CivilDate day = CivilFromOleDay(static_cast<long long>(date));
        line.PutTwoDigits(day.month);
        line.Put(QLatin1Char('-'));
        line.PutTwoDigits(day.day);
        line.Put(QLatin1Char('-'));
        line.PutTwoDigits(day.year % 100);
        line.Put(QLatin1Char(' '));
    }

    // The stored course name without its leading blanks, right-aligned in 22 characters; the stored
    // 25 characters keep their trailing blanks, so a name without leading blanks is shown whole.
    const QString &Course(const Bytes &key)
    {
        // The 25 bytes are hashed as three eight-byte words and the last byte. memcpy is used
        // because the bytes need not be aligned for 64-bit reads.
        uint64_t a = 0, b = 0, c = 0;
        std::memcpy(&a, key.data(), 8);
        std::memcpy(&b, key.data() + 8, 8);
        std::memcpy(&c, key.data() + 16, 8);
        const uint64_t hash = a ^ (b * 0xC2B2AE3D27D4EB4Full) ^ (c * 0x165667B19E3779F9ull) ^ key[24];
        return m_courses->Get(key, hash, [](const Bytes &bytes) {
            ::FixedText<25> stored;
            stored.bytes() = bytes;
            // A name stored with five leading blanks keeps 20 characters and gets two blanks in
            // front; one with three leading blanks keeps 22 and gets none.
            const QString name = LTrim(stored.str());
            return QString(std::max<qsizetype>(0, 22 - name.size()), QLatin1Char(' ')) + name;
        });
    }

    template <class Make>
    static const QString &Cached(std::unique_ptr<TextCache<uint32_t, 10>> &cache, float value, Make make)
    {
        // The key is the float's bit pattern, not its value, so a NaN finds its own entry again,
        // and 0.0 and -0.0 are kept apart.
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return cache->Get(bits, bits, [&](uint32_t) { return make(value); });
    }

    bool m_handicap;
    // The slots live on the heap, 2048 for courses and 1024 for each kind of figure. Every new
    // LineBuilder allocates them all, so one builder should serve a whole list.
    std::unique_ptr<TextCache<Bytes, 11>> m_courses = std::make_unique<TextCache<Bytes, 11>>();
    std::unique_ptr<TextCache<uint32_t, 10>> m_differentials = std::make_unique<TextCache<uint32_t, 10>>();
    std::unique_ptr<TextCache<uint32_t, 10>> m_putts = std::make_unique<TextCache<uint32_t, 10>>();
    std::unique_ptr<TextCache<uint32_t, 10>> m_percents = std::make_unique<TextCache<uint32_t, 10>>();
};

} // namespace

// Copies just what a line shows, so the lines can still be built after the rounds array has
// changed or gone.
LineFields LineFieldsOf(int position, const RoundRecord &round)
{
    LineFields f;
    f.position = position;
    f.date = round.Date.toDouble();
    f.course = round.CourseName.bytes();
    f.tournament = round.Tournament;
    f.srp = round.TotalSrp;
    f.differential = round.Differential;
    f.putts = round.PuttsPerHole;
    f.fairways = round.FairwayPercent;
    f.greens = round.GreensPercent;
    return f;
}

QString RoundLine(int position, const RoundRecord &round, bool handicapEnabled)
{
    // Creates a builder with empty caches for this single line; for many lines RoundLines is the
    // cheaper way.
    return LineBuilder(handicapEnabled).Line(LineFieldsOf(position, round));
}

struct RoundLines::Data {
    Data(std::vector<LineFields> r, bool handicapEnabled) : rounds(std::move(r)), builder(handicapEnabled) {}
    std::vector<LineFields> rounds;
    LineBuilder builder;
};

RoundLines::RoundLines() = default;
RoundLines::RoundLines(std::vector<LineFields> rounds, bool handicapEnabled)
    : m_data(std::make_shared<Data>(std::move(rounds), handicapEnabled))
{}
RoundLines::~RoundLines() = default;
// A copy takes over the pointer to the same Data, so the fields are not duplicated and texts
// cached through one copy serve the others.
RoundLines::RoundLines(const RoundLines &) = default;
RoundLines &RoundLines::operator=(const RoundLines &) = default;

int RoundLines::size() const
{
    return m_data ? static_cast<int>(m_data->rounds.size()) : 0;
}

QString RoundLines::at(int index) const
{
    // This also covers a default-constructed object: its size is 0, so m_data is not touched when
    // it is null.
    if (index < 0 || index >= size())
        return {};
    return m_data->builder.Line(m_data->rounds[static_cast<std::size_t>(index)]);
}

QStringList RoundLines::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (int i = 0; i < size(); ++i)
        lines.append(at(i));
    return lines;
}

RangeSummary SummariseRange(std::span<const RangeRecord> visits, const round_filter::Selection &selection)
{
    long long drives = 0;
    long long irons = 0;
    double cost = 0;
    int counted = 0;
    for (const RangeRecord &visit : visits) {
        if (!round_filter::InDateRange(visit.Date.toDouble(), selection))
            continue;
        ++counted;
        drives += visit.Drives;
        irons += visit.Irons;
        cost += visit.Cost;
    }
    RangeSummary summary;
    // With no visit in the date range, drives and irons are not set, while the ball total and the
    // costs are still written from their zero sums.
    if (counted > 0) {
        summary.drives = QString::number(drives);
        summary.irons = QString::number(irons);
    }
    summary.balls = QString::number(drives + irons);
    summary.costs = Format(cost, QStringLiteral("$#####.00"));
    return summary;
}

RoundsList BuildRoundsList(std::span<const RoundRecord> rounds, std::span<const RangeRecord> visits,
                           const round_filter::Selection &selection, bool handicapEnabled)
{
    RoundsList list;
    list.range = SummariseRange(visits, selection);
    std::vector<LineFields> listed;
    listed.reserve(rounds.size());

    float bestDifferential = 1000.0f;
    double highest = -25;
    double lowest = 1000;
    double tournaments = 0;
    long long srpSum = 0;
    double puttsSum = 0;
    double fairwaySum = 0;
    double greensSum = 0;
    double sandShots = 0;
    double sandSaves = 0;
    long long penalties = 0;
    double fees = 0;

    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const RoundRecord &round = rounds[i];
        if (!round_filter::IsSelected(round, selection))
            continue;
        // The position counts all rounds, filtered out or not. If only rounds 1 and 3 pass, the
        // second line shows 3 and linePositions holds 1 and 3.
        const int position = static_cast<int>(i) + 1;
        listed.push_back(LineFieldsOf(position, round));
        list.lineRoundIds.push_back(round.Id);
        list.linePositions.push_back(position);

        tournaments = RoundedSum(tournaments, round.Tournament);
        srpSum += round.TotalSrp;
        puttsSum += round.PuttsPerHole;
        fairwaySum += round.FairwayPercent;
        greensSum += round.GreensPercent;
        sandShots = RoundedSum(sandShots, round.SandShots);
        sandSaves = RoundedSum(sandSaves, round.SandSaves);
        penalties += round.TotalPenalties;
        fees += round.Fee;

        // The earlier of equal differentials stays the best.
        if (round.Differential < bestDifferential) {
            bestDifferential = round.Differential;
            // The round has already been added to listed, so the size is its line number counted
            // from 1. This is a line in the filtered list, not a position among all rounds.
            list.bestLine = static_cast<int>(listed.size());
        }
        // The lowest and highest are tested separately, without an else, because the first round
        // listed normally sets both.
        if (round.TotalSrp < lowest)
            lowest = round.TotalSrp;
        if (round.TotalSrp > highest)
            highest = round.TotalSrp;
    }

    // The count must be taken before listed is moved into RoundLines on the next statement.
    const auto n = static_cast<double>(listed.size());
    list.lines = RoundLines(std::move(listed), handicapEnabled);
    RoundSummary &s = list.round;
    s.rounds = QString::number(list.lines.size());
    // Returns before the averages, which would divide by zero. The range summary and the round
    // count are already filled in.
    if (n == 0)
        return list;
    s.tournament = Whole(tournaments);
    // The sign is that of the sum, not of the rounded average: a sum of -1 over three rounds
    // averages -0.33, which rounds to 0 but keeps the minus sign.
    s.averageSrp = SignedSrp(static_cast<double>(srpSum), RoundHalfEven(static_cast<double>(srpSum) / n));
    s.highestSrp = SignedSrp(highest, highest);
    s.lowestSrp = SignedSrp(lowest, lowest);
    s.putts = Format(puttsSum / n, QStringLiteral("#.000"));
    // This is the mean of the rounds' own percentages, each round weighing the same: 50 and 100
    // give 75.0 however many fairways each round had.
    s.fairways = Format(fairwaySum / n, QStringLiteral("0.0"));
    s.greens = Format(greensSum / n, QStringLiteral("0.0"));
    s.sand = Whole(sandShots);
    // Without sand shots there is no ratio to take, so save is left unset. Otherwise 3 saves from
    // 8 shots give 37.5.
    if (sandShots != 0)
        s.save = Format(CSng(sandSaves / sandShots * 100), QStringLiteral("0.0"));
    s.penalties = QString::number(penalties);
    s.costs = Format(fees, QStringLiteral("$#####.00"));
    return list;
}

// Returns the list indexes to select one after the other, counted from 0, where bestLine counts
// from 1. A missing best line, or one beyond the list, gives -1 alone.
std::vector<int> BestRoundSelections(int bestLine, int selectedIndex, int lineCount)
{
    if (bestLine <= 0 || bestLine > lineCount)
        return {-1};
    const int best = bestLine - 1;
    if (selectedIndex != best)
        return {best};
    return {lineCount - 1, best};
}

int PositionOfRound(std::span<const RoundRecord> rounds, int16_t id)
{
    // The first match wins if an id occurs twice. The result counts from 1, which leaves 0 free to
    // mean that no round has the id.
    for (std::size_t i = 0; i < rounds.size(); ++i)
        if (rounds[i].Id == id)
            return static_cast<int>(i) + 1;
    return 0;
}

QStringList PrintedRoundSummary(const RoundSummary &summary, int lineCount)
{
    // Each entry is one printed line and the empty ones are spacing. The count comes from
    // lineCount, not summary.rounds; with no rounds listed the other figures are unset and their
    // labels print alone.
    return {
        QStringLiteral("Number of Rounds:   ") + Str(lineCount) + QLatin1Char(' '),
        QString(),
        QStringLiteral("Average Putts                :   ") + summary.putts,
        QStringLiteral("Average Fairway Hit %        :   ") + summary.fairways,
        QStringLiteral("Average Greens in Regulation%:   ") + summary.greens,
        QStringLiteral("Sand - Save%                 :   ") + summary.sand + QString(8, QLatin1Char(' ')) +
            summary.save + QStringLiteral(" %"),
        QStringLiteral("Penalty Strokes              :   ") + summary.penalties,
        QString(),
        QStringLiteral("Average  SRP : ") + summary.averageSrp + QStringLiteral("     Highest  SRP : ") +
            summary.highestSrp + QStringLiteral("     Lowest  SRP : ") + summary.lowestSrp,
        QString(),
        QStringLiteral("Total Costs:   ") + summary.costs,
        QString(),
        QString(),
    };
}

QStringList PrintedRangeSummary(const RangeSummary &summary)
{
    // Uses the texts made by SummariseRange as they are, so unset drives and irons leave just
    // their labels.
    return {
        QStringLiteral("Drives: ") + summary.drives + QStringLiteral("    Irons: ") + summary.irons +
            QStringLiteral("    Total balls: ") + summary.balls,
        QString(),
        QStringLiteral("Total Range Costs:   ") + summary.costs,
    };
}

} // namespace rounds_list
