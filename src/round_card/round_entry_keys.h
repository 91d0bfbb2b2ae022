// The keyboard and mouse rules of the round card's strokes column `st` and putts column `putt`, as a plain
// state machine.
//
// Both columns are arrays of text boxes indexed by the hole grid: items 1-9 are holes 1-9, item 10 the Out
// cell, 11-19 holes 10-18, 20 the In cell, 21 the Total. The machine holds copies of everything its rules
// read and write: the two columns (text, caret, text colour), the par texts, the score-relative-to-par texts
// `srp`, the green-in-regulation marks `gr`, the penalty captions `pen`, the distribution of hole scores
// (`gScoreTypeCounts` and the `pnlscore` panels 0-7) and the keyboard focus.
//
// How the window drives it. For every event of a cell (key-down, key-press, key-up, mouse press, focus
// arriving or leaving) the window
//   1. reads its card into the machine (`ReadCard`: strokes and putts texts, par, srp, gr, pen),
//   2. calls the handler of the event,
//   3. writes the machine back (`WriteCard`, which also gives `gScoreTypeCounts` and the `pnlscore` panels
//      after a strokes key-up rewrote them) and copies the card into its controls, sets each strokes and
//      putts cell's text colour from `cell(...).colour` and its caret from `selStart`/`selLength` (also when
//      the text did not change), and moves the focus to `focus()` when it changed,
//   4. runs the card recalculation (`RecalculateCardFromState`: difcal for an 18-hole golfer, difcal9
//      otherwise) when `TakeRecalculation()` says so.
// Messages are shown through `onMessage` at the moment the rule shows them (the window calls MsgBox there);
// the unsaved-changes flag is set through `onDataChanged` (1 when typing marks the card changed, 0 when the
// course-first guard clears it).
//
// Which cell gets what. The platform key adapter gives key-down, key-press and the text box's own editing
// to the cell that had the focus when the key went down, also when key-down moved the focus away, and
// key-up to the cell that has the focus when the key is released. So the key-press of Enter or of a
// navigation key runs on the cell that was left, and its key-up on the newly focused cell, where it finds
// `SkipKeyUp` set. Tab raises no key-down and no key-press, only the key-up on the cell it moved the focus
// to, which that cell's key-up rule then handles as any other. The flags `EntryRefused`, `SkipKeyUp`, `KeptCellValue` and `TypedChar` belong to the
// window (one set for both columns), for that reason.
//
// Caret policy. Every text the rules write into a strokes or putts cell (the blanks trimmed at key-down, a
// cell emptied for overtyping, a value put back after a refused key) leaves the caret at the end of the
// text with nothing selected, so a digit typed after a kept "1" follows it: "1" then "2" gives 12. The one
// exception is Delete in a strokes cell: its key-down leaves the caret before the first character, so the
// text box's own Delete removes that character: Delete on "5" empties the cell (on "12" it leaves "2").
//
// Where these rules mend the card's behaviour:
// - A modifier or lock key on its own (Shift, Ctrl, Alt, Caps Lock, the Windows keys), any chord with Ctrl
//   or Alt, and F1 (the help key) never reach the handlers, so they never empty or mark a cell
//   (`KeyReachesCell`). The window attaches the cells with `AttachEntryCellKeyEvents`, which keeps such
//   keys from the handlers and chords from the cell's own editing (no paste, cut or undo by keyboard,
//   Shift+Insert included), and every other way in (context menu, drop, middle button, input method), so
//   nothing is ever pasted into a cell. F1 goes on
//   to the window's help and leaves the cell alone.
// - Enter never meets the nine-hole limit: it adds no hole, and its key-up lands on the next cell.
// - Strokes never stay below or equal to the putts of a hole with putts: when the focus leaves a hole's
//   strokes cell in that state (typing 1 over strokes above 1 is taken, because it may become 10 to 19),
//   the strokes message is shown and the cell gets back the text it had when the focus arrived.
// - A digit typed after a kept "1" that was followed by hidden characters replaces them, as a digit
//   replaces a hidden character everywhere else: "1", "x", "2" gives 12 (and "1", "e", "5" gives 15, not
//   a hidden 1e5 read as 100000 strokes).
// - Key-down starts every key with `KeptCellValue` empty, so a key-up that never arrived (the key was
//   released while a message box was up) cannot write an old value into a cell refused for want of par.
#pragma once

