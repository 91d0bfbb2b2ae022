// The hole grid's key rules, driven by whole key strokes as a user types them.
#include "support/case_name.h"
#include "support/simulated_course_grid.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A cell named as "par1", "yrd20", "hcp11".
struct CellRef {
    int column;
    // Counts as on the card: 1 to 9 and 11 to 19 are holes, 10 is Out, 20 In, 21 Total.
    int item;
};

// Splits after three letters, so "yrd20" gives the yards column and item 20. A prefix other than
// hcp or yrd is taken as par, and a missing number gives item 0.
CellRef ParseCell(const QString &name)
{
    const QString col = name.left(3);
    const int column = col == QLatin1String("hcp") ? kHcpColumn : col == QLatin1String("yrd") ? kYrdColumn : kParColumn;
    return {column, name.mid(3).toInt()};
}

// Keys: single characters are typed; {Enter}, {Ins}, {Home}, ... are named keys; "@cell" is a mouse click there.
// (Modifier keys alone never reach the grid: the window's key events leave them out.)
void Play(SimulatedCourseGrid &g, const QString &keys)
{
    using namespace course_keys;
    // Keys are separated by spaces, so a typed space cannot be written in a case.
    for (const QString &k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (k.startsWith(QLatin1Char('@'))) {
            const CellRef c = ParseCell(k.mid(1));
            // The click only reports where the focus arrived; the grid may pass it on at once, as
            // from yrd10 to yrd11.
            g.FocusArrived(c.column, c.item);
        } else if (k == QLatin1String("{Enter}")) {
            // The first argument is the key, the second the character it produces. Enter and
            // Backspace have one; the keys in the table below pass 0, which is what the cases call
            // a key without a character.
            g.Stroke(kEnter, kEnter);
        } else if (k == QLatin1String("{Back}")) {
            g.Stroke(kBack, kBack);
        } else if (k.startsWith(QLatin1Char('{'))) {
            static const std::pair<const char *, int> named[] = {
                {"{Ins}", kInsert}, {"{Home}", kHome}, {"{End}", kEnd},     {"{PgUp}", kPageUp}, {"{PgDn}", kPageDown},
                {"{Left}", kLeft},  {"{Up}", kUp},     {"{Right}", kRight}, {"{Down}", kDown},   {"{Del}", kDelete}};
            bool found = false;
            for (const auto &[name, code] : named)
                if (k == QLatin1String(name)) {
                    g.Stroke(code, 0);
                    found = true;
                }
            // A failed ASSERT leaves Play but not the test that called it, so the checks there
            // still run, on a sequence cut short.
            ASSERT_TRUE(found) << k.toStdString();
        } else {
            g.Type(k);
        }
    }
}

// "par1=4 yrd1=385": texts of cells; an empty value ("par10=") means an empty cell.
void Preset(SimulatedCourseGrid &g, const QString &cells)
{
    for (const QString &kv : cells.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const CellRef c = ParseCell(kv.section(QLatin1Char('='), 0, 0));
        // Sets the text without a key stroke, so no sums are computed. A case that needs sums
        // beforehand must preset them too, as in "par1=4 par10=4".
        g.cell(c.column, c.item).setText(kv.section(QLatin1Char('='), 1));
    }
}

// One row of the tables below. The what text also becomes the test's name, so it must be unique
// within its table.
struct KeyCase {
    const char *what;
    const char *preset; // cell texts before
    const char *keys;   // starts with a click that puts the focus somewhere
    const char *focus;  // cell with the focus afterwards
    const char *expect; // cell texts afterwards
};

// Found by GoogleTest through its name and argument type; without it a failure would show the row
// as raw bytes.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.what;
}

class CourseGridKeyTable : public ::testing::TestWithParam<KeyCase> {};

