/*
 * Works out which rounds a date range, a course text and a tournament flag select, for the filter
 * dialog and for the windows that use its result. On the dialog side each function changes a
 * DialogState whose dates and count are kept as texts, so every count parses From and To again.
 * Most choices end in Recount, which rebuilds the course list before it counts. On the window side
 * SelectionOf parses the three texts once and SelectedRounds tests each round against the result.
 * The rounds must be in date order, since the first and last are taken as the ends of the history.
 * A small table at the end describes the windows that open the dialog.
 */
#include "pickers/round_filter.h"

#include "model/app_state.h"
#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"
#include "model/ole_date.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace round_filter {

namespace {

// Gives no value for a text that is not a date. A Range with such an end contains nothing, so a
// bad text leads to a count of 0 and not to an error.
std::optional<double> DateOfText(const QString &text)
{
    const std::optional<QDate> date = DateValue(text);
    if (!date || !date->isValid())
        return std::nullopt;
    return ToOleDate(*date);
}

double RoundDate(const RoundRecord &round)
{
    return round.Date.toDouble();
}

// The date range of the dialog's From and To texts.
struct Range {
    std::optional<double> from;
    std::optional<double> to;
    bool valid() const { return from && to; }
    bool contains(double date) const { return valid() && *from <= date && date <= *to; }
};

Range RangeOf(const DialogState &state)
{
    return {DateOfText(state.from), DateOfText(state.to)};
}

bool CountsInDialog(const RoundRecord &round, const Range &range, bool tournamentOnly)
{
    // Only a stored value of exactly 1 marks a tournament round.
    return range.contains(RoundDate(round)) && (!tournamentOnly || round.Tournament == 1.0f);
}

// Steps 1 to 4 of the count: each course of the range once, in the order first played, and the number of
// rounds of the range.
int BuildCourseList(DialogState &state, std::span<const RoundRecord> rounds, bool tournamentOnly)
{
    // The count returned ignores the course text; it covers every course in the range. Names are
    // compared as stored, untrimmed, so two spellings that differ in case give two entries.
    state.courses.clear();
    const Range range = RangeOf(state);
    QSet<QString> seen;
    int inRange = 0;
    for (const RoundRecord &round : rounds) {
        if (!CountsInDialog(round, range, tournamentOnly))
            continue;
        ++inRange;
        QString name = round.CourseName.str();
        if (!seen.contains(name)) {
            // The set takes its copy first, because the move on the next line empties the name.
            seen.insert(name);
            state.courses.append(std::move(name));
        }
    }
    return inRange;
}

// The rounds of the range that the course text selects: every one for all courses, else those whose stored
// name is the text exactly.
int CountForCourse(const DialogState &state, std::span<const RoundRecord> rounds, bool tournamentOnly)
{
    const Range range = RangeOf(state);
    // The dialog's own text, with its leading blank, means all courses. Any other text is compared
    // with the untrimmed stored name, unlike SameCourse, which trims.
    const bool all = state.course == kAllCourses;
    int count = 0;
    for (const RoundRecord &round : rounds)
        if (CountsInDialog(round, range, tournamentOnly) && (all || round.CourseName.str() == state.course))
            ++count;
    return count;
}

const QString kFromLaterText = QStringLiteral("The FROM date cannot be later then the TO date.");
const QString kToEarlierText = QStringLiteral("The TO date cannot be earlier then the FROM date.");

} // namespace

// The count is held between 0 and the array's upper bound, so the span cannot reach past the
// stored rounds. It is a view of the global array, not a copy, and must not be kept while that
// array is reloaded.
std::span<const RoundRecord> RoundsOnFile()
{
    const int count = std::clamp<int>(gRoundCount, 0, gRounds.UBound());
    return {gRounds.vec().data(), static_cast<std::size_t>(count)};
}

std::span<const RangeRecord> RangeVisitsOnFile()
{
    const int count = std::clamp<int>(gRangeCount, 0, gRangeVisits.UBound());
    return {gRangeVisits.vec().data(), static_cast<std::size_t>(count)};
}

// ---- The selection of a window ----

Selection SelectionOf(const QString &fromText, const QString &toText, const QString &courseText, bool tournamentOnly)
{
    Selection selection{DateOfText(fromText), DateOfText(toText), Trim(courseText), tournamentOnly};
    // Trim has already removed the leading blank of the dialog's " ALL COURSES", so this one
    // comparison recognises both the dialog's text and a window's own.
    selection.allCourses = selection.course == kAllCoursesPlain;
    return selection;
}

bool SameCourse(const RoundRecord &round, const QString &course)
{
    return Trim(round.CourseName.str()) == course;
}

std::vector<int> SelectedRounds(std::span<const RoundRecord> rounds, const Selection &selection)
{
    std::vector<int> positions;
    // Index 0 becomes position 1, which matches the numbering of gRounds.
    for (std::size_t i = 0; i < rounds.size(); ++i)
        if (IsSelected(rounds[i], selection))
            positions.push_back(static_cast<int>(i) + 1);
    return positions;
}

