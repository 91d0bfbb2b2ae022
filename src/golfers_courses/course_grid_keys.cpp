/*
 * Turns the events of one key stroke into changes of the grid's texts, colours and focus, without
 * touching a widget. KeyDown moves the focus or empties the cell for a new number, KeyPress
 * colours the text, and KeyUp moves on once the number is complete and renews the sums of yards
 * and par. They must run in that order, because m_skipKeyUp, set by the first two, tells KeyUp to
 * do nothing. MoveFocus and FocusArrived call each other to lead the focus past the sum cells.
 */
#include "golfers_courses/course_grid_keys.h"

#include <cmath>

namespace {

bool IsHoleItem(int item)
{
    return (item >= 1 && item <= 9) || (item >= 11 && item <= 19);
}

// The column that follows a column after its last hole: stroke index, then yards, then par, and par again.
int SuccessorColumn(int column)
{
    return column == kHcpColumn ? kYrdColumn : kParColumn;
}

} // namespace

int CourseCellMaxLength(int column, int item)
{
    // Zero leaves room for sums longer than a hole cell: nine holes of 385 yards already make
    // 3465, four digits.
    if (!IsHoleItem(item))
        return 0;
    switch (column) {
    case kHcpColumn:
        return 2;
    case kYrdColumn:
        return 3;
    default:
        return 1;
    }
}

double CourseTextValue(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    double whole = 0;
    bool any = false;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // number, hence the limit to ASCII. Reading stops at the first other character, so "12x" gives
    // 12 and "-3" gives 0.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        whole = whole * 10 + (text[i].unicode() - '0');
        any = true;
        ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        double scale = 0.1;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            whole += scale * (text[i].unicode() - '0');
            scale /= 10;
            any = true;
            ++i;
        }
    }
    return any ? whole : 0.0;
}

CourseColumnSums CourseSumColumn(const std::array<QString, 22> &cells)
{
    // Each addition goes into a whole number, rounded halves to even as an Integer assignment does.
    auto add = [](int sum, const QString &t) { return int(std::nearbyint(sum + CourseTextValue(t))); };
    // Rounding at each step matters: two cells of "2.5" give 2, then 4, not 5. Items 10, 20 and 21
    // are not read, so old sums in them cannot enter the new ones.
    CourseColumnSums s;
    for (int g = 1; g <= 9; ++g)
        s.out = add(s.out, cells[g]);
    for (int g = 11; g <= 19; ++g)
        s.in = add(s.in, cells[g]);
    s.total = s.out + s.in;
    return s;
}

void CourseGridKeys::setHoleCellsEnabled(bool enabled)
{
    for (int c = 0; c < 3; ++c)
        for (int g = 1; g <= 19; ++g)
            m_cells[c][g].enabled = enabled;
}

void CourseGridKeys::MarkChanged()
{
    if (onDataChanged)
        onDataChanged();
}

bool CourseGridKeys::EmptiedAtKeyDown(int column, double value) const
{
    // A number that can still grow stays, so that the next digit joins it: 1 becomes 14 as a
    // stroke index, 38 becomes 385 as yards. A par has one digit, so a new key always replaces it.
    switch (column) {
    case kHcpColumn:
        return value == 0 || value > 2;
    case kYrdColumn:
        return value == 0 || value > 70;
    default:
        return true;
    }
}

bool CourseGridKeys::Complete(int column, double value) const
{
    // A stroke index of 1 waits, since 10 to 18 begin with it. Yards of 3 and 38 wait too, while
    // 385 moves on; a par moves on from 3 to 6.
    switch (column) {
    case kHcpColumn:
        return value > 1 && value < 19;
    case kYrdColumn:
        return value > 70;
    default:
        return value > 2 && value < 7;
    }
}