// Presets the cells, plays the keys, then compares the focus and the listed texts. Cells that
// expect does not name are not checked, so an empty expect tests the focus alone.
TEST_P(CourseGridKeyTable, StrokesGiveTextsAndFocus)
{
    const KeyCase &kc = GetParam();
    SimulatedCourseGrid g;
    int changed = 0;
    g.onDataChanged = [&] { ++changed; };
    Preset(g, QString::fromUtf8(kc.preset));
    Play(g, QString::fromUtf8(kc.keys));
    const CellRef f = ParseCell(QString::fromUtf8(kc.focus));
    EXPECT_EQ(g.focusColumn(), f.column) << kc.what;
    EXPECT_EQ(g.focusItem(), f.item) << kc.what;
    for (const QString &kv : QString::fromUtf8(kc.expect).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const CellRef c = ParseCell(kv.section(QLatin1Char('='), 0, 0));
        EXPECT_EQ(g.text(c.column, c.item), kv.section(QLatin1Char('='), 1)) << kc.what << ": " << kv.toStdString();
    }
}

// A par of 3, 4 or 5 is complete and passes the focus on, while the other digits listed here stay
// in the cell. Sums follow at key-up: the row typed through adds 4+4+3+5+4+4+3+4+5 = 36 into item
// 10, and the focus steps over that item to 11. A refused letter skips its key-up, so the old sum
// stands until the next one recounts.
const KeyCase kParCases[] = {
    {"4 in an empty par cell moves on and counts", "", "@par1 4", "par2", "par1=4 par10=4 par20=0 par21=4"},
    {"4 in hole 12 counts into In", "", "@par12 4", "par13", "par12=4 par10=0 par20=4 par21=4"},
    {"5 typed over 4 replaces it", "par1=4", "@par1 5", "par2", "par1=5 par10=5 par21=5"},
    {"1 keeps the focus", "", "@par1 1", "par1", "par1=1 par10=1"},
    {"2 keeps the focus", "", "@par1 2", "par1", "par1=2"},
    {"7 keeps the focus", "", "@par1 7", "par1", "par1=7"},
    {"8 keeps the focus", "", "@par1 8", "par1", "par1=8"},
    {"9 keeps the focus", "", "@par1 9", "par1", "par1=9"},
    {"0 keeps the focus", "", "@par1 0", "par1", "par1=0"},
    {"a par row typed through", "", "@par1 4 4 3 5 4 4 3 4 5", "par11", "par10=36 par9=5"},
    {"a key without a character empties the cell and lowers the sums", "par1=4 par2=3 par10=7 par21=7", "@par1 {Ins}",
     "par1", "par1= par10=3 par21=3"},
    {"Home in a par cell holding 4 moves on at key-up", "par1=4", "@par1 {Home}", "par2", "par1=4 par10=4"},
    {"End likewise", "par3=5", "@par3 {End}", "par4", "par3=5 par10=5"},
    {"Page Down in an incomplete cell only sums", "par3=8", "@par3 {PgDn}", "par3", "par3=8 par10=8"},
    {"a letter over 4 stays, hidden, and the sums keep the 4", "par1=4 par10=4 par21=4", "@par1 x", "par1",
     "par1=x par10=4 par21=4"},
    {"the next key-up recounts without the letter", "par1=4 par2=3 par10=7 par21=7", "@par1 x @par2 {Home}", "par3",
     "par1=x par10=3 par21=3"},
    {"a complete par in hole 9 goes on to hole 10", "", "@par9 4", "par11", "par9=4 par10=4"},
    {"a complete par in hole 18 goes back to hole 1", "", "@par19 4", "par1", "par19=4 par20=4"},
};
INSTANTIATE_TEST_SUITE_P(Par, CourseGridKeyTable, ::testing::ValuesIn(kParCases), CaseName<&KeyCase::what>());

