// The round filter's selection of rounds and what each button of the filter dialog does to its state, as
// tables over a small set of rounds.
#include "model/ole_date.h"
#include "pickers/round_filter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace round_filter;

namespace {

// Gives a calendar date as the OLE date number, the form in which the rounds and the dialog
// functions below take dates.
double D(int y, int m, int d)
{
    return ToOleDate(QDate(y, m, d));
}

// The tournament flag goes into the record as a float, 1.0 or 0.0, so callers pass a bool and the
// conversion stays in one place. The course name is handed over unpadded; the tests expect it back
// in the form that Stored builds.
RoundRecord Round(int16_t id, double date, const QString &course, bool tournament)
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(date);
    r.CourseName.set(course);
    r.Tournament = tournament ? 1.0f : 0.0f;
    return r;
}

// Six rounds over three years; one course stored with leading blanks, one round on 29 February 2024.
const std::vector<RoundRecord> &Rounds()
{
    // Built once and returned by reference, so the spans taken from it stay valid for the whole
    // run. The order matters: the first three rounds are the 1998 ones, which a later test takes
    // as a one-year history, and the course lists are expected in order of first appearance.
    static const std::vector<RoundRecord> rounds = {
        Round(1, D(1998, 5, 2), QStringLiteral("Pine Valley"), false),
        Round(2, D(1998, 5, 17), QStringLiteral("  Oak Hill"), true),
        Round(3, D(1998, 7, 4), QStringLiteral("Pine Valley"), true),
        Round(4, D(1999, 3, 10), QStringLiteral("Oak Hill"), false),
        Round(5, D(2024, 2, 29), QStringLiteral("Pine Valley"), false),
        Round(6, D(2024, 3, 1), QStringLiteral("Augusta"), true),
    };
    return rounds;
}

// A course name as the dialog lists it: padded with blanks on the right to 25 characters, leading
// blanks kept. "  Oak Hill" has 10 characters and gets 15 more. A name longer than 25 would come
// back whole, since leftJustified does not cut unless told to.
QString Stored(const QString &name)
{
    return name.leftJustified(25);
}

} // namespace

// Each row turns the dialog's texts into a Selection and runs it over the six rounds. The rows
// cover the range ends, the course comparison and the tournament flag, and the inputs that must
// select nothing instead of failing: a reversed range, the no-rounds text and a text that is not a
// date.
TEST(RoundSelection, ByDatesCourseAndTournament)
{
    struct Case {
        const char *name;
        // Dates come in two shapes, "May. 02, 1998" with a blank after the comma and "Jan.
        // 01,1998" without, and both must be understood. The course is either a name, padded or
        // not, or one of the fixed texts for all courses and no rounds; the all-courses text works
        // with and without its leading blank.
        QString from, to, course;
        bool tournamentOnly;
        // The expected numbers are the Ids given in Rounds(), which here equal the 1-based
        // positions. They are compared in order, so the selection has to keep the order of the
        // rounds.
        std::vector<int> expected;
    } cases[] = {
        {"whole history",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral(" ALL COURSES"),
         false,
         {1, 2, 3, 4, 5, 6}},
        {"a window's own default",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral("ALL COURSES"),
         false,
         {1, 2, 3, 4, 5, 6}},
        {"both ends inclusive",
         QStringLiteral("May. 17, 1998"),
         QStringLiteral("Jul. 04, 1998"),
         QStringLiteral(" ALL COURSES"),
         false,
         {2, 3}},
        {"year texts",
         QStringLiteral("Jan. 01,1998"),
         QStringLiteral("Dec. 31,1998"),
         QStringLiteral(" ALL COURSES"),
         false,
         {1, 2, 3}},
        {"February 2024 holds the 29th",
         QStringLiteral("Feb. 01,2024"),
         QStringLiteral("Feb. 29,2024"),
         QStringLiteral(" ALL COURSES"),
         false,
         {5}},
        {"course as stored",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         Stored(QStringLiteral("Pine Valley")),
         false,
         {1, 3, 5}},
        {"leading blanks compare trimmed",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         Stored(QStringLiteral("  Oak Hill")),
         false,
         {2, 4}},
        {"case counts",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral("pine valley"),
         false,
         {}},
        {"tournament only",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral(" ALL COURSES"),
         true,
         {2, 3, 6}},
        {"tournament at a course",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral("Pine Valley"),
         true,
         {3}},
        {"no rounds text",
         QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral(" NO ROUNDS"),
         false,
         {}},
        {"From after To",
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral("May. 02, 1998"),
         QStringLiteral(" ALL COURSES"),
         false,
         {}},
        {"a text that is no date",
         QStringLiteral("someday"),
         QStringLiteral("Mar. 01, 2024"),
         QStringLiteral(" ALL COURSES"),
         false,
         {}},
    };
    for (const Case &c : cases) {
        const Selection s = SelectionOf(c.from, c.to, c.course, c.tournamentOnly);
        EXPECT_EQ(SelectedRounds(Rounds(), s), c.expected) << c.name;
    }
}