// A focus move made by a handler: skipped when the target does not exist or cannot take the focus.
void CourseGridKeys::MoveFocus(int column, int item)
{
    if (item < 1 || item > kItems || !m_cells[column][item].enabled)
        return;
    // Enter asks for its move in KeyDown and again in KeyPress; the second request usually finds
    // the focus already there and ends here.
    if (m_focusColumn == column && m_focusItem == item)
        return;
    FocusArrived(column, item);
}

void CourseGridKeys::FocusArrived(int column, int item)
{
    // Recorded before the redirection below, which leaves these fields as they are when its target
    // is disabled.
    m_focusColumn = column;
    m_focusItem = item;
    // The Out, In and Total cells never keep the focus.
    if (item == 10)
        MoveFocus(column, 11);
    else if (item == 20 || item == 21)
        MoveFocus(SuccessorColumn(column), 1);
}

void CourseGridKeys::FocusLeft()
{
    m_focusColumn = -1;
    m_focusItem = 0;
}

void CourseGridKeys::MoveOn(int column, int item)
{
    if (item == 9)
        MoveFocus(column, 11);
    else if (item == 19)
        MoveFocus(SuccessorColumn(column), 1);
    else
        MoveFocus(column, item + 1);
}

void CourseGridKeys::KeyDown(int column, int item, int keyCode)
{
    using namespace course_keys;
    if (keyCode == kLeft || keyCode == kUp) {
        if (item > 1)
            MoveFocus(column, item == 11 ? 9 : item - 1);
        // The release of this key reaches the newly focused cell; without the flag, a complete
        // number there would move the focus on again.
        m_skipKeyUp = 1;
        return;
    }
    if (keyCode == kEnter || keyCode == kRight || keyCode == kDown) {
        // From item 19 this goes to item 20, whose got-focus rule leads on to item 1 of the next
        // column.
        if (item > 0)
            MoveFocus(column, item == 9 ? 11 : item + 1);
        m_skipKeyUp = 1;
        return;
    }
    if (keyCode >= kPageUp && keyCode <= kHome)
        return;
    MarkChanged();
    CourseGridCell &c = m_cells[column][item];
    if (EmptiedAtKeyDown(column, CourseTextValue(c.text)))
        c.setText(QString());
    // KeyUp leaves the flag set in this column, so it is cleared here; otherwise the release of a
    // digit typed after an arrow key would be ignored.
    if (column == kHcpColumn)
        m_skipKeyUp = 0;
}

int CourseGridKeys::KeyPress(int column, int item, int ch)
{
    CourseGridCell &c = m_cells[column][item];
    c.colour = CourseCellColour::WindowText;
    const bool digit = ch >= '0' && ch <= '9';
    if (ch != course_keys::kEnter && !digit) {
        c.colour = CourseCellColour::Hidden;
        // The character still goes into the box, but its release neither moves the focus nor
        // renews the sums.
        m_skipKeyUp = 1;
    }
    if (ch == course_keys::kEnter) {
        MoveFocus(column, item + 1);
        m_skipKeyUp = 1;
    }
    return ch;
}

void CourseGridKeys::KeyUp(int column, int item, int /*keyCode*/)
{
    if (m_skipKeyUp == 1) {
        if (column != kHcpColumn)
            m_skipKeyUp = 0;
        return;
    }
    m_skipKeyUp = 0;
    if (IsHoleItem(item) && Complete(column, CourseTextValue(m_cells[column][item].text)))
        MoveOn(column, item);
    // The sums belong to the column the release came to, even if the focus has just moved to the
    // next one.
    if (column != kHcpColumn)
        RecomputeSums(column);
}

void CourseGridKeys::RecomputeSums(int column)
{
    std::array<QString, 22> texts;
    for (int g = 1; g <= kItems; ++g)
        texts[g] = m_cells[column][g].text;
    const CourseColumnSums s = CourseSumColumn(texts);
    m_cells[column][10].setText(QString::number(s.out));
    m_cells[column][20].setText(QString::number(s.in));
    m_cells[column][21].setText(QString::number(s.total));
}