// A 1 waits because 10 to 18 may follow, while 2 or 3 moves on at once. A complete value is
// replaced by the next digit (15, then 7, gives 7), but a 2 that is reached again takes a 0 behind
// it and becomes 20, which like 19 is not complete. This column has no sums, so items 10 and 21
// stay empty.
const KeyCase kHcpCases[] = {
    {"1 then 5 gives 15 and moves on after the 5", "", "@hcp1 1 5", "hcp2", "hcp1=15"},
    {"1 then Enter keeps 1 and moves on", "", "@hcp1 1 {Enter}", "hcp2", "hcp1=1"},
    {"3 moves on at once", "", "@hcp1 3", "hcp2", "hcp1=3"},
    {"a 2 reached again and given a 0 holds 20 and stays", "", "@hcp1 2 @hcp1 0", "hcp1", "hcp1=20"},
    {"a 2 moves on at once", "", "@hcp4 2", "hcp5", "hcp4=2"},
    {"1 then 9 gives 19, which is not complete", "", "@hcp1 1 9", "hcp1", "hcp1=19"},
    {"a complete value replaces itself", "hcp1=15", "@hcp1 7", "hcp2", "hcp1=7"},
    {"a key without a character in a cell holding 2 moves on", "hcp1=2", "@hcp1 {Ins}", "hcp2", "hcp1=2"},
    {"no sums in the stroke index column", "", "@hcp1 5 6", "hcp3", "hcp1=5 hcp2=6 hcp10= hcp21="},
    {"Enter in item 19 goes to yards 1", "", "@hcp19 {Enter}", "yrd1", ""},
    {"a complete index in item 19 goes to yards 1", "", "@hcp19 1 8", "yrd1", "hcp19=18"},
};
INSTANTIATE_TEST_SUITE_P(Hcp, CourseGridKeyTable, ::testing::ValuesIn(kHcpCases), CaseName<&KeyCase::what>());

// Completeness depends on the value, not just on the number of digits: 75 and 81 move on after
// two, while 38 and 70 wait for a third, giving 385 and 705. A digit typed over a complete value
// empties the cell first, so 7 over 81 leaves 7. After Backspace the cell holds 3 but the sum
// still reads 38, because that key-up is skipped.
const KeyCase kYrdCases[] = {
    {"3, 8, 5 gives 385 and moves on after the 5", "", "@yrd1 3 8 5", "yrd2", "yrd1=385 yrd10=385 yrd21=385"},
    {"7, 5 gives 75 and moves on", "", "@yrd1 7 5", "yrd2", "yrd1=75"},
    {"8, 1 moves on holding 81", "", "@yrd1 8 1", "yrd2", "yrd1=81"},
    {"a 7 typed over 81 empties the cell first", "yrd1=81", "@yrd1 7", "yrd1", "yrd1=7 yrd10=7"},
    {"7, 0, 5 gives 705", "", "@yrd1 7 0 5", "yrd2", "yrd1=705"},
    {"Insert in a cell holding 385 empties it", "yrd1=385 yrd10=385 yrd21=385", "@yrd1 {Ins}", "yrd1",
     "yrd1= yrd10=0 yrd21=0"},
    {"Insert in a cell holding 38 changes nothing", "yrd1=38", "@yrd1 {Ins}", "yrd1", "yrd1=38 yrd10=38"},
    {"Enter in item 19 goes to par 1", "", "@yrd19 {Enter}", "par1", ""},
    {"Backspace deletes the last digit, the key-up is skipped", "yrd1=38 yrd10=38", "@yrd1 {Back}", "yrd1",
     "yrd1=3 yrd10=38"},
    {"Delete at the end of the text deletes nothing", "yrd1=38", "@yrd1 {Del}", "yrd1", "yrd1=38 yrd10=38"},
    {"Delete after Home deletes the first digit", "yrd1=38", "@yrd1 {Home} {Del}", "yrd1", "yrd1=8 yrd10=8"},
    {"the sums of both halves", "yrd1=400 yrd9=350 yrd11=500 yrd19=150", "@yrd2 {Home}", "yrd2",
     "yrd10=750 yrd20=650 yrd21=1400"},
};
INSTANTIATE_TEST_SUITE_P(Yrd, CourseGridKeyTable, ::testing::ValuesIn(kYrdCases), CaseName<&KeyCase::what>());