TEST(FilterDialog, InitialFilterWithAndWithoutRounds)
{
    DialogState state;
    // The last argument is today's date. It lies after every round, so the expected To of 1 March
    // 2024 shows that the range ends at the last round and not at today.
    LoadInitial(state, Rounds(), D(2026, 12, 12));
    EXPECT_EQ(state.from, QStringLiteral("May. 02, 1998"));
    EXPECT_EQ(state.to, QStringLiteral("Mar. 01, 2024"));
    EXPECT_EQ(state.course, kAllCourses);
    EXPECT_EQ(state.count, QStringLiteral("6"));
    // The list follows the first appearance of each name, with repeats dropped. The two spellings
    // of Oak Hill remain separate entries because names are listed as stored, although the
    // selection compares them trimmed and either entry finds rounds 2 and 4.
    EXPECT_EQ(state.courses, QStringList({Stored(QStringLiteral("Pine Valley")), Stored(QStringLiteral("  Oak Hill")),
                                          Stored(QStringLiteral("Oak Hill")), Stored(QStringLiteral("Augusta"))}));
    EXPECT_EQ(state.monthEnabled, (std::array<bool, 12>{})); // rounds over several years

    // Rounds of one year: the months with rounds are enabled.
    DialogState oneYear;
    LoadInitial(oneYear, std::span(Rounds()).first(3), D(2026, 12, 12));
    // Index 0 is January. Rounds 1 and 2 fall in May and round 3 in July, so indices 4 and 6 are
    // on.
    EXPECT_EQ(oneYear.monthEnabled,
              (std::array<bool, 12>{false, false, false, false, true, false, true, false, false, false, false, false}));

    // The tournament flag stays as it is and the count follows it.
    DialogState tournament;
    // Set before loading, because LoadInitial has to read the flag for its first count: rounds 2,
    // 3 and 6 make 3.
    tournament.tournamentOnly = true;
    LoadInitial(tournament, Rounds(), D(2026, 12, 12));
    EXPECT_TRUE(tournament.tournamentOnly);
    EXPECT_EQ(tournament.count, QStringLiteral("3"));

    // No rounds: today, no count, and Apply refuses.
    DialogState none;
    LoadInitial(none, {}, D(2026, 12, 12));
    EXPECT_EQ(none.from, QStringLiteral("Dec. 12, 2026"));
    EXPECT_EQ(none.to, QStringLiteral("Dec. 12, 2026"));
    EXPECT_EQ(none.course, kAllCourses);
    // Qt compares a null and an empty QString as equal, so either passes here. What matters is the
    // difference from "0", which appears once a count has been made.
    EXPECT_EQ(none.count, QString());
    const std::optional<Message> refusal = ApplyRefusal(none);
    // An ASSERT, since the lines below dereference the optional and must not run without a
    // message.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, QStringLiteral("There are no rounds for the filter conditions you have specified.\n"
                                            "            You need at least 1 round..."));
    EXPECT_EQ(refusal->title, QStringLiteral("Filter Parameters"));
    EXPECT_EQ(refusal->style, 64);
    // A count made later shows 0 and no rounds.
    Recount(none, {});
    EXPECT_EQ(none.count, QStringLiteral("0"));
    EXPECT_EQ(none.course, kNoRounds);
}