// ---- The filter dialog ----

void LoadInitial(DialogState &state, std::span<const RoundRecord> rounds, double today)
{
    if (!rounds.empty()) {
        state.from = Format(FromOleDate(RoundDate(rounds.front())), kDateMask);
        state.to = Format(FromOleDate(RoundDate(rounds.back())), kDateMask);
        // Reads the From and To just set, so it has to follow them. It only switches months on;
        // the state passed in is expected to have them all off.
        EnableMonthButtons(state, rounds);
    } else {
        state.from = state.to = Format(FromOleDate(today), kDateMask);
    }
    state.course = kAllCourses;
    if (!rounds.empty())
        Recount(state, rounds);
}

// Runs at most twice: a correction makes From and To equal, so the second pass finds nothing
// crossed. With To on 1 March and a From just picked as 10 March (code 5), From becomes 1 March,
// the message is kept, and the second pass counts that single day.
std::optional<Message> Recount(DialogState &state, std::span<const RoundRecord> rounds)
{
    std::optional<Message> message;
    for (;;) {
        BuildCourseList(state, rounds, state.tournamentOnly);
        // A crossed range contains no round, so the first pass sets the course to " NO ROUNDS" and
        // the second, if it finds rounds, to " ALL COURSES". A single course chosen before is
        // therefore not kept through a correction.
        if (state.courses.isEmpty())
            state.course = kNoRounds;
        else if (state.course == kNoRounds)
            state.course = kAllCourses;

        // A date just picked that crosses the other one takes the other one's date.
        const Range range = RangeOf(state);
        const bool crossed = range.valid() && *range.from > *range.to;
        // Without one of the two codes it is unknown which date was just picked; the crossed dates
        // then stay and the count is 0.
        if (crossed && (state.dateChangeCode == 5 || state.dateChangeCode == 10)) {
            if (state.dateChangeCode == 5) {
                state.from = state.to;
                message = Message{kFromLaterText, 48, QStringLiteral("Date Change")};
            } else {
                state.to = state.from;
                message = Message{kToEarlierText, 48, QStringLiteral("Date Change")};
            }
            state.dateChangeCode = 0;
            continue; // counted again with the corrected dates
        }
        break;
    }
    state.count = QString::number(CountForCourse(state, rounds, state.tournamentOnly));
    return message;
}

// Only sets flags, so a caller that changes the year must clear them first. Nothing changes when
// the dates are unreadable, lie in different years, or the history does not touch the year.
void EnableMonthButtons(DialogState &state, std::span<const RoundRecord> rounds)
{
    const std::optional<QDate> from = DateValue(state.from);
    const std::optional<QDate> to = DateValue(state.to);
    if (!from || !to || !from->isValid() || !to->isValid() || from->year() != to->year() || rounds.empty())
        return;
    const int year = from->year();
    const double start = ToOleDate(QDate(year, 1, 1));
    const double end = ToOleDate(QDate(year, 12, 31));
    if (RoundDate(rounds.back()) < start || RoundDate(rounds.front()) > end)
        return;
    for (const RoundRecord &round : rounds) {
        const double date = RoundDate(round);
        if (date < start)
            continue;
        // Date order allows the scan to stop at the first round after the year.
        if (date > end)
            break;
        const QDate day = FromOleDate(date);
        if (day.isValid() && day.year() == year)
            state.monthEnabled[static_cast<std::size_t>(day.month() - 1)] = true;
    }
}

void ChooseMonth(DialogState &state, std::span<const RoundRecord> rounds, int month)
{
    state.tournamentOnly = false;
    const std::optional<QDate> from = DateValue(state.from);
    if (month < 0 || month > 11 || !from || !from->isValid())
        return;
    // The button index starts at 0 and QDate's months at 1. Button 1 with From in 2024 gives 1
    // February, and daysInMonth then makes To 29 February.
    const QDate first(from->year(), month + 1, 1);
    state.from = Format(first, kYearMonthMask);
    state.to = Format(QDate(first.year(), first.month(), first.daysInMonth()), kYearMonthMask);
    Recount(state, rounds);
}

QString EnterYear(DialogState &state, std::span<const RoundRecord> rounds, const QString &typed)
{
    QString box = typed;
    double year = Val(Trim(typed));
    // Written as a negated comparison so that a NaN, which fails every comparison, also falls to
    // the lower bound.
    if (!(year >= kFirstYear)) { // below the first year, or no number at all
        year = kFirstYear;
        box = QString::number(kFirstYear);
    } else if (year > kLastYear) {
        year = kLastYear;
        box = QString::number(kLastYear);
    }
    // For 1995.5 the dates stay as they were, yet the months and the count below are still renewed
    // from them. The cast is exact, since the year is whole and within the bounds.
    if (year == std::floor(year)) {
        const int y = static_cast<int>(year);
        state.from = Format(QDate(y, 1, 1), kYearMonthMask);
        state.to = Format(QDate(y, 12, 31), kYearMonthMask);
    }
    state.courses.clear();
    // Months of the year shown before would otherwise stay enabled, as EnableMonthButtons does not
    // switch any off.
    state.monthEnabled.fill(false);
    EnableMonthButtons(state, rounds);
    Recount(state, rounds);
    return box;
}