// With the hole cells enabled, the sum cells pass the focus on: 10 goes to 11 on the way down, and
// 11 goes back to 9 on the way up. Beyond item 19 the focus goes to hole 1 of the next column,
// from hcp to yrd to par, and par returns to its own hole 1.
const KeyCase kMoveCases[] = {
    {"Enter in item 9 goes to item 11", "", "@par9 {Enter}", "par11", ""},
    {"Down in item 9 goes to item 11", "", "@yrd9 {Down}", "yrd11", ""},
    {"Right moves down the column", "", "@hcp3 {Right}", "hcp4", ""},
    {"Up in item 11 goes to item 9", "", "@hcp11 {Up}", "hcp9", ""},
    {"Left in item 11 goes to item 9", "", "@par11 {Left}", "par9", ""},
    {"Left in item 1 stays", "", "@par1 {Left}", "par1", ""},
    {"Up in item 1 stays", "", "@yrd1 {Up}", "yrd1", ""},
    {"Enter in par 19 goes back to par 1", "", "@par19 {Enter}", "par1", ""},
    {"Down in item 19 passes the In cell on", "", "@hcp19 {Down}", "yrd1", ""},
    {"a click on Out goes to item 11", "", "@yrd10", "yrd11", ""},
    {"a click on stroke-index In goes to yards 1", "", "@hcp20", "yrd1", ""},
    {"a click on yards Total goes to par 1", "", "@yrd21", "par1", ""},
    {"a click on par In goes to par 1", "", "@par20", "par1", ""},
    {"arrows change no text", "par1=4 par10=", "@par1 {Down} {Up}", "par1", "par1=4 par10="},
    // The stroke index column keeps the skip flag set after an arrow: the next digit elsewhere is not counted.
    {"after an arrow in hcp a digit in par is not counted", "", "@hcp1 {Down} @par1 4", "par1", "par1=4 par10="},
    {"the key after it counts again", "", "@hcp1 {Down} @par1 4 5", "par2", "par1=5 par10=5"},
    {"after an arrow in hcp a digit in hcp counts", "", "@hcp1 {Down} 5", "hcp3", "hcp2=5"},
};
// In the flag cases, Down in hcp1 leaves the flag set. The 4 typed in par1 is entered, but its
// key-up is used up clearing the flag, so there is no sum and no move. The 5 after it replaces the
// 4, is summed and moves on to par2.
INSTANTIATE_TEST_SUITE_P(Moves, CourseGridKeyTable, ::testing::ValuesIn(kMoveCases), CaseName<&KeyCase::what>());

TEST(CourseGridKeys, RefusedCharacterHidesTheCellUntilTheNextGoodOne)
{
    SimulatedCourseGrid g;
    g.FocusArrived(kYrdColumn, 1);
    g.Type(QStringLiteral("3"));
    EXPECT_EQ(g.cell(kYrdColumn, 1).colour, CourseCellColour::WindowText);
    g.Type(QStringLiteral("a"));
    // The refused letter stays in the text and is only made invisible by the colour, so a check of
    // the text alone would not notice the hiding.
    EXPECT_EQ(g.cell(kYrdColumn, 1).colour, CourseCellColour::Hidden);
    EXPECT_EQ(g.text(kYrdColumn, 1), QStringLiteral("3a"));
    EXPECT_EQ(g.skipKeyUp(), 0) << "the skipped key-up in yards clears the flag";
    g.Stroke(course_keys::kEnter, course_keys::kEnter);
    EXPECT_EQ(g.cell(kYrdColumn, 1).colour, CourseCellColour::WindowText) << "Enter shows the text again";
    EXPECT_EQ(g.focusItem(), 2);
    // The untouched cells keep their design colour.
    EXPECT_EQ(g.cell(kYrdColumn, 5).colour, CourseCellColour::Design);
}

