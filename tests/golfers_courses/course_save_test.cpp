// The checks of a course Save, the record it fills, the name order of the course table, and the texts that
// show a stored course.
#include "golfers_courses/course_logic.h"
#include "model/exchange_sort.h"
#include "model/legacy_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <deque>
#include <vector>

namespace {

// A course with par typed for `parHoles` holes (4 each; holes 1-9 first, then 10-18).
CourseEntryTexts Entry(const char *name, int parHoles, const char *rating, const char *slope)
{
    CourseEntryTexts t;
    t.name = QString::fromUtf8(name);
    t.rating = QString::fromUtf8(rating);
    t.slope = QString::fromUtf8(slope);
    int typed = 0;
    // Places 10, 20 and 21 of the grid are the Out, In and total cells, so hole 10 sits at index
    // 11 and hole 18 at index 19. With parHoles 9 the loop fills places 1 to 9 and leaves the back
    // nine empty.
    for (int g : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        if (typed++ < parHoles)
            t.par[g] = QStringLiteral("4");
    return t;
}

// One row of the save table: the texts typed, the user's replies and what must come out. Only
// questions use up an answer, but every box has a title, so a row ending in a refusal has more
// titles than answers.
struct SaveCase {
    const char *what;
    CourseEntryTexts entry;
    std::vector<bool> answers;        // OK (true) or Cancel for the questions asked, in order
    std::vector<const char *> titles; // titles of the boxes shown, in order
    // Compared only when a box was shown; rows that pass without one leave it empty.
    const char *lastText;             // text of the last box
    bool accepted;
    CourseSaveFocus focus;
    const char *rating; // rating and SLOPE texts afterwards
    const char *slope;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// SaveCase. A failing row is then printed by its name instead of as raw bytes.
void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.what;
}

class CourseSaveChecks : public ::testing::TestWithParam<SaveCase> {};

TEST_P(CourseSaveChecks, RunInOrderWithTheirMessagesAndFocus)
{
    const SaveCase &sc = GetParam();
    // The row is const, so its answers are copied into a queue that the callback can use up.
    std::deque<bool> answers(sc.answers.begin(), sc.answers.end());
    std::vector<CourseMessage> shown;
    // The callback plays the message boxes: it records each one, and what it returns is the user's
    // reply. Notices get true and leave the queue alone, so the answers stay in step with the
    // questions.
    const CourseSaveCheck r = CheckCourseForSave(sc.entry, [&](const CourseMessage &m) {
        shown.push_back(m);
        if (m.kind != CourseMessageKind::Question)
            return true;
        EXPECT_FALSE(answers.empty()) << "unexpected question " << m.text.toStdString();
        // A question the row did not expect has already failed the test above; answering it with
        // OK avoids front() on an empty queue and lets the check run to its end.
        const bool a = answers.empty() || answers.front();
        if (!answers.empty())
            answers.pop_front();
        return a;
    });
    // This must stop the test on a mismatch, because the loop below uses the index of a shown box
    // to read the titles.
    ASSERT_EQ(shown.size(), sc.titles.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].title, QString::fromUtf8(sc.titles[i])) << i;
    if (!shown.empty()) {
        EXPECT_EQ(shown.back().text, QString::fromUtf8(sc.lastText));
    }
    EXPECT_EQ(r.accepted, sc.accepted);
    EXPECT_EQ(r.focus, sc.focus);
    // The texts are compared even after a refusal: an offer that was taken changes the rating or
    // SLOPE, and a cancelled one leaves it empty.
    EXPECT_EQ(r.rating, QString::fromUtf8(sc.rating));
    EXPECT_EQ(r.slope, QString::fromUtf8(sc.slope));
}

using F = CourseSaveFocus;
// The rows pin the order name, par, rating, SLOPE, where the first refusal or Cancel ends the
// check. Par is 4 a hole, so 18 holes give 72 and 9 give 36. The rating limits are inclusive: with
// par 72, 62 and 82 pass while 61.9 and 82.1 do not. An offered rating is written with one
// decimal, "72.0", but a typed "72" stays as typed. A name or par refusal sets no focus; a rating
// or SLOPE refusal names its field.
const SaveCase kSaveCases[] = {
    {"empty name",
     Entry("", 18, "72", "113"),
     {},
     {"Save A Course"},
     "A Course Name must be entered to Save Course Details.\n",
     false,
     F::None,
     "72",
     "113"},
    {"a name of blanks only",
     Entry("   ", 18, "72", "113"),
     {},
     {"Save A Course"},
     "A Course Name must be entered to Save Course Details.\n",
     false,
     F::None,
     "72",
     "113"},
    {"par for 8 holes",
     Entry("Pine", 8, "36", "113"),
     {},
     {"Save A Course"},
     "Par values must be included for at least 9 holes to Save Course Details.\n",
     false,
     F::None,
     "36",
     "113"},
    {"par for 9 holes passes", Entry("Pine", 9, "36", "113"), {}, {}, "", true, F::None, "36", "113"},
    {"no rating: offer of the par total, OK",
     Entry("Pine", 18, "", "113"),
     {true},
     {"Save A Course"},
     "You have not selected a Rating value. Set the rating to 72.0?\n",
     true,
     F::None,
     "72.0",
     "113"},
    {"no rating: Cancel",
     Entry("Pine", 18, "", "113"),
     {false},
     {"Save A Course"},
     "You have not selected a Rating value. Set the rating to 72.0?\n",
     false,
     F::Rating,
     "",
     "113"},
    {"a rating below 1 counts as none",
     Entry("Pine", 9, ".5", "113"),
     {true},
     {"Save A Course"},
     "You have not selected a Rating value. Set the rating to 36.0?\n",
     true,
     F::None,
     "36.0",
     "113"},
    {"rating 62 with par 72 passes", Entry("Pine", 18, "62", "113"), {}, {}, "", true, F::None, "62", "113"},
    {"rating 61.9 with par 72 refused",
     Entry("Pine", 18, "61.9", "113"),
     {},
     {"Rating"},
     "Rating value must be within 10 of course par.",
     false,
     F::Rating,
     "61.9",
     "113"},
    {"rating 82 with par 72 passes", Entry("Pine", 18, "82", "113"), {}, {}, "", true, F::None, "82", "113"},
    {"rating 82.1 with par 72 refused",
     Entry("Pine", 18, "82.1", "113"),
     {},
     {"Rating"},
     "Rating value must be within 10 of course par.",
     false,
     F::Rating,
     "82.1",
     "113"},
    {"no SLOPE: offer of 113, OK",
     Entry("Pine", 18, "72", ""),
     {true},
     {"Save A Course"},
     "You have not selected a SLOPE value. Set the SLOPE to 113?\n",
     true,
     F::None,
     "72",
     "113"},
    {"no SLOPE: Cancel",
     Entry("Pine", 18, "72", ""),
     {false},
     {"Save A Course"},
     "You have not selected a SLOPE value. Set the SLOPE to 113?\n",
     false,
     F::Slope,
     "72",
     ""},
    {"both offers, both taken",
     Entry("Pine", 18, "", ""),
     {true, true},
     {"Save A Course", "Save A Course"},
     "You have not selected a SLOPE value. Set the SLOPE to 113?\n",
     true,
     F::None,
     "72.0",
     "113"},
    {"rating offer taken, SLOPE refused: the rating stays offered",
     Entry("Pine", 18, "", "54"),
     {true},
     {"Save A Course", "SLOPE"},
     "SLOPE value must be from 55 to 155.",
     false,
     F::Slope,
     "72.0",
     "54"},
    {"SLOPE 54 refused",
     Entry("Pine", 18, "72", "54"),
     {},
     {"SLOPE"},
     "SLOPE value must be from 55 to 155.",
     false,
     F::Slope,
     "72",
     "54"},
    {"SLOPE 156 refused",
     Entry("Pine", 18, "72", "156"),
     {},
     {"SLOPE"},
     "SLOPE value must be from 55 to 155.",
     false,
     F::Slope,
     "72",
     "156"},
    {"SLOPE 55 passes", Entry("Pine", 18, "72", "55"), {}, {}, "", true, F::None, "72", "55"},
    {"SLOPE 155 passes", Entry("Pine", 18, "72", "155"), {}, {}, "", true, F::None, "72", "155"},
    {"the name check comes before the par check",
     Entry("", 0, "", ""),
     {},
     {"Save A Course"},
     "A Course Name must be entered to Save Course Details.\n",
     false,
     F::None,
     "",
     ""},
};
// The test names are made from the what texts, and GoogleTest needs them unique within a suite, so
// give a new row a text of its own.
INSTANTIATE_TEST_SUITE_P(Table, CourseSaveChecks, ::testing::ValuesIn(kSaveCases), CaseName<&SaveCase::what>());

TEST(CourseSave, ParTotalComesFromTheHolesNotFromAStaleTotalCell)
{
    CourseEntryTexts t = Entry("Pine", 18, "", "113");
    t.par[21] = QStringLiteral("80"); // left behind by a refused key
    // The Out cell is a sum, not a hole. Counting it would make the offer 112.0 instead of 72.0.
    t.par[10] = QStringLiteral("40");
    QString offered;
    CheckCourseForSave(t, [&](const CourseMessage &m) {
        // Only the first question matters here. Replying true to everything lets the check go on
        // without disturbing the text already caught.
        if (offered.isEmpty())
            offered = m.text;
        return true;
    });
    EXPECT_EQ(offered, QStringLiteral("You have not selected a Rating value. Set the rating to 72.0?\n"));

    // Filling the record adds up the holes as well, so neither the 80 nor the 40 reaches the
    // stored total.
    CourseRecord c;
    FillCourseRecord(t, c);
    EXPECT_EQ(c.TotalPar, 72);
}

// Slot bytes of a record as a hex string, e.g. "00 00 90 42".
QByteArray Hex(const CourseRecord &c, int offset, int length)
{
    // The whole record is encoded and a piece cut out, so offsets count from the start of the
    // record. Nothing here checks them: offset plus length must stay within kCourseRecordLength.
    std::array<uint8_t, kCourseRecordLength> slot{};
    Encode(c, slot);
    return QByteArray(reinterpret_cast<const char *>(slot.data()) + offset, length).toHex(' ');
}

TEST(CourseSave, FillsTheRecordOfANineHoleCourse)
{
    CourseEntryTexts t;
    t.name = QStringLiteral(" Pine Valley");
    t.address = QStringLiteral("1 Fairway Rd");
    t.city = QStringLiteral("Pine, NJ");
    t.country = QStringLiteral("USA");
    t.zip = QStringLiteral("08021");
    t.phoneMain = QStringLiteral("(555)123-4567 Ext.1234");
    t.phoneTeeOff = QStringLiteral("(   )   -     Ext.    ");
    t.phoneOther = QStringLiteral("(555)765-4321 Ext.9   ");
    t.fee = QStringLiteral("12.5");
    t.rating = QStringLiteral("36.4");
    t.slope = QStringLiteral("113");
    t.notes = QStringLiteral("Windy");
    // These pars add up to 35 and the yardages below to 3327, the totals expected in the bytes at
    // 557 and 559.
    const char *pars = "434543435";
    const int yards[] = {385, 150, 420, 510, 390, 165, 405, 372, 530};
    for (int g = 1; g <= 9; ++g) {
        t.par[g] = QString(QLatin1Char(pars[g - 1]));
        t.yrd[g] = QString::number(yards[g - 1]);
        t.hcp[g] = QString::number(g * 2);
    }
    t.par[10] = QStringLiteral("999"); // Out, never stored
    CourseRecord c;
    FillCourseRecord(t, c);

    // The leading blank is stored as typed and only the right side is padded to 25. Dropping it is
    // left to the sort key and to the texts for show.
    EXPECT_EQ(Hex(c, 0, 25), QByteArray(" Pine Valley             ").toHex(' '));
    EXPECT_EQ(Hex(c, 25, 22), QByteArray("(555)123-4567 Ext.1234").toHex(' '));
    // A phone left empty is stored as the blank mask with its brackets and dash, not as 22 blanks.
    EXPECT_EQ(Hex(c, 47, 22), QByteArray("(   )   -     Ext.    ").toHex(' '));
    EXPECT_EQ(Hex(c, 91, 5), QByteArray("Windy").toHex(' '));
    EXPECT_EQ(Hex(c, 96, 250), QByteArray(250, ' ').toHex(' '));
    EXPECT_EQ(Hex(c, 406, 10), QByteArray("08021     ").toHex(' '));
    EXPECT_EQ(Hex(c, 416, 15), QByteArray("USA            ").toHex(' '));
    // Numbers are stored low byte first: the single-precision float 12.5 is 0x41480000 and is read
    // here from its last byte to its first.
    EXPECT_EQ(Hex(c, 431, 4), "00 00 48 41");            // fee 12.5
    EXPECT_EQ(Hex(c, 435, 6), "04 00 03 00 04 00");      // par 4, 3, 4
    // Each place takes two bytes, so place g starts at 435 + 2 * (g - 1), and 18 bytes on is place
    // 10. The 999 typed there must not appear.
    EXPECT_EQ(Hex(c, 435 + 18, 6), "00 00 00 00 00 00"); // Out place and hole 10: zero
    EXPECT_EQ(Hex(c, 473, 4), "81 01 96 00");            // 385, 150 yards
    EXPECT_EQ(Hex(c, 511, 4), "02 00 04 00");            // stroke index 2, 4
    // SLOPE is typed as a whole number but stored as a four-byte float, like the rating after it.
    EXPECT_EQ(Hex(c, 549, 4), "00 00 e2 42");            // SLOPE 113
    // 36.4 has no exact binary form; these bytes are the nearest single-precision value,
    // 0x4211999A.
    EXPECT_EQ(Hex(c, 553, 4), "9a 99 11 42");            // rating 36.4
    EXPECT_EQ(Hex(c, 557, 2), "23 00");                  // total par 35
    EXPECT_EQ(Hex(c, 559, 2), "ff 0c");                  // 3327 yards
    EXPECT_EQ(Hex(c, 563, 2), "09 00");                  // 9 holes
    // The two reserved stretches are compared with a fresh record instead of fixed bytes, so the
    // check holds whatever a new record starts with.
    EXPECT_EQ(Hex(c, 561, 2) + Hex(c, 565, 62), Hex(CourseRecord{}, 561, 2) + Hex(CourseRecord{}, 565, 62))
        << "reserved bytes untouched";
}

TEST(CourseSave, FillsTheRecordOfAnEighteenHoleCourseKeepingReservedBytes)
{
    // The record is marked before the fill, as a stored course would be when saved again. Whatever
    // the fill does not own has to come through unchanged.
    CourseRecord c;
    c.Reserved1 = 7;
    c.Reserved2[0] = 0xAB;
    c.Reserved3 = QStringLiteral("kept");
    c.Par[10] = 36; // element 10 is not written by a save
    CourseEntryTexts t = Entry("Oak Hill", 18, "72", "130");
    for (int g = 1; g <= 19; ++g)
        if (g != 10) {
            t.yrd[g] = QStringLiteral("400");
            t.hcp[g] = QStringLiteral("1");
        }
    FillCourseRecord(t, c);
    EXPECT_EQ(c.HoleCount, 18);
    EXPECT_EQ(c.TotalPar, 72);
    EXPECT_EQ(c.TotalYards, 7200);
    // A save skips this element and does not clear it. The zero seen there for the nine-hole
    // course was simply what the fresh record held.
    EXPECT_EQ(c.Par[10], 36);
    EXPECT_EQ(c.Par[19], 4);
    EXPECT_EQ(c.Reserved1, 7);
    EXPECT_EQ(c.Reserved2[0], 0xAB);
    EXPECT_EQ(c.Reserved3.str(), QStringLiteral("kept").leftJustified(50));
    EXPECT_EQ(Hex(c, 549, 8), "00 00 02 43 00 00 90 42"); // SLOPE 130, rating 72
}

TEST(CourseSave, PhoneTextsKeepTwentyTwoCharacters)
{
    CourseEntryTexts t = Entry("Pine", 9, "36", "113");
    t.phoneMain = QStringLiteral("(555)123-4567 Ext.12345"); // a 23-character text from an older mask
    CourseRecord c;
    FillCourseRecord(t, c);
    // The cut falls at the right end, so the fifth extension digit is lost and the rest keeps its
    // places.
    EXPECT_EQ(c.PhoneMain.str(), QStringLiteral("(555)123-4567 Ext.1234"));
}

std::vector<CourseRecord> Courses(const QStringList &names)
{
    std::vector<CourseRecord> v;
    for (const QString &n : names) {
        CourseRecord c;
        c.Name = n;
        // The size is read before push_back, so the first course gets fee 1. In the expected lists
        // "pine/2" therefore means the second course put in.
        c.Fee = float(v.size() + 1); // tells equal names apart
        v.push_back(c);
    }
    return v;
}

QStringList NamesAndFees(const std::vector<CourseRecord> &v)
{
    QStringList out;
    // Only the padding on the right is trimmed, so a leading blank stays visible, as in " Pine/2".
    for (const CourseRecord &c : v)
        out << RTrim(c.Name.str()) + QLatin1Char('/') + QString::number(c.Fee);
    return out;
}

TEST(CourseSort, ExchangeSortOnTheUpperCaseNameWithoutLeadingBlanks)
{
    struct Case {
        QStringList in;
        QStringList out;
    } cases[] = {
        // Upper and lower case are one key: the course added later stays after the stored one.
        {{QStringLiteral("Pine"), QStringLiteral("pine")}, {QStringLiteral("Pine/1"), QStringLiteral("pine/2")}},
        {{QStringLiteral("pine"), QStringLiteral("Pine")}, {QStringLiteral("pine/1"), QStringLiteral("Pine/2")}},
        // Leading blanks are not part of the key; the trailing blanks that fill the 25 characters are.
        // A leading blank makes the key one blank shorter: the name sorts before the same name without it.
        {{QStringLiteral("Pine"), QStringLiteral(" Pine")}, {QStringLiteral(" Pine/2"), QStringLiteral("Pine/1")}},
        {{QStringLiteral("Pine Hill"), QStringLiteral("Pine.Hill"), QStringLiteral("Pine9"), QStringLiteral("PineA")},
         {QStringLiteral("Pine Hill/1"), QStringLiteral("Pine.Hill/2"), QStringLiteral("Pine9/3"),
          QStringLiteral("PineA/4")}},
        {{QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Mid")},
         {QStringLiteral("alpha/2"), QStringLiteral("Mid/3"), QStringLiteral("Zeta/1")}},
        // Equal keys are not kept in their order: the exchange sort moves the first of a run to its end.
        {{QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("A")},
         {QStringLiteral("A/3"), QStringLiteral("B/2"), QStringLiteral("B/1")}},
        {{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("A")},
         {QStringLiteral("A/4"), QStringLiteral("B/3"), QStringLiteral("B/2"), QStringLiteral("C/1")}},
    };
    for (const Case &c : cases) {
        std::vector<CourseRecord> v = Courses(c.in);
        // Both bounds are inclusive, hence the size less one. With C/1, B/2, B/3, A/4, B/2 first
        // moves to the front, then A/4 takes that place and sends B/2 to the end, behind B/3. That
        // is why the equal names come out reversed.
        ExchangeSortRange(v, 0, int(v.size()) - 1, CourseKeyLess);
        EXPECT_EQ(NamesAndFees(v), c.out) << c.in.join(QLatin1Char(',')).toStdString();
    }
}

TEST(CourseSort, KeyIsUpperCaseWithTrailingBlanksKept)
{
    CourseRecord c;
    c.Name = QStringLiteral("  Pine");
    // The stored name is 25 characters wide; without its two leading blanks 23 remain, PINE and 19
    // blanks.
    EXPECT_EQ(CourseSortKey(c), QStringLiteral("PINE").leftJustified(23));
    // Upper-casing must reach accented letters too, or names differing only in the case of such a
    // letter would get different keys.
    c.Name = QString::fromUtf8("église");
    EXPECT_EQ(CourseSortKey(c).left(6), QString::fromUtf8("ÉGLISE"));
}

TEST(CourseShow, TextsOfAStoredCourse)
{
    CourseRecord c;
    c.Name = QStringLiteral("  Pine");
    c.PhoneMain = QStringLiteral("(555)123-4567 Ext.    ");
    c.Fee = 12.5f;
    c.Rating = 69.5f;
    c.Slope = 113;
    // TotalPar and TotalYards are left unset, so the Out and total texts expected below can only
    // come from adding up the places.
    for (int g = 1; g <= 9; ++g) {
        c.Par[g] = 4;
        c.Yards[g] = 400;
    }
    const CourseEntryTexts t = CourseTextsForShow(c);
    EXPECT_EQ(t.name, QStringLiteral("Pine"));
    EXPECT_EQ(t.phoneMain, QStringLiteral("(555)123-4567 Ext.    "));
    EXPECT_EQ(t.phoneOther, QString()); // never set
    EXPECT_EQ(t.fee, QStringLiteral("12.5"));
    EXPECT_EQ(t.rating, QStringLiteral("69.5"));
    EXPECT_EQ(t.slope, QStringLiteral("113"));
    EXPECT_EQ(t.par[1], QStringLiteral("4"));
    EXPECT_EQ(t.par[10], QStringLiteral("36"));
    EXPECT_EQ(t.yrd[10], QStringLiteral("3600"));
    EXPECT_EQ(t.par[11], QString());
    EXPECT_EQ(t.par[20], QString()) << "an In of 0 shows empty";
    EXPECT_EQ(t.par[21], QStringLiteral("36"));
    EXPECT_EQ(t.hcp[1], QString()) << "no stroke index shows empty";
    EXPECT_EQ(t.hcp[10], QString());

    // A zero rating and a zero fee are shown as numbers, unlike a zero par or stroke index, which
    // shows as an empty cell.
    CourseRecord blank;
    const CourseEntryTexts b = CourseTextsForShow(blank);
    EXPECT_EQ(b.rating, QStringLiteral(".0"));
    EXPECT_EQ(b.fee, QStringLiteral("0"));
    c.Rating = 72;
    // The rating always shows one decimal, while the fee shows only the decimals it has.
    EXPECT_EQ(CourseTextsForShow(c).rating, QStringLiteral("72.0"));
}

TEST(CourseFields, RatingFormattingAndKeyFilters)
{
    // Ratings get one decimal, with a half rounded up (7.25 gives 7.3) and no zero before the
    // point. Text that is not a number, such as "." or "7.2.5", comes back unchanged, and so does
    // an empty text.
    const std::pair<const char *, const char *> ratings[] = {{"72", "72.0"},    {"0.5", ".5"},      {"7.25", "7.3"},
                                                             {"72.05", "72.1"}, {"0", ".0"},        {"", ""},
                                                             {".", "."},        {"7.2.5", "7.2.5"}, {"69.5", "69.5"}};
    for (const auto &[in, out] : ratings)
        EXPECT_EQ(FormatRatingText(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    // Code 8 is Backspace, which has to pass or a typed figure could not be taken back. Enter (13)
    // and the comma are not accepted as rating characters.
    for (int ch : {int('0'), int('9'), int('.'), 8})
        EXPECT_TRUE(RatingCharAllowed(ch)) << ch;
    for (int ch : {int('a'), int('-'), int(' '), 13, int(',')})
        EXPECT_FALSE(RatingCharAllowed(ch)) << ch;
    for (int ch : {int('0'), int('9'), 8})
        EXPECT_TRUE(SlopeCharAllowed(ch)) << ch;
    // SLOPE is a whole number, so the point that the rating accepts is refused here.
    for (int ch : {int('.'), int('a'), 13})
        EXPECT_FALSE(SlopeCharAllowed(ch)) << ch;

    // Both limits belong to the range. An empty text is outside it, although a save meets an empty
    // SLOPE with the offer of 113, not with the range message.
    const std::pair<const char *, bool> slopes[] = {{"54", false},  {"55", true}, {"155", true},
                                                    {"156", false}, {"", false},  {"113", true}};
    for (const auto &[in, ok] : slopes)
        EXPECT_EQ(SlopeInRange(QString::fromUtf8(in)), ok) << in;
}

} // namespace

TEST(CoursePicker, EntryFoundByTypedText)
{
    // The first entry is padded to the stored 25 characters and the last keeps its leading blanks,
    // since the picker can list names just as they are stored.
    const QStringList entries = {QStringLiteral("Aspen                    "), QStringLiteral("Birch Hills"),
                                 QStringLiteral("Birch"), QStringLiteral("  Cedar")};
    const struct {
        const char *typed;
        int entry;
    } cases[] = {{"", -1},
                 {"a", 0},
                 {"BIRCH", 1},
                 {"Birch Hills", 1},
                 {"Aspen   ", 0},
                 {"Aspen Glen", -1},
                 {"Cedar", -1} /* stored with leading blanks */,
                 {"  c", 3}};
    // An entry matches when it begins with the typed text, whatever the case, and the first match
    // wins: "BIRCH" finds "Birch Hills" at 1, not the exact "Birch" at 2. Blanks count, so "Aspen"
    // with three blanks fits the padded entry while "Cedar" misses the one with leading blanks. An
    // empty text finds nothing, though every entry begins with it.
    for (const auto &c : cases)
        EXPECT_EQ(PickerEntryFor(entries, QString::fromLatin1(c.typed)), c.entry) << c.typed;
}
