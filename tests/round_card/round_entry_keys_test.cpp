// The strokes and putts columns of the round card, driven by whole key strokes and mouse presses.
#include "round_card/round_entry_keys.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

using namespace round_entry;

namespace {

// The par row of an 18-hole course (holes 1-9, Out, holes 10-18, In, Total).
const char *const kPar18[22] = {"",  "4", "4", "3", "5", "4", "4", "3", "4", "5",  "36",
                                "4", "3", "5", "4", "4", "4", "3", "5", "4", "36", "72"};

// A card under test: the machine with a course on it, the window's changed flag, the messages shown and
// the recalculations asked for.
struct Card {
    // The machine under test. It holds the texts, caret, colours and focus itself, so the tests
    // need no window and no event loop.
    RoundEntryKeys keys;
    // Holds the last value handed to onDataChanged, not a count of calls, so a press that clears
    // the flag brings it back to 0.
    int dataChanged = 0;
    QString messages; // one letter per message: S strokes, P putts, N nine holes, C course first
    int recalculations = 0;
    // Handed to Click as its third argument. The "nocourse" preset sets it; the machine does not
    // work it out from the empty par row.
    bool courseStillToPick = false;

    Card()
    {
        // Slot 0 stays empty because the row indexes start at 1. Index 10 is Out, so hole 10 sits
        // at index 11 and hole 18 at index 19; the names "st11" and "pt19" below use these
        // indexes, not hole numbers.
        for (int g = 1; g <= 21; ++g)
            keys.par(g) = QString::fromLatin1(kPar18[g]);
        // Both callbacks capture this, so a Card must stay where it was built: a copy's callbacks
        // would still write to the first one. The helpers therefore take it by reference.
        keys.onDataChanged = [this](int v) { dataChanged = v; };
        // A message that matches none of the four constants adds '?', which no expected string
        // contains, so it shows up as a mismatch instead of being lost.
        keys.onMessage = [this](const EntryMessage &m) {
            if (m == kStrokesViolation)
                messages += QLatin1Char('S');
            else if (m == kPuttsViolation)
                messages += QLatin1Char('P');
            else if (m == kNineHoleLimit)
                messages += QLatin1Char('N');
            else if (m == kCourseFirst)
                messages += QLatin1Char('C');
            else
                messages += QLatin1Char('?');
        };
    }