// The callback counts keys, not differences in the text: Insert and Delete report a change
// although the cell is empty. The 5 reports one change even though it also completes the par and
// moves the focus.
TEST(CourseGridKeys, DataChangedByEveryKeyButTheMovingOnes)
{
    using namespace course_keys;
    const std::pair<int, int> cases[] = {{kInsert, 1}, {kDelete, 1}, {kHome, 0},  {kEnd, 0}, {kPageUp, 0},
                                         {kDown, 0},   {kUp, 0},     {kEnter, 0}, {'5', 1}};
    for (const auto &[key, expected] : cases) {
        // A new grid for each key starts the count at 0 with the focus on par 3, untouched by the
        // key before.
        SimulatedCourseGrid g;
        int changed = 0;
        g.onDataChanged = [&] { ++changed; };
        g.FocusArrived(kParColumn, 3);
        g.Stroke(key, key == kEnter || key == '5' ? key : 0);
        EXPECT_EQ(changed, expected) << "key " << key;
    }
}

TEST(CourseGridKeys, DisabledCellsStopTheMovesAsInViewMode)
{
    SimulatedCourseGrid g;
    // With the holes disabled a sum cell has nowhere to send the focus. A click on par 20, which
    // otherwise lands on par 1, therefore stays where it is.
    g.setHoleCellsEnabled(false);
    // The In and Total cells stay enabled in view mode: a click keeps the focus there.
    g.FocusArrived(kParColumn, 20);
    EXPECT_EQ(g.focusColumn(), kParColumn);
    EXPECT_EQ(g.focusItem(), 20);
    g.FocusArrived(kHcpColumn, 21);
    EXPECT_EQ(g.focusColumn(), kHcpColumn);
    EXPECT_EQ(g.focusItem(), 21);
    // Moves beyond item 21 do not exist.
    g.Stroke(course_keys::kDown);
    EXPECT_EQ(g.focusItem(), 21);
}

// Rounding after each step differs from rounding once at the end. The out cells 1.5 + 1.5 + 4 give
// 7 in one go but 8 step by step; the in cells 0.5 + 2.5 give 3 in one go but 2 step by step.
TEST(CourseGridKeys, SumsRoundEachAdditionHalvesToEven)
{
    // Indexed by item, so index 0 is unused and 10, 20 and 21 are the places of the sums
    // themselves.
    std::array<QString, 22> cells;
    cells[1] = QStringLiteral("1.5");  // 2
    cells[2] = QStringLiteral("1.5");  // 3.5 -> 4
    cells[3] = QStringLiteral("4x");   // 8
    cells[4] = QStringLiteral("x4");   // nothing
    cells[10] = QStringLiteral("99");  // never counted
    cells[11] = QStringLiteral("0.5"); // 0.5 -> 0
    cells[12] = QStringLiteral("2.5"); // 2.5 -> 2
    const CourseColumnSums s = CourseSumColumn(cells);
    EXPECT_EQ(s.out, 8);
    EXPECT_EQ(s.in, 2);
    // The total adds the two rounded halves, 8 + 2.
    EXPECT_EQ(s.total, 10);
}

TEST(CourseGridKeys, TextValueIsTheLeadingNumber)
{
    // Leading spaces are skipped and reading stops at the first character that cannot continue the
    // number, so "7.2.5" gives 7.2. A text that does not start with a number, a minus sign
    // included, gives 0.
    const std::pair<const char *, double> cases[] = {{"", 0},     {"38", 38},     {"38a", 38}, {"a38", 0},
                                                     {" 25", 25}, {"12.5", 12.5}, {".5", 0.5}, {"7.2.5", 7.2},
                                                     {"-5", 0},   {".", 0},       {"0", 0}};
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(CourseTextValue(QString::fromUtf8(text)), value) << text;
}

} // namespace
