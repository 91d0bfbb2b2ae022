#pragma once
// The course window's hole grid with cells that behave as its one-line text boxes do, so that tests can type
// whole key strokes into the key rules without a window: each cell keeps a caret and a selection, takes at most
// its length, and edits with Backspace, Delete, Home, End, Left and Right. A text the rules set puts the caret at
// its end, as setting a text box's text does.
#include "golfers_courses/course_grid_keys.h"

#include <array>

class SimulatedCourseGrid : public CourseGridKeys {
public:
    // One whole key stroke at the cell that has the focus: key-down, the character (0 for none), key-up at the
    // cell focused at release. A stroke while the focus is outside the grid does nothing.
    void Stroke(int keyCode, int ch = 0);
    // A digit, letter or other printable key typed (its virtual key code is derived from the character).
    void Type(const QString &chars);

private:
    struct Caret : TextBoxCaret {
        QString seen; // the text the caret belongs to
    };
    Caret &CaretOf(int column, int item);
    // What a text box does with a key after its handlers: a character typed or Backspace, and the editing keys
    // without a character.
    void TextBoxChar(int column, int item, int ch);
    void TextBoxKey(int column, int item, int keyCode);

    std::array<std::array<Caret, 22>, 3> m_carets;
};