    // After every event the window runs the recalculation it was asked for.
    void Settle()
    {
        // Taking the request also clears it, so each call adds at most one. "1 2" counts 2 because
        // Play settles after each of the two keys.
        if (keys.TakeRecalculation())
            ++recalculations;
    }
};

// A cell named "st5", "pt19", "par11", "srp3", "pen2", "gr4".
struct CellRef {
    // The leading letters of the name, such as "st".
    QString kind;
    // The row index from 1 to 21, sum cells included.
    int item = 0;
};

// Splits at the first character that is not a letter: "st12" gives kind "st" and item 12. Without
// digits the item is 0, because toInt gives 0 for text that is no number. Callers strip '@' or '^'
// first.
CellRef ParseCell(const QString &name)
{
    int i = 0;
    while (i < name.size() && name[i].isLetter())
        ++i;
    return {name.left(i), name.mid(i).toInt()};
}

// Every kind other than "st" comes out as Putts, so a caller that also handles par, pen or gr must
// test the kind first. Play passes its cell tokens straight in and relies on them being "st" or
// "pt".
EntryColumn ColumnOf(const QString &kind)
{
    return kind == QLatin1String("st") ? EntryColumn::Strokes : EntryColumn::Putts;
}

// "course9;holes9;nocourse;st1=5;pt1=2;pen1=1;gr1=1" (';' separates, since texts may hold blanks).
void Preset(Card &c, const QString &preset)
{
    // Empty parts are skipped, so the preset "" leaves an empty card on the 18-hole course. Items
    // are applied from left to right.
    for (const QString &item : preset.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (item == QLatin1String("course9")) {
            // A 9-hole course is one without par on the back nine: indexes 11 to 19 and the In
            // cell 20 lose their par.
            for (int g = 11; g <= 20; ++g)
                c.keys.par(g).clear();
            // Only the front nine counts now, so the total drops from 72 to 36.
            c.keys.par(21) = QStringLiteral("36");
        } else if (item == QLatin1String("holes9")) {
            // This is the golfer's limit, not the course's: the par row keeps its 18 holes, and
            // the tenth filled hole is what gets refused.
            c.keys.setHolesMode(9);
        } else if (item == QLatin1String("nocourse")) {
            // Without a course there is no par at all, sums included, so a strokes key typed here
            // is turned away for want of par.
            for (int g = 1; g <= 21; ++g)
                c.keys.par(g).clear();
            c.courseStillToPick = true;
        } else {
            // The name is the part before the first '='. An item such as "st6=" is valid and gives
            // an empty text.
            const CellRef r = ParseCell(item.section(QLatin1Char('='), 0, 0));
            // Blanks are kept, so "st1= 6 " really puts a padded value in the cell for the
            // trimming case.
            const QString v = item.section(QLatin1Char('='), 1);
            // Texts are set directly, with no key events, so a preset neither marks the card as
            // changed nor asks for a recalculation. Kinds not handled below, srp among them, are
            // reported as a failure, and the remaining items are still applied.
            if (r.kind == QLatin1String("st") || r.kind == QLatin1String("pt"))
                c.keys.cell(ColumnOf(r.kind), r.item).setText(v);
            else if (r.kind == QLatin1String("par"))
                c.keys.par(r.item) = v;
            else if (r.kind == QLatin1String("pen"))
                c.keys.pen(r.item) = v;
            else if (r.kind == QLatin1String("gr"))
                c.keys.greenMarked(r.item) = v == QLatin1String("1");
            else
                ADD_FAILURE() << "unknown preset " << item.toStdString();
        }
    }
}

// What one key brings to Stroke. The name is matched whole, braces included.
struct NamedKey {
    const char *name;
    // The code given to the key-down and key-up.
    int code;
    // The character for the key-press, or 0 for a key that types none.
    int ch;
    // The modifier bits held during the stroke. A modifier pressed on its own carries its own bit.
    int shift;
};
// Ctrl with a letter gives the control character numbered by the letter's place in the alphabet: V
// is the 22nd letter, so 22, and Z gives 26. Alt+S still carries a plain 's', so its character
// alone would look like ordinary typing; the Alt bit is what sets it apart.
const NamedKey kNamedKeys[] = {
    {"{Enter}", kEnter, kEnter, 0},
    {"{Back}", kBack, kBack, 0},
    {"{Del}", kDelete, 0, 0},
    {"{Left}", kLeft, 0, 0},
    {"{Up}", kUp, 0, 0},
    {"{Right}", kRight, 0, 0},
    {"{Down}", kDown, 0, 0},
    {"{Home}", kHome, 0, 0},
    {"{End}", kEnd, 0, 0},
    {"{PgUp}", kPageUp, 0, 0},
    {"{PgDn}", kPageDown, 0, 0},
    {"{Shift}", kShift, 0, kShiftBit},
    {"{Ctrl}", kControl, 0, kCtrlBit},
    {"{Alt}", kAlt, 0, kAltBit},
    {"{CapsLock}", kCapsLock, 0, 0},
    {"{F1}", kF1, 0, 0},
    {"{Ctrl+V}", 'V', 22, kCtrlBit},
    {"{Ctrl+Z}", 'Z', 26, kCtrlBit},
    {"{Ctrl+Del}", kDelete, 0, kCtrlBit},
    {"{Alt+S}", 'S', 's', kAltBit},
    {"{Shift+A}", 'A', 'A', kShiftBit},
    {"{Esc}", 27, 27, 0},
};

// Keys separated by blanks: characters are typed; {Name} is a named key; "@st1" a mouse press on a cell;
// "^st1" the focus arriving at a cell without a press; "^out" the focus going to another control.
void Play(Card &c, const QString &keys)
{
    // Since blanks separate the tokens, each digit is normally its own token and is settled on its
    // own. A token "12" would go to Type as a whole and count at most one recalculation.
    for (const QString &k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (k.startsWith(QLatin1Char('@'))) {
            const CellRef r = ParseCell(k.mid(1));
            // The course guard takes part in mouse presses only; "^" and typed keys go round it.
            c.keys.Click(ColumnOf(r.kind), r.item, c.courseStillToPick);
        } else if (k == QLatin1String("^out")) {
            // Must be tested before the general '^' branch below, which would read "out" as a cell
            // name and send the focus to item 0 of the putts.
            c.keys.FocusLeft();
        } else if (k.startsWith(QLatin1Char('^'))) {
            const CellRef r = ParseCell(k.mid(1));
            c.keys.FocusArrived(ColumnOf(r.kind), r.item);
        } else if (k.startsWith(QLatin1Char('{'))) {
            bool found = false;
            for (const NamedKey &n : kNamedKeys)
                if (k == QLatin1String(n.name)) {
                    c.keys.Stroke(n.code, n.ch, n.shift);
                    found = true;
                }
            // A failed ASSERT leaves Play but not the test that called it, so the remaining keys
            // are dropped and the caller's expectations still run, probably failing as well.
            ASSERT_TRUE(found) << k.toStdString();
        } else {
            c.keys.Type(k);
        }
        // Runs after presses and focus changes too, not just after keys, because leaving a cell
        // can put an old value back and ask for a recalculation: "^st1 1 @pt1" counts 2.
        c.Settle();
    }
}

// The reverse of ParseCell for the focus, so that expected values can be written in the same
// notation as the keys. A place other than the two columns and the course combo reads "out".
QString FocusName(const EntryFocus &f)
{
    switch (f.place) {
    case FocusPlace::Strokes:
        return QStringLiteral("st%1").arg(f.item);
    case FocusPlace::Putts:
        return QStringLiteral("pt%1").arg(f.item);
    case FocusPlace::CourseCombo:
        return QStringLiteral("combo");
    default:
        return QStringLiteral("out");
    }
}

// Gives the green mark as "1" or "0" to match the preset notation. Par texts are not readable
// here: "par" and unknown kinds give "?", so a mistyped cell in an expectation fails instead of
// passing unnoticed.
QString Actual(const Card &c, const CellRef &r)
{
    if (r.kind == QLatin1String("st") || r.kind == QLatin1String("pt"))
        return c.keys.cell(ColumnOf(r.kind), r.item).text;
    if (r.kind == QLatin1String("srp"))
        return c.keys.srp(r.item);
    if (r.kind == QLatin1String("pen"))
        return c.keys.pen(r.item);
    if (r.kind == QLatin1String("gr"))
        return c.keys.greenMarked(r.item) ? QStringLiteral("1") : QStringLiteral("0");
    return QStringLiteral("?");
}

// One row of a table: a card, the keys played on it and what they leave behind. Rows are
// independent, since the test builds a new Card for each.
struct KeyCase {
    // Also the source of the test's name. GoogleTest refuses duplicate parameter names, so it has
    // to differ between the rows of one table.
    const char *what;
    const char *preset;   // see Preset
    const char *keys;     // see Play
    const char *focus;    // where the focus is afterwards
    // Only the cells named here are compared; an empty string checks no cell. Blanks in a value
    // count, as in "srp1=  0" with its two.
    const char *expect;   // "st1=4;srp1=  0;gr1=0"
    const char *messages; // letters of the messages shown, in order
    // The flag itself, so 0 can also mean that it was set and then cleared.
    int changed;          // the changed flag afterwards (it starts at 0); -1: not checked
    // How many of the played tokens left a recalculation to be run.
    int recalculations;   // -1: not checked
};

// GoogleTest finds this by argument-dependent lookup and prints the row's description instead of
// its raw bytes. It has to stay in the namespace of KeyCase to be found.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.what;
}

// Shared by all the tables below: each is instantiated with its own prefix and runs through the
// same test body.
class EntryKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EntryKeyTable, KeysGiveTextsFocusAndMessages)
{
    const KeyCase &kc = GetParam();
    Card c;
    // The preset must come before the keys: a focus arrival takes note of the cell's value, and
    // that is what an unfinished 1 goes back to when the cell is left.
    Preset(c, QString::fromUtf8(kc.preset));
    Play(c, QString::fromUtf8(kc.keys));
    EXPECT_EQ(FocusName(c.keys.focus()), QString::fromUtf8(kc.focus));
    // Splitting at ';' alone keeps the blanks inside the SRP texts.
    for (const QString &kv : QString::fromUtf8(kc.expect).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const CellRef r = ParseCell(kv.section(QLatin1Char('='), 0, 0));
        EXPECT_EQ(Actual(c, r), kv.section(QLatin1Char('='), 1)) << kv.toStdString();
    }
    EXPECT_EQ(c.messages, QString::fromUtf8(kc.messages));
    if (kc.changed >= 0) {
        EXPECT_EQ(c.dataChanged, kc.changed);
    }
    if (kc.recalculations >= 0) {
        EXPECT_EQ(c.recalculations, kc.recalculations);
    }
    // Every key stroke ends with the window's flags at rest, unless a message took its key-up away.
    EXPECT_EQ(c.keys.skipKeyUp(), 0);
    EXPECT_EQ(c.keys.entryRefused(), 0);
    // In Qt a null and an empty QString compare equal, so this holds whichever of the two the
    // machine uses for "nothing kept".
    EXPECT_EQ(c.keys.keptCellValue(), QString());
}