#include "model/text_box_keys.h"
#include "round_card/card_model.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <set>

namespace round_entry {

// The key codes of the keys the rules name (the platform key adapter gives the same codes).
using namespace virtual_keys;

// Shift-state bits of key-down and key-up.
inline constexpr int kShiftBit = 1;
inline constexpr int kCtrlBit = 2;
inline constexpr int kAltBit = 4;

// Message box style codes used here (the program's MsgBox codes).
inline constexpr int kStyleOkOnly = 0;
inline constexpr int kStyleExclamation = 48;

// A message the rules show: its text, its MsgBox style code and its title (empty: the program's title).
struct EntryMessage {
    QString text;
    int style = kStyleOkOnly;
    QString title;
    friend bool operator==(const EntryMessage &, const EntryMessage &) = default;
};

inline const QString kEntryViolationTitle = QStringLiteral("Entry Violation");
// Code 2 of the entry violations.
inline const EntryMessage kPuttsViolation{QStringLiteral("Putts Entry Cannot be  =  or  > then Strokes Entry!"),
                                          kStyleOkOnly + kStyleExclamation, kEntryViolationTitle};
// Code 3 of the entry violations.
inline const EntryMessage kStrokesViolation{QStringLiteral("Strokes Entry cannot be <  or = to Putts!"),
                                            kStyleOkOnly + kStyleExclamation, kEntryViolationTitle};
inline const EntryMessage kNineHoleLimit{QStringLiteral("A 9 hole golfer may only enter 9 holes."), kStyleOkOnly,
                                         QString()};
inline const EntryMessage kCourseFirst{QStringLiteral("You must select a Course before entering Round Data"),
                                       kStyleOkOnly, QString()};

// How a cell's text is painted: its design colour, the window-text colour once a key was taken, or the
// window-background colour after a character that is not a digit (the whole text is then invisible).
enum class CellColour { Design, WindowText, Hidden };

// One text box of the strokes or putts column.
struct EntryCell : TextBoxCaret {
    QString text;
    CellColour colour = CellColour::Design;

    // A text written by the rules: the caret goes to the end, nothing selected.
    void setText(const QString &t);
};

enum class EntryColumn { Strokes, Putts };

// Where the keyboard focus is, as far as these rules know: a strokes or putts cell, the course combo
// `cboCourse` (the course-first guard sends it there), or any other control.
enum class FocusPlace { Elsewhere, Strokes, Putts, CourseCombo };
struct EntryFocus {
    FocusPlace place = FocusPlace::Elsewhere;
    int item = 0;
    friend bool operator==(const EntryFocus &, const EntryFocus &) = default;
};

// Items 1-9 and 11-19: the hole cells (the others are the heading and the Out, In and Total cells).
bool IsHoleItem(int g);

// The value of a cell, label or box: the number its text begins with (blanks skipped, a sign allowed,
// 0 when it begins with none).
using round_card::CellValue;

// False for the keys that never reach a strokes or putts cell's handlers: a modifier or lock key on its own,
// any chord with Ctrl or Alt, and F1.
bool KeyReachesCell(int keyCode, int shift);

// The course-first guard: a new round (mode 11) whose course name box and course combo do not show the same
// text, blanks around them aside; that is, no course has been picked yet.
bool CourseStillToPick(int formMode, const QString &courseNameBox, const QString &courseComboText);

// Score-relative-to-par texts written by the entry: the front nine with a sign and a blank ("+ 1", "  0",
// "- 1"), the back nine with the sign directly before the digits ("+1", " 0", "-1").
QString FrontNineSrpText(double d);
QString BackNineSrpText(double d);

// The green-in-regulation rule of a hole with strokes s > 0, putts p and par q: on the green after at most
// par - 2 strokes.
bool GreenInRegulation(double strokes, double putts, double par);

// The first hole (grid index) whose strokes are below or equal to its putts while it has putts, 0 when none.
// Save refuses such a card with `kStrokesViolation`.
int FirstHoleStrokesNotAbovePutts(const std::array<QString, 22> &strokes, const std::array<QString, 22> &putts);

// Navigation tables. Each gives the cell the focus goes to; the cell itself where the focus stays.
EntryFocus MoveBack(EntryColumn column, int g);          // Left, Up
EntryFocus MoveOn(EntryColumn column, int g);            // Right, Down, Enter
EntryFocus AdvanceAfterValue(EntryColumn column, int g); // key-up after a complete value; sum cells stay

} // namespace round_entry

