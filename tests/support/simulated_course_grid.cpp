#include "support/simulated_course_grid.h"

#include <algorithm>

namespace {

// Windows virtual-key code of a printable character, as a keyboard would give it.
int KeyCodeOf(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u;
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 'A';
    if (u >= 'A' && u <= 'Z')
        return u;
    if (u == ' ')
        return 32;
    if (u == '.')
        return 190;
    if (u == '\r')
        return course_keys::kEnter;
    if (u == '\b')
        return course_keys::kBack;
    return 186; // some punctuation key
}

} // namespace

SimulatedCourseGrid::Caret &SimulatedCourseGrid::CaretOf(int column, int item)
{
    Caret &c = m_carets[column][item];
    const QString &text = cell(column, item).text;
    if (c.seen != text) {
        c.seen = text;
        c.selStart = int(text.size());
        c.selLength = 0;
    }
    return c;
}

void SimulatedCourseGrid::TextBoxChar(int column, int item, int ch)
{
    QString &text = cell(column, item).text;
    Caret &c = CaretOf(column, item);
    if (ch == course_keys::kBack) {
        if (c.selLength > 0) {
            text.remove(c.selStart, c.selLength);
        } else if (c.selStart > 0) {
            text.remove(c.selStart - 1, 1);
            --c.selStart;
        }
        c.selLength = 0;
        c.seen = text;
        return;
    }
    if (ch < 32) // Enter and other control characters do not go into a one-line text box
        return;
    const int maxLength = CourseCellMaxLength(column, item);
    if (maxLength > 0 && text.size() - c.selLength + 1 > maxLength)
        return;
    text.remove(c.selStart, c.selLength);
    text.insert(c.selStart, QChar(ch));
    ++c.selStart;
    c.selLength = 0;
    c.seen = text;
}

void SimulatedCourseGrid::TextBoxKey(int column, int item, int keyCode)
{
    using namespace course_keys;
    QString &text = cell(column, item).text;
    Caret &c = CaretOf(column, item);
    const int n = int(text.size());
    switch (keyCode) {
    case kDelete:
        if (c.selLength > 0)
            text.remove(c.selStart, c.selLength);
        else if (c.selStart < n)
            text.remove(c.selStart, 1);
        c.selLength = 0;
        break;
    case kHome: c.selStart = 0; c.selLength = 0; break;
    case kEnd: c.selStart = n; c.selLength = 0; break;
    case kLeft: c.selStart = c.selLength > 0 ? c.selStart : std::max(0, c.selStart - 1); c.selLength = 0; break;
    case kRight:
        c.selStart = c.selLength > 0 ? c.selStart + c.selLength : std::min(n, c.selStart + 1);
        c.selLength = 0;
        break;
    default: break;
    }
    c.seen = text;
}

void SimulatedCourseGrid::Stroke(int keyCode, int ch)
{
    if (focusColumn() < 0)
        return;
    const int column = focusColumn();
    const int item = focusItem();
    KeyDown(column, item, keyCode);
    TextBoxKey(column, item, keyCode);
    if (ch != 0) {
        const int passed = KeyPress(column, item, ch);
        if (passed != 0)
            TextBoxChar(column, item, passed);
    }
    if (focusColumn() >= 0)
        KeyUp(focusColumn(), focusItem(), keyCode);
}

void SimulatedCourseGrid::Type(const QString &chars)
{
    for (QChar c : chars)
        Stroke(KeyCodeOf(c), c.unicode());
}