// A typed key runs in three steps: key-down keeps the old value and clears the cell, key-press
// takes or refuses the character, and key-up asks for the recalculation and moves on when the
// value is complete. A lone 1 is not complete, since it may become 10 to 19; on par 4 it shows 1 -
// 4 = "- 3", and a following 2 makes 12 and "+ 8". Because the key-up looks at the cell and not at
// the key, Home over a 5 also moves on. Delete removes just the first character, so 12 becomes 2.
const KeyCase kStrokeCases[] = {
    {"4 on an empty par-4 hole 1 moves on, SRP two blanks and 0, no green", "", "^st1 4", "st2", "st1=4;srp1=  0;gr1=0",
     "", 1, 1},
    {"4 on par-4 hole 10 writes blank and 0", "", "^st11 4", "st12", "st11=4;srp11= 0", "", 1, 1},
    {"a bogey on the front nine", "", "^st1 5", "st2", "srp1=+ 1", "", 1, 1},
    {"a bogey on the back nine", "", "^st11 5", "st12", "srp11=+1", "", 1, 1},
    {"a birdie on each nine", "", "^st1 3 ^st11 3", "st12", "srp1=- 1;srp11=-1", "", 1, 2},
    {"1 keeps the focus", "", "^st1 1", "st1", "st1=1;srp1=- 3", "", 1, 1},
    {"1 then 2 gives 12 and moves on after the 2", "", "^st1 1 2", "st2", "st1=12;srp1=+ 8", "", 1, 2},
    {"1 then 0 gives 10", "", "^st5 1 0", "st6", "st5=10", "", 1, 2},
    {"5 over 6 gives 5", "st1=6", "^st1 5", "st2", "st1=5", "", 1, 1},
    {"a digit over 12 replaces it", "st1=12", "^st1 7", "st2", "st1=7", "", 1, 1},
    {"a digit over a kept 1 follows it wherever the caret was", "st1=1", "^st1 {Home} 4", "st2", "st1=14", "", 1, 2},
    {"blanks around a value are trimmed", "st1= 6 ", "^st1 {End}", "st2", "st1=6", "", 0, 1},
    {"hole 9 moves on to hole 10", "", "^st9 6", "st11", "st9=6", "", 1, 1},
    {"hole 18 moves on to the putts of hole 1", "", "^st19 5", "pt1", "st19=5", "", 1, 1},
    {"a sum cell never advances", "", "^st10 5", "st10", "", "", 1, 1},
    {"strokes 5, putts 2: 2 over the strokes is refused", "st1=5;pt1=2", "^st1 2", "st1", "st1=5;pt1=2", "S", 1, 0},
    {"strokes 5, putts 2: 3 over the strokes is taken", "st1=5;pt1=2", "^st1 3", "st2", "st1=3;pt1=2", "", 1, 1},
    {"strokes 5, putts 2: 0 over the strokes is refused", "st1=5;pt1=2", "^st1 0", "st1", "st1=5", "S", 1, 0},
    {"strokes 5, putts 2: a letter over the strokes is refused", "st1=5;pt1=2", "^st1 x", "st1", "st1=5", "S", 1, 0},
    {"Backspace over strokes with putts is refused", "st1=5;pt1=2", "^st1 {Back}", "st1", "st1=5;pt1=2", "S", 1, 0},
    {"Delete empties putts, penalty and green and the cell, not marking the card", "st1=5;pt1=2;pen1=1;gr1=1",
     "^st1 {Del}", "st1", "st1=;pt1=;pen1=;gr1=0;srp1=", "", 0, 1},
    {"Delete on 12 leaves 2, which moves on", "st1=12", "^st1 {Del}", "st2", "st1=2", "", 0, 1},
    {"a letter hides, changes no totals, and the next digit replaces it", "st1=5", "^st1 x", "st1", "st1=x", "", 1, 0},
    {"the digit after a letter replaces it", "st1=5", "^st1 x 4", "st2", "st1=4;srp1=  0", "", 1, 1},
    {"a letter after a kept 1 hides it; it still counts one stroke", "", "^st1 1 x", "st1", "st1=1x;srp1=- 3", "", 1,
     1},
    {"a digit after a kept 1 and a letter gives 12", "", "^st1 1 x 2", "st2", "st1=12", "", 1, 2},
    {"a digit after a kept 1 and an exponent letter gives 15", "", "^st1 1 e 5", "st2", "st1=15", "", 1, 2},
    {"Backspace over 5 without putts empties and hides it, no recalculation", "st1=5", "^st1 {Back}", "st1", "st1=", "",
     1, 0},
    {"Home over 5 moves on at key-up without marking the card", "st1=5", "^st1 {Home}", "st2", "st1=5", "", 0, 1},
    {"Page Down in an empty cell keeps the focus", "", "^st1 {PgDn}", "st1", "st1=", "", 0, 1},
    {"Escape over 5 empties it as any other key", "st1=5", "^st1 {Esc}", "st1", "st1=", "", 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Strokes, EntryKeyTable, ::testing::ValuesIn(kStrokeCases), CaseName<&KeyCase::what>());

// Putts must stay below the strokes: with strokes 3, putts 2 are taken and 3 refused. A refusal
// restores the old putts, except that an old 0 comes back as an empty cell. The green is marked
// when strokes minus putts is at most par minus 2: on par 3, 3 - 2 = 1 marks it and 3 - 1 = 2 does
// not; on par 5, 4 - 1 = 3 does. Putts have no wait for a second digit.
const KeyCase kPuttCases[] = {
    {"3 over putts 2 with strokes 5 gives 3 and moves on", "st1=5;pt1=2", "^pt1 3", "pt2", "pt1=3", "", 1, 1},
    {"a digit into putts of a hole without strokes is refused", "", "^pt1 2", "pt1", "pt1=", "P", 1, 0},
    {"0 into putts of a hole without strokes is refused", "", "^pt1 0", "pt1", "pt1=", "P", 1, 0},
    {"putts equal to the strokes are refused; the old putts come back", "st1=3;pt1=1", "^pt1 3", "pt1", "pt1=1", "P", 1,
     0},
    {"putts above the strokes are refused", "st1=3;pt1=1", "^pt1 7", "pt1", "pt1=1", "P", 1, 0},
    {"a refused key over putts 0 leaves the cell empty", "st1=5;pt1=0", "^pt1 7", "pt1", "pt1=", "P", 1, 0},
    {"Delete empties putts and moves on", "st1=5;pt1=2", "^pt1 {Del}", "pt2", "pt1=", "", 1, 1},
    {"putts of hole 9 move on to hole 10", "st9=5", "^pt9 2", "pt11", "pt9=2", "", 1, 1},
    {"putts of hole 18 wrap to hole 1", "st19=5", "^pt19 2", "pt1", "pt19=2", "", 1, 1},
    {"a letter into putts is hidden and skips the key-up", "st1=5;pt1=2", "^pt1 x", "pt1", "pt1=x", "", 1, 0},
    {"Enter in putts with no strokes is not refused", "", "^pt1 {Enter}", "pt2", "", "", 0, 0},
    {"par 3, strokes 3, putts 2 marks the green", "st3=3", "^pt3 2", "pt4", "gr3=1", "", 1, 1},
    {"par 3, strokes 3, putts 1 does not", "st3=3;gr3=1", "^pt3 1", "pt4", "gr3=0", "", 1, 1},
    {"par 5, strokes 4, putts 1 marks it", "st4=4", "^pt4 1", "pt5", "gr4=1", "", 1, 1},
    {"a hole without strokes keeps its mark", "st1=5;gr2=1", "^pt1 2", "pt2", "gr2=1", "", 1, 1},
    {"strokes after putts redo the mark", "st3=4;pt3=2", "^st3 3", "st4", "gr3=1", "", 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Putts, EntryKeyTable, ::testing::ValuesIn(kPuttCases), CaseName<&KeyCase::what>());

// Moves step over the sum cells: 9 goes to 11 and back. Strokes run on into the putts of hole 1,
// while putts wrap within their own column and Up from their first cell does not return to the
// strokes. If the key-up after Down onto a 5 were not skipped, that complete value would carry the
// focus one cell further, to st7, and count a recalculation.
const KeyCase kMoveCases[] = {
    // Left, Up
    {"Up from hole 2", "", "^st2 {Up}", "st1", "", "", 0, 0},
    {"Left from hole 10 goes to hole 9", "", "^st11 {Left}", "st9", "", "", 0, 0},
    {"Up from hole 11 goes to hole 10", "", "^st12 {Up}", "st11", "", "", 0, 0},
    {"Up from In goes to hole 18", "", "^st20 {Up}", "st19", "", "", 0, 0},
    {"Left from Total goes to hole 18", "", "^st21 {Left}", "st19", "", "", 0, 0},
    {"Up from hole 1 stays", "", "^st1 {Up}", "st1", "", "", 0, 0},
    {"Up from Out stays", "", "^st10 {Up}", "st10", "", "", 0, 0},
    {"putts: Up from hole 10 goes to hole 9", "", "^pt11 {Up}", "pt9", "", "", 0, 0},
    {"putts: Left from Total goes to hole 18", "", "^pt21 {Left}", "pt19", "", "", 0, 0},
    {"putts: Up from hole 1 stays", "", "^pt1 {Up}", "pt1", "", "", 0, 0},
    // Right, Down, Enter
    {"Enter from hole 8", "", "^st8 {Enter}", "st9", "", "", 0, 0},
    {"Down from hole 9 goes to hole 10", "", "^st9 {Down}", "st11", "", "", 0, 0},
    {"Right from Out goes to hole 10", "", "^st10 {Right}", "st11", "", "", 0, 0},
    {"Enter from hole 18 goes to the putts of hole 1", "", "^st19 {Enter}", "pt1", "", "", 0, 0},
    {"Down from In goes to the putts of hole 1", "", "^st20 {Down}", "pt1", "", "", 0, 0},
    {"Enter from Total goes to the putts of hole 1", "", "^st21 {Enter}", "pt1", "", "", 0, 0},
    {"putts: Enter from hole 9 goes to hole 10", "", "^pt9 {Enter}", "pt11", "", "", 0, 0},
    {"putts: Enter from hole 18 goes to hole 1", "", "^pt19 {Enter}", "pt1", "", "", 0, 0},
    {"putts: Down from Out goes to hole 10", "", "^pt10 {Down}", "pt11", "", "", 0, 0},
    {"putts: Right from In goes to hole 1", "", "^pt20 {Right}", "pt1", "", "", 0, 0},
    // The key-up of a moving key lands on the new cell and is skipped there.
    {"Down onto a cell holding 5 stops there", "st6=5", "^st5 {Down}", "st6", "st6=5", "", 0, 0},
    {"Enter onto putts holding 2 stops there", "st1=5;pt1=2", "^st19 {Enter}", "pt1", "pt1=2", "", 0, 0},
    {"arrows change no text", "st1=5;pt1=2", "^st1 {Down} {Up}", "st1", "st1=5;pt1=2", "", 0, 0},
    // Mouse presses on the sum cells send the focus on.
    {"a press on strokes Out goes to hole 10", "", "@st10", "st11", "", "", 0, 0},
    {"a press on strokes In goes to the putts of hole 1", "", "@st20", "pt1", "", "", 0, 0},
    {"a press on strokes Total goes to the putts of hole 1", "", "@st21", "pt1", "", "", 0, 0},
    {"a press on putts Out goes to putts hole 10", "", "@pt10", "pt11", "", "", 0, 0},
    {"a press on putts In goes to the putts of hole 1", "", "@pt20", "pt1", "", "", 0, 0},
    {"a press on putts Total goes to the putts of hole 1", "", "@pt21", "pt1", "", "", 0, 0},
    {"a press on a hole cell stays there", "", "@pt7", "pt7", "", "", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Moves, EntryKeyTable, ::testing::ValuesIn(kMoveCases), CaseName<&KeyCase::what>());

// Two separate limits. A hole without par takes no strokes, shows no message and leaves the
// changed flag alone; Enter stays there too, but the arrows pass. The golfer's limit counts filled
// cells wherever they lie: with nine filled, a key into an empty one is refused with N and marks
// the card, while a filled one can still be overtyped. With eight filled, index 15 is as good a
// ninth hole as index 9.
const KeyCase kNineHoleCases[] = {
    {"9-hole course: strokes on hole 10 stay empty", "course9", "^st11 4", "st11", "st11=", "", 0, 0},
    {"9-hole course: Enter does not leave hole 10", "course9", "^st11 {Enter}", "st11", "", "", 0, 0},
    {"9-hole course: Delete leaves hole 10 empty", "course9", "^st11 {Del}", "st11", "st11=", "", 0, 0},
    {"9-hole course: the arrows leave hole 10", "course9", "^st11 {Down} {Down} {Up}", "st12", "", "", 0, 0},
    {"9-hole course: the In cell takes no strokes", "course9", "^st20 7", "st20", "st20=", "", 0, 0},
    {"9-hole golfer with 9 holes filled: a tenth is refused",
     "holes9;st1=4;st2=4;st3=3;st4=5;st5=4;st6=4;st7=3;st8=4;st9=5", "^st11 4", "st11", "st11=", "N", 1, 0},
    {"9-hole golfer with 9 holes filled: Backspace in an empty cell too",
     "holes9;st1=4;st2=4;st3=3;st4=5;st5=4;st6=4;st7=3;st8=4;st9=5", "^st12 {Back}", "st12", "st12=", "N", 1, 0},
    {"9-hole golfer with 9 holes filled: the arrows still move",
     "holes9;st1=4;st2=4;st3=3;st4=5;st5=4;st6=4;st7=3;st8=4;st9=5", "^st11 {Down} {Up} {Up}", "st9", "", "", 0, 0},
    {"9-hole golfer with 9 holes filled: Enter in an empty cell moves on quietly",
     "holes9;st1=4;st2=4;st3=3;st4=5;st5=4;st6=4;st7=3;st8=4;st11=5", "^st9 {Enter}", "st11", "st11=5", "", 0, 0},
    {"9-hole golfer with 9 holes filled: a filled hole can be corrected",
     "holes9;st1=4;st2=4;st3=3;st4=5;st5=4;st6=4;st7=3;st8=4;st9=5", "^st3 6", "st4", "st3=6", "", 1, 1},
    {"9-hole golfer with 8 holes filled: any ninth hole is taken",
     "holes9;st1=4;st2=4;st3=3;st4=5;st5=4;st6=4;st7=3;st8=4", "^st15 6", "st16", "st15=6", "", 1, 1},
    {"18-hole golfer: no limit", "st1=4;st2=4;st3=3;st4=5;st5=4;st6=4;st7=3;st8=4;st9=5", "^st11 4", "st12", "st11=4",
     "", 1, 1},
};
INSTANTIATE_TEST_SUITE_P(NineHoles, EntryKeyTable, ::testing::ValuesIn(kNineHoleCases), CaseName<&KeyCase::what>());

// The third row shows the order: the putts key is refused with P, as the hole has no strokes, and
// sets the flag to 1; the press then shows C, puts the flag back to 0 and sends the focus to the
// combo. Typing without a press does not reach this guard and stops quietly at the missing par.
const KeyCase kGuardCases[] = {
    {"a press on a strokes cell before the course is picked", "nocourse", "@st5", "combo", "", "C", 0, 0},
    {"a press on a putts cell before the course is picked", "nocourse", "@pt5", "combo", "", "C", 0, 0},
    {"the guard clears the changed flag a putts key set", "nocourse", "^pt1 4 @st2", "combo", "pt1=", "PC", 0, 0},
    {"typing into the focused first cell is refused for want of par", "nocourse", "^st1 4", "st1", "st1=", "", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(CourseFirst, EntryKeyTable, ::testing::ValuesIn(kGuardCases), CaseName<&KeyCase::what>());

// Strokes never end below or equal to the putts of a hole with putts.
const KeyCase kStrokesAbovePuttsCases[] = {
    {"1 over strokes 5 with putts 2 is taken and waits for a second digit", "st1=5;pt1=2", "^st1 1", "st1",
     "st1=1;pt1=2", "", 1, 1},
    {"1 then 0 gives 10 and leaves quietly", "st1=5;pt1=2", "^st1 1 0", "st2", "st1=10", "", 1, 2},
    {"leaving the 1 with Enter puts 5 back", "st1=5;pt1=2", "^st1 1 {Enter}", "st2", "st1=5;srp1=+ 1", "S", 1, 2},
    {"Up in hole 1 does not leave it: the 1 stays", "st1=5;pt1=2", "^st1 1 {Up}", "st1", "st1=1", "", 1, 1},
    {"leaving the 1 with Down puts 5 back", "st1=5;pt1=2", "^st1 1 {Down}", "st2", "st1=5", "S", 1, 2},
    {"leaving the 1 by a press on its putts puts 5 back", "st1=5;pt1=2", "^st1 1 @pt1", "pt1", "st1=5", "S", 1, 2},
    {"leaving the 1 for another control puts 5 back", "st1=5;pt1=2", "^st1 1 ^out", "out", "st1=5", "S", 1, 2},
    {"a hidden 1 left behind comes back as 5", "st1=5;pt1=2", "^st1 1 x ^st3", "st3", "st1=5", "S", 1, 2},
    {"a 1 without putts stays", "st1=5", "^st1 1 {Enter}", "st2", "st1=1", "", 1, 1},
    {"putts emptied by Delete first let the 1 stay", "st1=5;pt1=2", "^st1 {Del} 1 {Enter}", "st2", "st1=1;pt1=", "", 1,
     2},
};
// A 1 below the putts has to be let in, because it may become 10 or more, so it is judged when the
// focus really leaves the cell. With putts 2, the 1 then gives way to the 5 found on arrival, S is
// shown and a second recalculation is asked for. "1x" still reads as 1 and is treated alike. Up in
// hole 1 moves nowhere, so nothing is judged.
INSTANTIATE_TEST_SUITE_P(StrokesAbovePutts, EntryKeyTable, ::testing::ValuesIn(kStrokesAbovePuttsCases),
                         CaseName<&KeyCase::what>());

// A modifier or lock key on its own, a chord with Ctrl or Alt and the help key never reach a cell.
const KeyCase kModifierCases[] = {
    {"Shift leaves strokes 5 alone", "st1=5", "^st1 {Shift}", "st1", "st1=5", "", 0, 0},
    {"Ctrl leaves strokes 5 alone", "st1=5", "^st1 {Ctrl}", "st1", "st1=5", "", 0, 0},
    {"Alt leaves strokes 5 alone", "st1=5", "^st1 {Alt}", "st1", "st1=5", "", 0, 0},
    {"Caps Lock leaves strokes 5 alone", "st1=5", "^st1 {CapsLock}", "st1", "st1=5", "", 0, 0},
    {"F1 leaves strokes 5 alone", "st1=5", "^st1 {F1}", "st1", "st1=5", "", 0, 0},
    {"Ctrl+V pastes nothing", "st1=5", "^st1 {Ctrl+V}", "st1", "st1=5", "", 0, 0},
    {"Ctrl+Z undoes nothing", "st1=5", "^st1 {Ctrl+Z}", "st1", "st1=5", "", 0, 0},
    {"Ctrl+Delete deletes nothing", "st1=5;pt1=2", "^st1 {Ctrl+Del}", "st1", "st1=5;pt1=2", "", 0, 0},
    {"Alt+S (a button's key) leaves the cell alone", "st1=5;pt1=2", "^st1 {Alt+S}", "st1", "st1=5", "", 0, 0},
    {"Shift leaves putts 2 alone", "st1=5;pt1=2", "^pt1 {Shift}", "pt1", "pt1=2", "", 0, 0},
    {"Ctrl+V into putts pastes nothing", "st1=5;pt1=2", "^pt1 {Ctrl+V}", "pt1", "pt1=2", "", 0, 0},
    {"a shifted letter is a typed key", "st1=5", "^st1 {Shift+A}", "st1", "st1=A", "", 1, 0},
};
// The zero recalculations matter here: the key-up must be ignored as well as the key-down. If
// Shift's release reached the cell, the complete 5 would move the focus to st2, just as Home does
// in the strokes table.
INSTANTIATE_TEST_SUITE_P(Modifiers, EntryKeyTable, ::testing::ValuesIn(kModifierCases), CaseName<&KeyCase::what>());

// ---- Distribution of hole scores ----

TEST(RoundEntryKeys, DistributionOfAFullCardTypedHoleByHole)
{
    Card c;
    // No score begins with 1, so each digit completes its hole and moves on by itself. The jump
    // from index 9 to 11 keeps the sum cell out of the count.
    Play(c, QStringLiteral("^st1 5 6 4 8 5 4 3 5 6 5 4 9 4 5 6 4 6 5"));
    EXPECT_EQ(FocusName(c.keys.focus()), QStringLiteral("pt1"));
    // One for each digit; the arrival at st1 asks for none.
    EXPECT_EQ(c.recalculations, 18);
    // Taking the request clears it, which the last line of this test checks; the counts themselves
    // can still be read in between.
    EXPECT_TRUE(c.keys.TakeDistribution());
    // pnlscore 7 double eagles, 0 eagles, 1 birdies, 2 pars, 3 bogeys, 4 double bogeys, 5 three or more, 6 aces.
    const char *const panels[8] = {"0", "0", "3", "11", "2", "2", "0", "0"};
    // Against par the card has 3 holes level, 11 one over, 2 two over, one three over and one four
    // over, 18 in total.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(c.keys.scorePanelText(k), QString::fromLatin1(panels[k])) << "pnlscore " << k;
    // The argument is the difference from par. Differences above 3 are gathered at 3, here hole 4
    // with 8 - 5 = 3 and hole 12 with 9 - 5 = 4.
    EXPECT_EQ(c.keys.scoreTypeCount(3), 2) << "four over counts at three over";
    EXPECT_EQ(c.keys.scoreTypeCount(4), 0);
    EXPECT_EQ(c.keys.srp(4), QStringLiteral("+ 3"));
    EXPECT_EQ(c.keys.srp(13), QStringLiteral("+4"));
    EXPECT_EQ(c.keys.srp(7), QStringLiteral("  0"));
    EXPECT_FALSE(c.keys.TakeDistribution()) << "taken once";
}

// An ace counts twice: on its own panel 6 and on the panel of its difference from par, if there is
// one.
TEST(RoundEntryKeys, HolesInOne)
{
    struct Case {
        int g;     // par 3, par 5 and par 4 holes
        // -1 stands for no panel: an ace on a par 5 is 1 - 5 = -4, so the loop below expects "0"
        // on everything but panel 6.
        int panel; // the panel of its difference
        int difference;
    } const cases[] = {{3, 0, -2}, {4, -1, -4}, {1, 7, -3}};
    for (const Case &k : cases) {
        // A new card for each hole, or the aces would add up on panel 6.
        Card c;
        c.keys.FocusArrived(EntryColumn::Strokes, k.g);
        c.keys.Type(QStringLiteral("1"));
        // No recalculation has been taken at this point: the panels are already up to date when
        // the key-up ends.
        EXPECT_EQ(c.keys.scorePanelText(6), QStringLiteral("1")) << "hole " << k.g;
        EXPECT_EQ(c.keys.scoreTypeCount(k.difference), 1) << "hole " << k.g;
        for (int p = 0; p < 8; ++p) {
            if (p != 6) {
                EXPECT_EQ(c.keys.scorePanelText(p), p == k.panel ? QStringLiteral("1") : QStringLiteral("0"))
                    << "hole " << k.g << " panel " << p;
            }
        }
    }
}

// Putts do not change strokes against par, so their key-up asks for a recalculation but not for a
// new distribution.
TEST(RoundEntryKeys, PuttsLeaveTheDistributionAlone)
{
    Card c;
    Preset(c, QStringLiteral("st1=5"));
    Play(c, QStringLiteral("^pt1 2"));
    EXPECT_FALSE(c.keys.TakeDistribution());
}

// ---- Caret and colours ----

TEST(RoundEntryKeys, CaretFollowsAKeptOneAndStandsBeforeTheTextForDelete)
{
    Card c;
    Preset(c, QStringLiteral("st1=1"));
    c.keys.FocusArrived(EntryColumn::Strokes, 1);
    // With the caret left at 0, the typed 2 would go in front and give 21 instead of 12.
    c.keys.st(1).selStart = 0; // the user clicked before the 1
    c.keys.StrokesKeyDown(1, '2');
    EXPECT_EQ(c.keys.st(1).selStart, 1) << "a typed digit follows the kept 1";
    // The key-press handler returns the character for the box to insert, or 0 to swallow it.
    EXPECT_EQ(c.keys.StrokesKeyPress(1, '2'), '2');

    Card d;
    Preset(d, QStringLiteral("st1=5"));
    d.keys.FocusArrived(EntryColumn::Strokes, 1);
    d.keys.StrokesKeyDown(1, kDelete);
    // This caret place is why Delete turns 12 into 2. With nothing selected, one character goes
    // and not the whole text.
    EXPECT_EQ(d.keys.st(1).selStart, 0) << "Delete removes the first character";
    EXPECT_EQ(d.keys.st(1).selLength, 0);
}

TEST(RoundEntryKeys, HiddenTextComesBackWithTheNextTakenKey)
{
    Card c;
    Preset(c, QStringLiteral("st1=1;st2=5"));
    // The x follows the kept 1, so the hidden text is "1x" and not "x".
    Play(c, QStringLiteral("^st1 x"));
    EXPECT_EQ(c.keys.st(1).colour, CellColour::Hidden);
    EXPECT_EQ(c.keys.st(2).colour, CellColour::Design);
    Play(c, QStringLiteral("{Enter}"));
    // A cell shown again takes the window text colour and not the Design colour it had before the
    // first key.
    EXPECT_EQ(c.keys.st(1).colour, CellColour::WindowText) << "Enter shows the cell it leaves";
    // Strokes 5 on this hole let the 3 typed next pass the putts rule.
    Play(c, QStringLiteral("^pt2 x"));
    EXPECT_EQ(c.keys.putt(2).colour, CellColour::Hidden);
    Play(c, QStringLiteral("3"));
    EXPECT_EQ(c.keys.putt(2).colour, CellColour::WindowText);
    EXPECT_EQ(c.keys.putt(2).text, QStringLiteral("3"));
}

// ---- The window's variables between the events of one key ----

TEST(RoundEntryKeys, VariablesBetweenTheEventsOfARefusedKey)
{
    // Calls the three handlers one by one, because Type runs them together and the state between
    // them could not be seen.
    Card c;
    Preset(c, QStringLiteral("st1=5;pt1=2"));
    c.keys.FocusArrived(EntryColumn::Strokes, 1);
    c.keys.StrokesKeyDown(1, '2');
    // Kept so that a refusal in the key-press can put it back; by then the cell is already empty.
    EXPECT_EQ(c.keys.keptCellValue(), QStringLiteral("5"));
    EXPECT_EQ(c.keys.st(1).text, QString()) << "emptied for overtyping";
    // 2 is not above the putts 2, so the character is swallowed. The old text returns at once,
    // without waiting for the key-up.
    EXPECT_EQ(c.keys.StrokesKeyPress(1, '2'), 0);
    EXPECT_EQ(c.keys.entryRefused(), 1);
    EXPECT_EQ(c.keys.typedChar(), QStringLiteral("2"));
    EXPECT_EQ(c.keys.st(1).text, QStringLiteral("5"));
    // The refused flag makes this key-up clear the state and nothing else. Otherwise the restored
    // 5 would count as complete and move the focus on.
    c.keys.StrokesKeyUp(1, '2');
    EXPECT_EQ(c.keys.entryRefused(), 0);
    EXPECT_EQ(c.keys.keptCellValue(), QString());
    EXPECT_EQ(c.keys.st(1).text, QStringLiteral("5"));
    EXPECT_FALSE(c.keys.TakeRecalculation()) << "a refused key is not recalculated";
}

TEST(RoundEntryKeys, AKeyUpLostToAMessageLeavesNoValueForTheNextCell)
{
    // The key that brought the message is released while the box is up: its key-up never comes.
    Card c;
    // Index 11 has no par on this course, so the digit typed there later is turned away as well,
    // the case in which a kept value could be put back.
    Preset(c, QStringLiteral("course9;st9=5;pt9=2"));
    c.keys.FocusArrived(EntryColumn::Strokes, 9);
    c.keys.StrokesKeyDown(9, '2');
    // No key-up follows, so the refusal and the kept "5" of index 9 are still pending when the
    // click comes.
    EXPECT_EQ(c.keys.StrokesKeyPress(9, '2'), 0);
    EXPECT_EQ(c.messages, QStringLiteral("S"));
    // A click on hole 10 of the 9-hole course, and a digit there.
    c.keys.Click(EntryColumn::Strokes, 11, false);
    Play(c, QStringLiteral("4"));
    // Had the kept value outlived the click, the second refusal would have written 5 into this
    // cell.
    EXPECT_EQ(c.keys.st(11).text, QString());
    EXPECT_EQ(c.keys.st(9).text, QStringLiteral("5"));
}

TEST(RoundEntryKeys, FocusNewsDuringAMessageIsNotAFocusMove)
{
    Card c;
    Preset(c, QStringLiteral("st1=5;pt1=2"));
    // This replaces the recording callback, so c.messages stays empty here. FocusLeft is called
    // while the key-press is still running, as happens when a message box opens. Taken as a real
    // move, it would leave the focus at "out".
    c.keys.onMessage = [&c](const EntryMessage &) { c.keys.FocusLeft(); }; // the box takes the focus
    Play(c, QStringLiteral("^st1 2"));
    EXPECT_EQ(FocusName(c.keys.focus()), QStringLiteral("st1"));
}

TEST(RoundEntryKeys, ARewrittenCardIsWhatALeftCellGoesBackTo)
{
    Card c;
    // The cell is empty on arrival, and this empty text is noted as the value to go back to.
    Play(c, QStringLiteral("^st1"));
    // A round is put on the card while the focus is in hole 1.
    c.keys.st(1).setText(QStringLiteral("6"));
    c.keys.putt(1).setText(QStringLiteral("2"));
    // Makes the machine note the focused cell's new text. Without this call, leaving the 1 would
    // bring back the empty text from the arrival instead of 6.
    c.keys.CardRewritten();
    // The 1 is taken for the moment and judged when Enter leaves the cell: 1 is not above putts 2.
    Play(c, QStringLiteral("1 {Enter}"));
    EXPECT_EQ(c.keys.st(1).text, QStringLiteral("6"));
    EXPECT_EQ(c.messages, QStringLiteral("S"));
}

TEST(RoundEntryKeys, TabsReleaseIsTheKeyUpOfTheCellItLandsOn)
{
    // Tab gives no key-down and no key-press; its key-up runs the key-up rule of the cell it moved to.
    Card c;
    Preset(c, QStringLiteral("st5=5;st6=;pt5=2"));
    c.keys.FocusArrived(EntryColumn::Strokes, 5);
    // Called directly, since Stroke and Type would send a key-down first and clear the cell.
    c.keys.StrokesKeyUp(5, kTab);
    // Play is not used here, so the request has to be settled by hand.
    c.Settle();
    EXPECT_EQ(FocusName(c.keys.focus()), QStringLiteral("st6")) << "a complete value moves on";
    EXPECT_EQ(c.keys.srp(5), QStringLiteral("+ 1"));
    EXPECT_EQ(c.recalculations, 1);
    c.keys.StrokesKeyUp(6, kTab);
    c.Settle();
    EXPECT_EQ(FocusName(c.keys.focus()), QStringLiteral("st6")) << "an empty cell keeps the focus";
    EXPECT_EQ(c.dataChanged, 0);
    c.keys.FocusArrived(EntryColumn::Putts, 5);
    // Strokes 5 and putts 2 on this hole satisfy the putts rule, and the value is complete.
    c.keys.PuttsKeyUp(5, kTab);
    EXPECT_EQ(FocusName(c.keys.focus()), QStringLiteral("pt6")) << "putts below 10 move on";
}

TEST(RoundEntryKeys, ChangedFlagByKey)
{
    // Strokes: every key but the moving ones, Delete and a key refused for want of par marks the card.
    const std::pair<const char *, int> strokes[] = {{"4", 1},      {"x", 1},      {"{Del}", 0},  {"{Enter}", 0},
                                                    {"{Down}", 0}, {"{Home}", 0}, {"{PgUp}", 0}, {"{Shift}", 0},
                                                    {"{Back}", 1}, {"{Esc}", 1}};
    // Each key gets a new card, because the flag stays set once a key has marked it. Hole 2 is
    // empty, so no result depends on a value already there.
    for (const auto &[key, expected] : strokes) {
        Card c;
        Play(c, QStringLiteral("^st2 ") + QLatin1String(key));
        EXPECT_EQ(c.dataChanged, expected) << "strokes " << key;
    }
    // Putts: Delete marks it too.
    const std::pair<const char *, int> putts[] = {{"{Del}", 1}, {"2", 1}, {"{Enter}", 0}, {"{End}", 0}};
    for (const auto &[key, expected] : putts) {
        Card c;
        // With strokes 5, the 2 is taken. Without them it would be refused, and a refused putts
        // key marks the card too.
        Preset(c, QStringLiteral("st2=5"));
        Play(c, QStringLiteral("^pt2 ") + QLatin1String(key));
        EXPECT_EQ(c.dataChanged, expected) << "putts " << key;
    }
}

// ---- The window's card ----

TEST(RoundEntryKeys, ReadsAndWritesTheWindowsCard)
{
    round_card::RoundCard card;
    for (int g = 1; g <= 21; ++g)
        card.par[g] = QString::fromLatin1(kPar18[g]);
    card.st[3] = QStringLiteral("3");
    card.putt[3] = QStringLiteral("2");
    card.gr.back[3] = round_card::kGreenInRegulation;
    card.pen[3] = QStringLiteral("1");
    card.srp[3] = QStringLiteral("  0");
    // 9 and the 7 below are values this card cannot produce, so they reveal whether WriteCard
    // touched the distribution.
    card.pnlscore.fill(QStringLiteral("9"));
    round_card::ScoreTypeCounts counts;
    counts[0] = 7;

    RoundEntryKeys keys;
    // ReadCard copies the window's card into the machine, and WriteCard carries the results back.
    // The test repeats this pair around each key, so results must survive the round trip.
    keys.ReadCard(card);
    EXPECT_TRUE(keys.greenMarked(3));
    keys.FocusArrived(EntryColumn::Putts, 3);
    // An arrival alone gives no new distribution, so WriteCard must leave the panels and counts as
    // they were.
    keys.WriteCard(card, counts);
    EXPECT_EQ(card.pnlscore[2], QStringLiteral("9")) << "no strokes key-up yet: the panels stay";
    EXPECT_EQ(counts[0], 7);

    keys.ReadCard(card);
    keys.Type(QStringLiteral("1")); // par 3, strokes 3, putts 1: no green
    // 3 - 1 = 2 strokes to reach the green is more than par 3 allows, so the mark goes. A putts
    // key gives no new distribution either, hence the 9 below.
    keys.WriteCard(card, counts);
    EXPECT_EQ(card.putt[3], QStringLiteral("1"));
    EXPECT_EQ(card.gr.back[3], round_card::kUnmarked);
    EXPECT_EQ(card.gr.back[10], round_card::kSumCellBack) << "sum cells keep their grey";
    EXPECT_EQ(card.pnlscore[2], QStringLiteral("9"));

    keys.ReadCard(card);
    keys.FocusArrived(EntryColumn::Strokes, 1);
    // The first strokes key-up counts the whole card, not just this hole: hole 1 is one over, 5 -
    // 4, and hole 3 is level, 3 - 3. The counts replace the old ones, so counts[0] becomes 1 and
    // not 8.
    keys.Type(QStringLiteral("5"));
    keys.WriteCard(card, counts);
    EXPECT_EQ(card.st[1], QStringLiteral("5"));
    EXPECT_EQ(card.srp[1], QStringLiteral("+ 1"));
    EXPECT_EQ(card.pen[3], QStringLiteral("1"));
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(card.pnlscore[2], QStringLiteral("1"));
    EXPECT_EQ(card.pnlscore[3], QStringLiteral("1"));
    EXPECT_EQ(card.pnlscore[6], QStringLiteral("0"));
}

// ---- Plain rules ----

TEST(RoundEntryRules, CellValueIsTheLeadingNumber)
{
    // The sign may be parted from the digits by blanks, so SRP texts can be read back as well: "-
    // 2" gives -2. Reading stops at the first character that does not belong to the number, and
    // text without a number gives 0.
    const std::pair<const char *, double> cases[] = {{"12", 12}, {"1x", 1}, {"+ 1", 1}, {"- 2", -2},
                                                     {"", 0},    {"x", 0},  {" 7 ", 7}, {"  0", 0}};
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(CellValue(QString::fromLatin1(text)), value) << text;
}

// The front nine puts a blank between sign and number and the back nine does not. Zero has a blank
// in place of the sign, which makes "  0" and " 0". The digits after the sign are the absolute
// value.
TEST(RoundEntryRules, SrpTextsByNine)
{
    EXPECT_EQ(FrontNineSrpText(1), QStringLiteral("+ 1"));
    EXPECT_EQ(FrontNineSrpText(0), QStringLiteral("  0"));
    EXPECT_EQ(FrontNineSrpText(-2), QStringLiteral("- 2"));
    EXPECT_EQ(FrontNineSrpText(12), QStringLiteral("+ 12"));
    EXPECT_EQ(BackNineSrpText(1), QStringLiteral("+1"));
    EXPECT_EQ(BackNineSrpText(0), QStringLiteral(" 0"));
    EXPECT_EQ(BackNineSrpText(-2), QStringLiteral("-2"));
}

TEST(RoundEntryRules, CourseStillToPick)
{
    const QString invitation = QStringLiteral("Click Button to Select Course");
    // The second argument is the combo's text and the third the card's course. With 11 they are
    // compared after trimming, and a difference means the course is still to be picked; with 12
    // the answer is false whatever the texts.
    EXPECT_TRUE(CourseStillToPick(11, invitation, QStringLiteral("Pine Hills")));
    EXPECT_FALSE(CourseStillToPick(11, QStringLiteral("Pine Hills"), QStringLiteral("  Pine Hills ")));
    EXPECT_FALSE(CourseStillToPick(12, invitation, QStringLiteral("Pine Hills")));
    // A declined course change: the combo shows another course than the card.
    EXPECT_TRUE(CourseStillToPick(11, QStringLiteral("Pine Hills"), QStringLiteral("Oak Creek")));
}

// Shift is part of typing, so it lets letters and Delete through, while Ctrl and Alt make a chord
// that belongs to the window. Shift by itself is turned away by its key code, not by its bit.
TEST(RoundEntryRules, KeyReachesCell)
{
    EXPECT_TRUE(KeyReachesCell('5', 0));
    EXPECT_TRUE(KeyReachesCell('A', kShiftBit));
    EXPECT_TRUE(KeyReachesCell(kDelete, kShiftBit));
    EXPECT_TRUE(KeyReachesCell(0, 0)) << "a key the adapter has no code for, with a character";
    EXPECT_FALSE(KeyReachesCell(kShift, kShiftBit));
    EXPECT_FALSE(KeyReachesCell('V', kCtrlBit));
    EXPECT_FALSE(KeyReachesCell('S', kAltBit));
    EXPECT_FALSE(KeyReachesCell(kF1, 0));
    EXPECT_FALSE(KeyReachesCell(kNumLock, 0));
}

TEST(RoundEntryRules, FirstHoleStrokesNotAbovePutts)
{
    // 22 slots as in the par row, with slot 0 unused. The result is an index in this row, and 0
    // can therefore mean that no hole was found.
    std::array<QString, 22> st{}, putt{};
    EXPECT_EQ(FirstHoleStrokesNotAbovePutts(st, putt), 0);
    st[1] = QStringLiteral("4");
    putt[1] = QStringLiteral("2");
    // 1 is above 0, so this hole is in order.
    st[12] = QStringLiteral("1");
    putt[12] = QStringLiteral("0");
    st[10] = QStringLiteral("4"); // sums are not holes
    putt[10] = QStringLiteral("9");
    EXPECT_EQ(FirstHoleStrokesNotAbovePutts(st, putt), 0);
    st[15] = QStringLiteral("2");
    putt[15] = QStringLiteral("2");
    st[18] = QStringLiteral("1");
    putt[18] = QStringLiteral("1");
    // Equality already counts, 2 against 2. Index 18 breaks the rule too, but the lower index is
    // the one returned.
    EXPECT_EQ(FirstHoleStrokesNotAbovePutts(st, putt), 15);
}

} // namespace