class RoundEntryKeys {
public:
    using EntryCell = round_entry::EntryCell;
    using EntryColumn = round_entry::EntryColumn;
    using EntryFocus = round_entry::EntryFocus;
    using EntryMessage = round_entry::EntryMessage;
    static constexpr int kItems = 21;

    // ---- The card ----
    EntryCell &cell(EntryColumn column, int g) { return column == EntryColumn::Strokes ? m_st[g] : m_putt[g]; }
    const EntryCell &cell(EntryColumn column, int g) const
    {
        return column == EntryColumn::Strokes ? m_st[g] : m_putt[g];
    }
    EntryCell &st(int g) { return m_st[g]; }
    EntryCell &putt(int g) { return m_putt[g]; }
    const EntryCell &st(int g) const { return m_st[g]; }
    const EntryCell &putt(int g) const { return m_putt[g]; }
    // Par labels (read only by the rules).
    QString &par(int g) { return m_par[g]; }
    // Score relative to par of the hole cells (written by the strokes key-up).
    QString &srp(int g) { return m_srp[g]; }
    const QString &srp(int g) const { return m_srp[g]; }
    // Green-in-regulation mark of a hole cell: true = marked (&H8000&), false = not marked (&HC0FFFF&).
    bool &greenMarked(int g) { return m_gr[g]; }
    bool greenMarked(int g) const { return m_gr[g]; }
    // Penalty caption of a hole cell (Delete in the strokes cell empties it).
    QString &pen(int g) { return m_pen[g]; }
    const QString &pen(int g) const { return m_pen[g]; }

    // The distribution of hole scores, as the strokes key-up last wrote it: element d (-20 to 20) of
    // `gScoreTypeCounts`, and the text of distribution panel `pnlscore`(k), k = 0 to 7.
    int16_t scoreTypeCount(int d) const { return m_scoreTypeCounts[d + 20]; }
    QString scorePanelText(int k) const { return m_scorePanels[k]; }
    // True once after a strokes key-up rewrote the distribution (`WriteCard` takes it).
    bool TakeDistribution();

    // From the window's card: strokes and putts texts (a cell whose text changed gets its caret at the end;
    // colours stay), par, srp, green marks and penalty captions of the hole cells.
    void ReadCard(const round_card::RoundCard &card);
    // Into the window's card: strokes and putts texts, srp, green marks and penalty captions of the hole
    // cells, and, once after a strokes key-up, the distribution panels and the counts.
    void WriteCard(round_card::RoundCard &card, round_card::ScoreTypeCounts &counts);

    // `gHolesMode`: 9 applies the nine-hole limit.
    void setHolesMode(int holesMode) { m_holesMode = holesMode; }

    // ---- Window variables ----
    int entryRefused() const { return m_entryRefused; }
    int skipKeyUp() const { return m_skipKeyUp; }
    QString keptCellValue() const { return m_kept; }
    QString typedChar() const { return m_typedChar; }

    // ---- Focus ----
    EntryFocus focus() const { return m_focus; }
    // The focus arrived at a cell by other means than these rules (mouse, Tab, the window).
    void FocusArrived(EntryColumn column, int g);
    // The focus went to a control that is not a strokes or putts cell. A focus change made only because
    // another window became active (a message box) is not a focus move and must not be reported.
    void FocusLeft();
    // The window rewrote the card (a round shown, a new card): the cell with the focus starts afresh.
    void CardRewritten();

