/*
 * Plays a key stroke through the inherited key rules and then the simulated text box, with carets
 * resynchronised lazily whenever a cell's text is used.
 */
#include "support/simulated_course_grid.h"

SimulatedCourseGrid::Caret &SimulatedCourseGrid::CaretOf(int column, int item)
{
    Caret &c = m_carets[column][item];
    const QString &text = cell(column, item).text;
    // Text differing from the last seen was set by the rules, so the old caret no longer applies.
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
    TextBoxTypeChar(text, c, ch, CourseCellMaxLength(column, item));
    // Without this, the next CaretOf would take this edit for a rule's and move the caret to the
    // end.
    c.seen = text;
}

void SimulatedCourseGrid::TextBoxKey(int column, int item, int keyCode)
{
    QString &text = cell(column, item).text;
    Caret &c = CaretOf(column, item);
    TextBoxEditKey(text, c, keyCode);
    c.seen = text;
}

void SimulatedCourseGrid::Stroke(int keyCode, int ch)
{
    if (focusColumn() < 0)
        return;
    // Copied first: KeyDown may move the focus, yet the character still goes to this cell.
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
        Stroke(KeyCodeOfChar(c), c.unicode());
}