void ChooseCourse(DialogState &state, std::span<const RoundRecord> rounds, int index)
{
    state.tournamentOnly = false;
    if (index < 0 || index >= state.courses.size())
        return;
    // The index refers to the list as last built, so the text is the stored name unchanged and the
    // exact comparison in CountForCourse finds it.
    state.course = state.courses.at(index);
    state.count = QString::number(CountForCourse(state, rounds, false));
}

void ChooseAllCourses(DialogState &state, std::span<const RoundRecord> rounds)
{
    state.tournamentOnly = false;
    const Range range = RangeOf(state);
    const auto inRange = std::count_if(rounds.begin(), rounds.end(),
                                       [&](const RoundRecord &round) { return range.contains(RoundDate(round)); });
    state.count = QString::number(inRange);
    state.course = state.courses.isEmpty() ? kNoRounds : kAllCourses;
}

void ChooseTournamentOnly(DialogState &state, std::span<const RoundRecord> rounds)
{
    // Must be set before Recount, which filters both the course list and the count by it.
    state.tournamentOnly = true;
    Recount(state, rounds);
}

void ResetToAllRounds(DialogState &state, std::span<const RoundRecord> rounds)
{
    state.tournamentOnly = false;
    if (!rounds.empty()) {
        state.from = Format(FromOleDate(RoundDate(rounds.front())), kDateMask);
        state.to = Format(FromOleDate(RoundDate(rounds.back())), kDateMask);
    }
    state.monthEnabled.fill(false);
    EnableMonthButtons(state, rounds);
    state.course = kAllCourses;
    // With all courses chosen, the number of rounds in the range is already the count, so the list
    // and the count come from one pass.
    state.count = QString::number(BuildCourseList(state, rounds, false));
}

// Changes only the text; the course list and the count stay old until Recount runs, which also
// handles a crossed range. A target other than 1 or 2 changes nothing.
void TakePickedDate(DialogState &state, int target, double date)
{
    const QString text = Format(FromOleDate(date), kDateMask);
    if (target == 1)
        state.from = text;
    else if (target == 2)
        state.to = text;
}

int CountShown(const DialogState &state)
{
    const double shown = Val(state.count);
    // Clamped before the cast, because converting a double outside int's range is undefined.
    return std::isfinite(shown) ? static_cast<int>(std::clamp(shown, -1e9, 1e9)) : 0;
}

std::optional<Message> ApplyRefusal(const DialogState &state)
{
    // Judges by the count text as it stands and does not count again, so the state must have been
    // counted after its last change.
    if (CountShown(state) >= 1)
        return std::nullopt;
    return Message{QStringLiteral("There are no rounds for the filter conditions you have specified.\n"
                                  "            You need at least 1 round..."),
                   64, QStringLiteral("Filter Parameters")};
}

// ---- The windows that open the dialog ----

namespace {
// The four values in braces fill CancelRule by position: known, onlyWhenVisible,
// setsCancelledFlag, hidesCover. Reordering that struct's fields would silently change every row.
struct CallerEntry {
    const char *name;
    int mode;
    CancelRule cancel;
};
// The rounds list is enabled again only when it is visible and keeps no cancelled flag; the trend, score
// distribution and hole windows also hide their cover.
constexpr CallerEntry kCallers[] = {
    {"frmRList", 23, {true, true, false, false}},    {"frmGpar", 41, {true, false, true, true}},
    {"frmtrend1", 42, {true, false, true, true}},    {"frmhole", 429, {true, false, true, true}},
    {"frmGDif", 44, {true, false, true, false}},     {"frmIndex", 944, {true, false, true, false}},
    {"frmaverage", 440, {true, false, true, false}},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// name is not listed. The comparison is case-sensitive.
const CallerEntry *FindCaller(const QString &name)
{
    for (const CallerEntry &entry : kCallers)
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}
} // namespace

bool IsFilterCaller(const QString &name)
{
    return FindCaller(name) != nullptr;
}

CancelRule CancelRuleFor(const QString &name)
{
    const CallerEntry *entry = FindCaller(name);
    // An unlisted name gets the default rule, whose known flag is false, so a caller can tell it
    // from a real entry.
    return entry ? entry->cancel : CancelRule{};
}

int ModeOfFilterCaller(const QString &name)
{
    const CallerEntry *entry = FindCaller(name);
    return entry ? entry->mode : 0;
}

} // namespace round_filter
