#include "round_card/round_entry_keys.h"

#include "model/legacy_number.h"
#include "model/legacy_text.h"

#include <cmath>

namespace round_entry {

void EntryCell::setText(const QString &t)
{
    text = t;
    selStart = int(t.size());
    selLength = 0;
}

bool IsHoleItem(int g)
{
    return (g >= 1 && g <= 9) || (g >= 11 && g <= 19);
}

bool KeyReachesCell(int keyCode, int shift)
{
    if (shift & (kCtrlBit | kAltBit))
        return false;
    switch (keyCode) {
    case kShift:
    case kControl:
    case kAlt:
    case kCapsLock:
    case kLeftWindows:
    case kRightWindows:
    case kNumLock:
    case kScrollLock:
    case kF1:
        return false;
    default:
        return true;
    }
}

bool CourseStillToPick(int formMode, const QString &courseNameBox, const QString &courseComboText)
{
    return formMode == 11 && Trim(courseNameBox) != Trim(courseComboText);
}

namespace {

QString Digits(double d)
{
    return CStr(std::fabs(d));
}

bool IsDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

QString FrontNineSrpText(double d)
{
    const char *sign = d > 0 ? "+ " : d < 0 ? "- " : "  ";
    return QLatin1String(sign) + Digits(d);
}

QString BackNineSrpText(double d)
{
    const char *sign = d > 0 ? "+" : d < 0 ? "-" : " ";
    return QLatin1String(sign) + Digits(d);
}

bool GreenInRegulation(double strokes, double putts, double par)
{
    return par - (strokes - putts) > 1;
}

int FirstHoleStrokesNotAbovePutts(const std::array<QString, 22> &strokes, const std::array<QString, 22> &putts)
{
    for (int g = 1; g <= 19; ++g) {
        if (!IsHoleItem(g))
            continue;
        const double p = CellValue(putts[g]);
        if (p != 0 && CellValue(strokes[g]) <= p)
            return g;
    }
    return 0;
}

EntryFocus MoveBack(EntryColumn column, int g)
{
    const FocusPlace place = column == EntryColumn::Strokes ? FocusPlace::Strokes : FocusPlace::Putts;
    if (g == 1 || g == 10)
        return {place, g}; // hole 1 and Out: the focus stays
    if (g == 11)
        return {place, 9};
    if (g == 21)
        return {place, 19};
    return {place, g - 1};
}

EntryFocus MoveOn(EntryColumn column, int g)
{
    const FocusPlace place = column == EntryColumn::Strokes ? FocusPlace::Strokes : FocusPlace::Putts;
    if (g == 9)
        return {place, 11};
    if (g >= 19)
        return {FocusPlace::Putts, 1}; // hole 18, In and Total: the putts of hole 1
    return {place, g + 1};
}

EntryFocus AdvanceAfterValue(EntryColumn column, int g)
{
    const FocusPlace place = column == EntryColumn::Strokes ? FocusPlace::Strokes : FocusPlace::Putts;
    if (!IsHoleItem(g))
        return {place, g}; // the sum cells do not advance
    return MoveOn(column, g);
}

} // namespace round_entry

using namespace round_entry;

namespace {

bool IsArrow(int k)
{
    return k >= kLeft && k <= kDown;
}

// The text a kept value writes back: the number's plain text.
QString KeptText(double value)
{
    return CStr(value);
}

} // namespace

// ---- The window's card ----

void RoundEntryKeys::ReadCard(const round_card::RoundCard &card)
{
    for (int g = 1; g <= kItems; ++g) {
        if (m_st[g].text != card.st[g])
            m_st[g].setText(card.st[g]);
        if (m_putt[g].text != card.putt[g])
            m_putt[g].setText(card.putt[g]);
        m_par[g] = card.par[g];
        if (IsHoleItem(g)) {
            m_srp[g] = card.srp[g];
            m_gr[g] = card.gr.back[g] == round_card::kGreenInRegulation;
            m_pen[g] = card.pen[g];
        }
    }
}

void RoundEntryKeys::WriteCard(round_card::RoundCard &card, round_card::ScoreTypeCounts &counts)
{
    for (int g = 1; g <= kItems; ++g) {
        card.st[g] = m_st[g].text;
        card.putt[g] = m_putt[g].text;
        if (IsHoleItem(g)) {
            card.srp[g] = m_srp[g];
            card.gr.back[g] = m_gr[g] ? round_card::kGreenInRegulation : round_card::kUnmarked;
            card.pen[g] = m_pen[g];
        }
    }
    if (TakeDistribution()) {
        for (int d = -20; d <= 20; ++d)
            counts[d] = m_scoreTypeCounts[d + 20];
        for (int k = 0; k < 8; ++k)
            card.pnlscore[k] = m_scorePanels[k];
    }
}

// ---- Focus ----

void RoundEntryKeys::MoveFocus(const EntryFocus &to)
{
    if (to == m_focus)
        return;
    Leaving();
    m_focus = to;
    if (to.place == FocusPlace::Strokes)
        m_arrivalText = m_st[to.item].text;
}

void RoundEntryKeys::FocusArrived(EntryColumn column, int g)
{
    if (m_messageDepth > 0)
        return;
    MoveFocus({column == EntryColumn::Strokes ? FocusPlace::Strokes : FocusPlace::Putts, g});
}

void RoundEntryKeys::FocusLeft()
{
    if (m_messageDepth > 0)
        return;
    MoveFocus({FocusPlace::Elsewhere, 0});
}

void RoundEntryKeys::CardRewritten()
{
    if (m_focus.place == FocusPlace::Strokes)
        m_arrivalText = m_st[m_focus.item].text;
}

void RoundEntryKeys::Leaving()
{
    if (m_focus.place == FocusPlace::Strokes && IsHoleItem(m_focus.item))
        CheckStrokesAgainstPutts(m_focus.item);
}

// Strokes below or equal to the putts of a hole with putts are not left on the card: typing 1 over a
// value above 1 is taken (it may become 10 to 19), and when the cell is left still holding it, the value
// the cell had when the focus arrived comes back.
void RoundEntryKeys::CheckStrokesAgainstPutts(int g)
{
    EntryCell &c = m_st[g];
    const double p = CellValue(m_putt[g].text);
    if (p == 0 || CellValue(c.text) > p || c.text == m_arrivalText)
        return;
    Show(kStrokesViolation);
    c.setText(m_arrivalText);
    c.colour = CellColour::WindowText;
    WriteDerivedFromStrokes();
    m_recalculate = true;
}

// ---- Shared ----

void RoundEntryKeys::SetDataChanged(int value)
{
    if (onDataChanged)
        onDataChanged(value);
}

void RoundEntryKeys::Show(const EntryMessage &message)
{
    ++m_messageDepth;
    if (onMessage)
        onMessage(message);
    --m_messageDepth;
}

bool RoundEntryKeys::TakeRecalculation()
{
    const bool r = m_recalculate;
    m_recalculate = false;
    return r;
}

bool RoundEntryKeys::TakeDistribution()
{
    const bool r = m_distributionWritten;
    m_distributionWritten = false;
    return r;
}

bool RoundEntryKeys::IgnoredKeyDown(int keyCode, int shift)
{
    m_pressIgnored = !KeyReachesCell(keyCode, shift);
    if (m_pressIgnored)
        m_ignoredDown.insert(keyCode);
    return m_pressIgnored;
}

bool RoundEntryKeys::IgnoredKeyUp(int keyCode)
{
    if (m_ignoredDown.erase(keyCode) > 0)
        return true;
    return !KeyReachesCell(keyCode, 0); // a modifier or lock key released on its own
}

bool RoundEntryKeys::KeyUpEndsEarly(int keyCode, EntryCell &cell)
{
    if (IgnoredKeyUp(keyCode))
        return true;
    if (m_entryRefused == 1)
        cell.setText(m_kept);
    m_kept.clear();
    if (m_entryRefused != 0) {
        m_entryRefused = 0;
        return true;
    }
    if (m_skipKeyUp == 1) {
        m_skipKeyUp = 0;
        m_entryRefused = 0;
        return true;
    }
    return false;
}

void RoundEntryKeys::KeyUpDone()
{
    m_recalculate = true;
    m_skipKeyUp = 0;
    m_entryRefused = 0;
}

// Score relative to par and green marks of every hole with strokes, then the distribution of hole scores.
void RoundEntryKeys::WriteDerivedFromStrokes()
{
    for (int g = 1; g <= 19; ++g) {
        if (!IsHoleItem(g))
            continue;
        const double s = CellValue(m_st[g].text);
        if (s == 0) {
            m_srp[g].clear(); // the green mark of a hole without strokes stays as it is
            continue;
        }
        const double q = CellValue(m_par[g]);
        const double d = s - q;
        m_srp[g] = g < 10 ? FrontNineSrpText(d) : BackNineSrpText(d);
        m_gr[g] = GreenInRegulation(s, CellValue(m_putt[g].text), q);
    }

    m_scoreTypeCounts.fill(0);
    int holesInOne = 0;
    for (int g = 1; g <= 19; ++g) {
        if (!IsHoleItem(g))
            continue;
        const double s = CellValue(m_st[g].text);
        if (s <= 0)
            continue;
        double d = CellValue(m_srp[g]);
        if (s == 1)
            ++holesInOne;
        if (d > 3)
            d = 3;
        const double k = RoundHalfEven(d);
        if (k >= -20 && k <= 20) // four or more under par below -20 cannot be counted
            ++m_scoreTypeCounts[int(k) + 20];
    }
    static constexpr int kPanelDifference[7] = {-2, -1, 0, 1, 2, 3, -3}; // pnlscore 0-5 and 7
    for (int k = 0; k < 7; ++k)
        m_scorePanels[k == 6 ? 7 : k] = QString::number(scoreTypeCount(kPanelDifference[k]));
    m_scorePanels[6] = QString::number(holesInOne);
    m_distributionWritten = true;
}

void RoundEntryKeys::MarkGreens()
{
    for (int g = 1; g <= 19; ++g) {
        if (!IsHoleItem(g))
            continue;
        const double s = CellValue(m_st[g].text);
        if (s > 0)
            m_gr[g] = GreenInRegulation(s, CellValue(m_putt[g].text), CellValue(m_par[g]));
    }
}

// ---- Shared by both columns ----

bool RoundEntryKeys::NavigationKeyDown(EntryColumn column, int g, int keyCode)
{
    if (keyCode == kLeft || keyCode == kUp) {
        MoveFocus(MoveBack(column, g));
        m_skipKeyUp = 1;
        return true;
    }
    if (keyCode == kRight || keyCode == kDown || keyCode == kEnter) {
        MoveFocus(MoveOn(column, g));
        m_skipKeyUp = 1;
        return true;
    }
    return keyCode >= kPageUp && keyCode <= kHome;
}

int RoundEntryKeys::RefuseTyped(EntryCell &c, const EntryMessage &message)
{
    m_entryRefused = 1;
    Show(message);
    c.setText(m_kept);
    return 0;
}

int RoundEntryKeys::TakeTyped(EntryCell &c, int ch)
{
    c.colour = CellColour::WindowText;
    if (ch == kEnter || IsDigit(ch))
        return ch;
    // Any other character goes in, but hides the whole text of the cell.
    c.colour = CellColour::Hidden;
    m_skipKeyUp = 1;
    return ch;
}

// ---- Strokes ----

void RoundEntryKeys::StrokesKeyDown(int g, int keyCode, int shift)
{
    if (IgnoredKeyDown(keyCode, shift))
        return;
    m_entryRefused = 0;
    m_kept.clear();
    // A hole without par takes no strokes, no Enter and no Delete; only the arrows leave it.
    if (!IsArrow(keyCode) && Trim(m_par[g]).isEmpty()) {
        m_entryRefused = 1;
        return;
    }
    EntryCell &c = m_st[g];
    c.setText(Trim(c.text));
    const double v = CellValue(c.text);
    m_kept = KeptText(v);

    if (keyCode == kDelete) {
        m_putt[g].setText(QString());
        m_pen[g].clear();
        m_gr[g] = false;
        // The text box's own Delete then removes the first character.
        c.selStart = 0;
        c.selLength = 0;
        return;
    }
    if (NavigationKeyDown(EntryColumn::Strokes, g, keyCode))
        return;

    SetDataChanged(1);
    // Overtyping: a kept 1 takes a second digit (10 to 19), every other whole value is replaced.
    if (v == 1)
        c.setText(QStringLiteral("1")); // hidden characters after the 1 are replaced by the next digit
    else if (v == 0 || (v >= 2 && v <= 9) || (v >= 10 && v <= 18) || v > 18)
        c.setText(QString());
}

int RoundEntryKeys::StrokesKeyPress(int g, int ch)
{
    if (m_pressIgnored)
        return 0;
    EntryCell &c = m_st[g];
    // Nine-hole limit: a golfer who plays 9 holes fills any 9 holes and no tenth. Enter adds no hole.
    if (m_holesMode == 9 && ch != kEnter) {
        int filled = 0;
        for (int h = 1; h <= 19; ++h)
            if (IsHoleItem(h) && CellValue(m_st[h].text) > 0)
                ++filled;
        if (filled >= 9 && CellValue(c.text) == 0) {
            Show(kNineHoleLimit);
            m_kept.clear();
            m_entryRefused = 1;
            c.setText(QString());
            return 0;
        }
    }
    m_typedChar = QString(QChar(char16_t(ch)));
    // Strokes against putts, when a value above 1 is overtyped; a typed 1 may still become 10 to 19.
    if (CellValue(m_kept) > 1 && ch != kEnter) {
        const double p = CellValue(m_putt[g].text);
        const double s = IsDigit(ch) ? ch - '0' : 0;
        if (p >= s && p != 0 && s != 1) {
            return RefuseTyped(c, kStrokesViolation);
        }
    }
    return TakeTyped(c, ch);
}

void RoundEntryKeys::StrokesKeyUp(int g, int keyCode, int /*shift*/)
{
    if (KeyUpEndsEarly(keyCode, m_st[g]))
        return;
    if (CellValue(m_st[g].text) > 1)
        MoveFocus(AdvanceAfterValue(EntryColumn::Strokes, g));
    WriteDerivedFromStrokes();
    KeyUpDone();
}

// ---- Putts ----

void RoundEntryKeys::PuttsKeyDown(int g, int keyCode, int shift)
{
    if (IgnoredKeyDown(keyCode, shift))
        return;
    m_entryRefused = 0;
    EntryCell &c = m_putt[g];
    const double v = CellValue(c.text);
    m_kept = v > 0 ? KeptText(v) : QString();
    if (NavigationKeyDown(EntryColumn::Putts, g, keyCode))
        return;
    // Any other key, Delete included: the cell always holds the last digit typed.
    SetDataChanged(1);
    c.setText(QString());
}

int RoundEntryKeys::PuttsKeyPress(int g, int ch)
{
    if (m_pressIgnored)
        return 0;
    EntryCell &c = m_putt[g];
    m_typedChar = QString(QChar(char16_t(ch)));
    // Putts must be fewer than the strokes of the hole; a hole without strokes takes none.
    const double s = CellValue(m_st[g].text);
    const double p = IsDigit(ch) ? ch - '0' : 0;
    if (s <= p && ch != kEnter) {
        return RefuseTyped(c, kPuttsViolation); // RestorePuttText
    }
    return TakeTyped(c, ch);
}

void RoundEntryKeys::PuttsKeyUp(int g, int keyCode, int /*shift*/)
{
    if (KeyUpEndsEarly(keyCode, m_putt[g]))
        return;
    if (CellValue(m_putt[g].text) < 10)
        MoveFocus(AdvanceAfterValue(EntryColumn::Putts, g));
    MarkGreens();
    KeyUpDone();
}

// ---- Mouse ----

void RoundEntryKeys::CellMouseDown(EntryColumn column, int g, bool courseStillToPick)
{
    if (courseStillToPick) {
        SetDataChanged(0);
        Show(kCourseFirst);
        MoveFocus({FocusPlace::CourseCombo, 0});
        return;
    }
    const FocusPlace place = column == EntryColumn::Strokes ? FocusPlace::Strokes : FocusPlace::Putts;
    if (g == 10)
        MoveFocus({place, 11});
    else if (g == 20 || g == 21)
        MoveFocus({FocusPlace::Putts, 1});
}

// ---- The text box's own editing ----

void RoundEntryKeys::TextBoxChar(EntryColumn column, int g, int ch)
{
    EntryCell &c = cell(column, g);
    TextBoxTypeChar(c.text, c, ch);
}

void RoundEntryKeys::TextBoxKey(EntryColumn column, int g, int keyCode, int /*shift*/)
{
    EntryCell &c = cell(column, g);
    TextBoxEditKey(c.text, c, keyCode);
}

void RoundEntryKeys::Stroke(int keyCode, int ch, int shift)
{
    if (m_focus.place != FocusPlace::Strokes && m_focus.place != FocusPlace::Putts)
        return;
    const EntryColumn column = m_focus.place == FocusPlace::Strokes ? EntryColumn::Strokes : EntryColumn::Putts;
    const int g = m_focus.item;
    const bool reaches = KeyReachesCell(keyCode, shift);
    if (column == EntryColumn::Strokes)
        StrokesKeyDown(g, keyCode, shift);
    else
        PuttsKeyDown(g, keyCode, shift);
    if (reaches)
        TextBoxKey(column, g, keyCode, shift);
    if (ch != 0) {
        const int passed = column == EntryColumn::Strokes ? StrokesKeyPress(g, ch) : PuttsKeyPress(g, ch);
        if (passed != 0)
            TextBoxChar(column, g, passed);
    }
    if (m_focus.place == FocusPlace::Strokes)
        StrokesKeyUp(m_focus.item, keyCode, shift);
    else if (m_focus.place == FocusPlace::Putts)
        PuttsKeyUp(m_focus.item, keyCode, shift);
}

void RoundEntryKeys::Type(const QString &chars)
{
    for (QChar c : chars)
        Stroke(KeyCodeOfChar(c), c.unicode());
}

void RoundEntryKeys::Click(EntryColumn column, int g, bool courseStillToPick)
{
    FocusArrived(column, g);
    CellMouseDown(column, g, courseStillToPick);
}