    // ---- Handlers (g is the grid index of the cell; shift the shift-state bits) ----
    void StrokesKeyDown(int g, int keyCode, int shift = 0);
    // Returns the character that goes on into the text box; 0 refuses the key.
    int StrokesKeyPress(int g, int ch);
    void StrokesKeyUp(int g, int keyCode, int shift = 0);
    void PuttsKeyDown(int g, int keyCode, int shift = 0);
    int PuttsKeyPress(int g, int ch);
    void PuttsKeyUp(int g, int keyCode, int shift = 0);
    // A mouse press on a cell, any button, after the press gave the cell the focus (`FocusArrived`).
    // courseStillToPick: `CourseStillToPick` of the window's mode, course name box and combo.
    void CellMouseDown(EntryColumn column, int g, bool courseStillToPick);

    // True once after a rule asked for the card recalculation.
    bool TakeRecalculation();

    std::function<void(int value)> onDataChanged;
    std::function<void(const EntryMessage &)> onMessage;

    // ---- What the text box itself does with a key after the handlers (a model of the toolkit's editing,
    // used to play whole key strokes in tests; the window's real text boxes do this themselves) ----
    void TextBoxChar(EntryColumn column, int g, int ch);
    void TextBoxKey(EntryColumn column, int g, int keyCode, int shift);

    // One whole key stroke at the cell with the focus: key-down, the text box's editing, key-press (when ch is
    // not 0) and the typed character, key-up at the cell focused at release. A key that does not reach the
    // cell (`KeyReachesCell`) does nothing at all. Nothing happens while the focus is outside the columns.
    void Stroke(int keyCode, int ch = 0, int shift = 0);
    // Printable characters typed one by one (each with the key code a keyboard gives it).
    void Type(const QString &chars);
    // A mouse press on a cell: the focus arrives there, then the mouse-press rule runs.
    void Click(EntryColumn column, int g, bool courseStillToPick = false);

private:
    void MoveFocus(const EntryFocus &to);
    void Leaving();
    void CheckStrokesAgainstPutts(int g);
    void WriteDerivedFromStrokes();
    void MarkGreens();
    void SetDataChanged(int value);
    void Show(const EntryMessage &message);
    bool IgnoredKeyDown(int keyCode, int shift);
    bool IgnoredKeyUp(int keyCode);
    // Key-up steps 1-4, shared by both columns (a key that never reached the cell ends it first): true when
    // the key-up ends there.
    bool KeyUpEndsEarly(int keyCode, EntryCell &cell);
    // The last step of a key-up that went on: the card is recalculated and the window's flags start afresh.
    void KeyUpDone();
    // Key-down of Left, Up, Right, Down, Enter (the focus moves) and Page Up to Home (nothing): true when taken.
    bool NavigationKeyDown(EntryColumn column, int g, int keyCode);
    // Key-press refused with a message: the cell gets back its kept value.
    int RefuseTyped(EntryCell &cell, const EntryMessage &message);
    // Key-press taken: a digit or Enter shows the text, any other character hides it.
    int TakeTyped(EntryCell &cell, int ch);

    std::array<EntryCell, 22> m_st{};
    std::array<EntryCell, 22> m_putt{};
    std::array<QString, 22> m_par{};
    std::array<QString, 22> m_srp{};
    std::array<bool, 22> m_gr{};
    std::array<QString, 22> m_pen{};
    std::array<int16_t, 41> m_scoreTypeCounts{};
    std::array<QString, 8> m_scorePanels{};
    bool m_distributionWritten = false;
    int m_holesMode = 18;

    int m_entryRefused = 0;
    int m_skipKeyUp = 0;
    QString m_kept;      // KeptCellValue, as the text it writes back ("" for the empty text)
    QString m_typedChar; // TypedChar

    EntryFocus m_focus;
    QString m_arrivalText; // the strokes cell's text when the focus arrived there
    bool m_recalculate = false;
    int m_messageDepth = 0;

    bool m_pressIgnored = false; // the key-down of the current key did not reach the cell
    std::set<int> m_ignoredDown; // keys whose key-down did not reach the cell, until their key-up
};