// Recount does the correction, guided by the code of the last pick: with 5 a crossed From is
// pulled back to To, with 10 a crossed To is moved up to From. The count is taken after that. In
// the second row both ends become 17 May 1998, a single day that still holds round 2, so the count
// is 1.
TEST(FilterDialog, PickedDateThatCrossesTheOtherIsCorrectedOnce)
{
    struct Case {
        const char *name;
        int code;
        QString from, to;
        QString fromAfter, toAfter, message, count;
    } cases[] = {
        {"From picked after To", 5, QStringLiteral("Jan. 01, 2024"), QStringLiteral("Dec. 31, 1998"),
         QStringLiteral("Dec. 31, 1998"), QStringLiteral("Dec. 31, 1998"),
         QStringLiteral("The FROM date cannot be later then the TO date."), QStringLiteral("0")},
        {"To picked before From", 10, QStringLiteral("May. 17, 1998"), QStringLiteral("May. 02, 1998"),
         QStringLiteral("May. 17, 1998"), QStringLiteral("May. 17, 1998"),
         QStringLiteral("The TO date cannot be earlier then the FROM date."), QStringLiteral("1")},
        {"no pick: no correction", 0, QStringLiteral("Jan. 01, 2024"), QStringLiteral("Dec. 31, 1998"),
         QStringLiteral("Jan. 01, 2024"), QStringLiteral("Dec. 31, 1998"), QStringLiteral(""), QStringLiteral("0")},
        {"a pick without conflict keeps its code", 5, QStringLiteral("May. 02, 1998"), QStringLiteral("May. 17, 1998"),
         QStringLiteral("May. 02, 1998"), QStringLiteral("May. 17, 1998"), QStringLiteral(""), QStringLiteral("2")},
    };
    for (const Case &c : cases) {
        DialogState state;
        // The state is filled by hand, without LoadInitial, so that crossed dates and a pick code
        // can be set directly. The course is set as well because the expected counts cover all
        // courses.
        state.course = kAllCourses;
        state.from = c.from;
        state.to = c.to;
        state.dateChangeCode = c.code;
        const std::optional<Message> message = Recount(state, Rounds());
        EXPECT_EQ(state.from, c.fromAfter) << c.name;
        EXPECT_EQ(state.to, c.toAfter) << c.name;
        EXPECT_EQ(message ? message->text : QString(), c.message) << c.name;
        if (message) {
            EXPECT_EQ(message->title, QStringLiteral("Date Change"));
            EXPECT_EQ(message->style, 48);
            // The code is used up by the correction, so the next recount does not treat the same
            // pick as new. Without a conflict it stays as it was, which the other branch checks.
            EXPECT_EQ(state.dateChangeCode, 0) << c.name;
        } else {
            EXPECT_EQ(state.dateChangeCode, c.code) << c.name;
        }
        EXPECT_EQ(state.count, c.count) << c.name;
    }
}

// EnterYear returns the text for the year box and sets the dates to the whole year. Values below
// 1980, and text that is no number, become 1980; values above 2099 become 2099. The bounds come
// before the test for a whole year: "98.5" turns into 1980, while "1998.5" lies within them and is
// left in the box with the dates unchanged. Blanks around a good year stay in the box but do not
// reach the dates.
TEST(FilterDialog, YearEntryKeepsTheYearWithinItsBounds)
{
    struct Case {
        QString typed, box, from, to, count;
    } cases[] = {
        {QStringLiteral("1998"), QStringLiteral("1998"), QStringLiteral("Jan. 01,1998"), QStringLiteral("Dec. 31,1998"),
         QStringLiteral("3")},
        {QStringLiteral(" 2024 "), QStringLiteral(" 2024 "), QStringLiteral("Jan. 01,2024"),
         QStringLiteral("Dec. 31,2024"), QStringLiteral("2")},
        {QStringLiteral("1975"), QStringLiteral("1980"), QStringLiteral("Jan. 01,1980"), QStringLiteral("Dec. 31,1980"),
         QStringLiteral("0")},
        {QStringLiteral("abc"), QStringLiteral("1980"), QStringLiteral("Jan. 01,1980"), QStringLiteral("Dec. 31,1980"),
         QStringLiteral("0")},
        {QStringLiteral("2150"), QStringLiteral("2099"), QStringLiteral("Jan. 01,2099"), QStringLiteral("Dec. 31,2099"),
         QStringLiteral("0")},
        {QStringLiteral("2030"), QStringLiteral("2030"), QStringLiteral("Jan. 01,2030"), QStringLiteral("Dec. 31,2030"),
         QStringLiteral("0")}, // years after 2019 are years like any other
        {QStringLiteral("98.5"), QStringLiteral("1980"), QStringLiteral("Jan. 01,1980"), QStringLiteral("Dec. 31,1980"),
         QStringLiteral("0")}, // below 1980
        {QStringLiteral("1998.5"), QStringLiteral("1998.5"), QStringLiteral("May. 02, 1998"),
         QStringLiteral("Mar. 01, 2024"), QStringLiteral("6")}, // no whole year: the dates stay
    };
    for (const Case &c : cases) {
        DialogState state;
        // Every row starts afresh from the whole history, so the row that changes nothing can
        // expect the original dates and all 6 rounds.
        LoadInitial(state, Rounds(), D(2026, 12, 12));
        EXPECT_EQ(EnterYear(state, Rounds(), c.typed), c.box) << c.typed.toStdString();
        EXPECT_EQ(state.from, c.from) << c.typed.toStdString();
        EXPECT_EQ(state.to, c.to) << c.typed.toStdString();
        EXPECT_EQ(state.count, c.count) << c.typed.toStdString();
    }
    DialogState state;
    LoadInitial(state, Rounds(), D(2026, 12, 12));
    EnterYear(state, Rounds(), QStringLiteral("2024"));
    // Round 5 is in February and round 6 in March, indices 1 and 2. The course list shrinks with
    // the range too: both Oak Hill spellings drop out, having no round in 2024.
    EXPECT_EQ(state.monthEnabled,
              (std::array<bool, 12>{false, true, true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(state.courses, QStringList({Stored(QStringLiteral("Pine Valley")), Stored(QStringLiteral("Augusta"))}));
}

// Months count from 0, so 1 is February and 11 is December. February has 29 days in 2000, which is
// divisible by 400, and in 2024 and 2028, but 28 in 1999 and 2099.
TEST(FilterDialog, MonthButtonsTakeTheWholeMonthWithGregorianLeapYears)
{
    struct Case {
        int year, month;
        QString from, to;
    } cases[] = {
        {2000, 1, QStringLiteral("Feb. 01,2000"), QStringLiteral("Feb. 29,2000")},
        {1999, 1, QStringLiteral("Feb. 01,1999"), QStringLiteral("Feb. 28,1999")},
        {2024, 1, QStringLiteral("Feb. 01,2024"), QStringLiteral("Feb. 29,2024")},
        {2028, 1, QStringLiteral("Feb. 01,2028"), QStringLiteral("Feb. 29,2028")},
        {2099, 1, QStringLiteral("Feb. 01,2099"), QStringLiteral("Feb. 28,2099")},
        {1998, 3, QStringLiteral("Apr. 01,1998"), QStringLiteral("Apr. 30,1998")},
        {1998, 11, QStringLiteral("Dec. 01,1998"), QStringLiteral("Dec. 31,1998")},
    };
    for (const Case &c : cases) {
        DialogState state;
        // ChooseMonth takes no year; it finds it in the dates already in the state, so both are
        // set to the ends of the wanted year first.
        state.from = QStringLiteral("Jan. 01,%1").arg(c.year);
        state.to = QStringLiteral("Dec. 31,%1").arg(c.year);
        // Switched on beforehand so that the check below proves the month button turns it off.
        state.tournamentOnly = true;
        ChooseMonth(state, Rounds(), c.month);
        EXPECT_EQ(state.from, c.from) << c.year << " " << c.month;
        EXPECT_EQ(state.to, c.to) << c.year << " " << c.month;
        EXPECT_FALSE(state.tournamentOnly);
    }
    // The round of 29 February 2024 is counted in February.
    DialogState state;
    state.course = kAllCourses;
    state.from = QStringLiteral("Jan. 01,2024");
    state.to = QStringLiteral("Dec. 31,2024");
    ChooseMonth(state, Rounds(), 1);
    // Only round 5 counts. The range ends on 29 February inclusive, and round 6 falls one day
    // later.
    EXPECT_EQ(state.count, QStringLiteral("1"));
}

// One state is carried through all the steps, each starting from what the previous one left, so
// the steps cannot be reordered or removed singly.
TEST(FilterDialog, CourseChoicesAndTheTournamentFlag)
{
    DialogState state;
    LoadInitial(state, Rounds(), D(2026, 12, 12));

    // Tournament, then a course: tournament-only is off again and the count covers every round there.
    ChooseTournamentOnly(state, Rounds());
    EXPECT_TRUE(state.tournamentOnly);
    EXPECT_EQ(state.count, QStringLiteral("3"));
    // The list is rebuilt from the tournament rounds 2, 3 and 6, which puts Oak Hill first.
    EXPECT_EQ(state.courses, QStringList({Stored(QStringLiteral("  Oak Hill")), Stored(QStringLiteral("Pine Valley")),
                                          Stored(QStringLiteral("Augusta"))}));
    // The index refers to the list as it stands now, where 1 is Pine Valley; in the initial list
    // that course was at 0.
    ChooseCourse(state, Rounds(), 1);
    EXPECT_FALSE(state.tournamentOnly);
    EXPECT_EQ(state.course, Stored(QStringLiteral("Pine Valley")));
    // These are rounds 1, 3 and 5. The number equals the tournament count above by coincidence;
    // with the flag still on, only round 3 would be left.
    EXPECT_EQ(state.count, QStringLiteral("3"));

    // The dates narrowed to a range without a round there: the course stays, the count is 0, Apply refuses.
    TakePickedDate(state, 1, D(1999, 1, 1));
    TakePickedDate(state, 2, D(1999, 12, 31));
    Recount(state, Rounds());
    EXPECT_EQ(state.course, Stored(QStringLiteral("Pine Valley")));
    // Round 4 was played in 1999, but at Oak Hill. The range itself is not empty, which is why the
    // chosen course is kept here and replaced by the no-rounds text in the next step.
    EXPECT_EQ(state.count, QStringLiteral("0"));
    EXPECT_TRUE(ApplyRefusal(state));

    // A range without any round: no rounds; back to all courses at the first count that finds rounds.
    TakePickedDate(state, 1, D(2010, 1, 1));
    TakePickedDate(state, 2, D(2010, 12, 31));
    Recount(state, Rounds());
    EXPECT_EQ(state.course, kNoRounds);
    EXPECT_TRUE(state.courses.isEmpty());
    ChooseAllCourses(state, Rounds());
    EXPECT_EQ(state.course, kNoRounds);
    EXPECT_EQ(state.count, QStringLiteral("0"));
    TakePickedDate(state, 2, D(2024, 12, 31));
    Recount(state, Rounds());
    // From is still 1 January 2010, so rounds 5 and 6 are found. The course returns to all courses
    // and not to Pine Valley, which was lost when the range ran empty.
    EXPECT_EQ(state.course, kAllCourses);
    EXPECT_EQ(state.count, QStringLiteral("2"));
    EXPECT_FALSE(ApplyRefusal(state));

    // All Rounds/Reset: the whole history, all courses, every round.
    ChooseTournamentOnly(state, Rounds());
    ResetToAllRounds(state, Rounds());
    EXPECT_FALSE(state.tournamentOnly);
    EXPECT_EQ(state.from, QStringLiteral("May. 02, 1998"));
    EXPECT_EQ(state.to, QStringLiteral("Mar. 01, 2024"));
    EXPECT_EQ(state.course, kAllCourses);
    EXPECT_EQ(state.count, QStringLiteral("6"));
    // Four entries for three courses, as the two Oak Hill spellings are listed separately.
    EXPECT_EQ(state.courses.size(), 4);
}

// Three lookups by window name have to agree: whether it may open the filter, its mode number and
// what cancelling does. The first row is the exception, bound to visibility and setting neither of
// the other two flags.
TEST(FilterDialog, TheWindowsThatOpenIt)
{
    struct Case {
        const char *name;
        int mode;
        bool onlyWhenVisible, cancelledFlag, cover;
    } cases[] = {
        {"frmRList", 23, true, false, false},    {"frmGpar", 41, false, true, true},
        {"frmtrend1", 42, false, true, true},    {"frmhole", 429, false, true, true},
        {"frmGDif", 44, false, true, false},     {"frmIndex", 944, false, true, false},
        {"frmaverage", 440, false, true, false},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(IsFilterCaller(QLatin1String(c.name))) << c.name;
        EXPECT_EQ(ModeOfFilterCaller(QLatin1String(c.name)), c.mode) << c.name;
        const CancelRule rule = CancelRuleFor(QLatin1String(c.name));
        EXPECT_TRUE(rule.known);
        EXPECT_EQ(rule.onlyWhenVisible, c.onlyWhenVisible) << c.name;
        EXPECT_EQ(rule.setsCancelledFlag, c.cancelledFlag) << c.name;
        EXPECT_EQ(rule.hidesCover, c.cover) << c.name;
    }
    // Near misses: the match is exact, so a different case or a trailing blank makes a name
    // unknown. An unknown name gives mode 0 and a rule whose known is false.
    for (const char *other : {"frmrlist", "frmRound", "", "frmRList "}) {
        EXPECT_FALSE(IsFilterCaller(QLatin1String(other))) << other;
        EXPECT_FALSE(CancelRuleFor(QLatin1String(other)).known) << other;
        EXPECT_EQ(ModeOfFilterCaller(QLatin1String(other)), 0) << other;
    }
}
