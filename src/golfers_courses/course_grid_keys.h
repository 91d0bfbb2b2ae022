// The keyboard rules of the course window's hole grid, as a plain state machine.
//
// The grid is three columns of text boxes (stroke index `hcp`, yards `yrd`, par `par`), each indexed by the
// hole grid: items 1-9 are holes 1-9, item 10 the Out cell, 11-19 holes 10-18, 20 the In cell, 21 the Total.
// The form feeds the machine the three events of every key stroke (key-down and the character to the cell that
// had the focus when the key went down, key-up to the cell focused at release) and copies the cells' texts,
// colours and the focus back into its widgets. Tests drive the same machine with whole key strokes, through
// cells that behave as the window's text boxes do (tests/support/simulated_course_grid.h).
#pragma once

#include "model/text_box_keys.h"

#include <QString>

#include <array>
#include <functional>

enum CourseGridColumn { kHcpColumn = 0, kYrdColumn = 1, kParColumn = 2 };

// How a cell's text is painted: the design colour, the window-text colour once a character was typed, or the
// window-background colour after a refused character (so the whole text is invisible until the next good one).
enum class CourseCellColour { Design, WindowText, Hidden };

// One text box of the grid: its text, how it is painted and whether it takes the focus.
struct CourseGridCell {
    QString text;
    CourseCellColour colour = CourseCellColour::Design;
    bool enabled = true;

    // Text set by the program.
    void setText(const QString &t) { text = t; }
};

// The most characters a cell takes: 2 in a stroke index, 3 in a yards and 1 in a par hole cell; 0 (no limit)
// in the Out, In and Total cells and the title line.
int CourseCellMaxLength(int column, int item);

// The key codes of the keys the grid rules name (kInsert: a key without a character that reaches the grid).
namespace course_keys = virtual_keys;

// The number a text begins with: blanks skipped, then digits with an optional decimal point; 0 when none.
double CourseTextValue(const QString &text);

// Out, In and Total of a column from its hole cells: the values added one by one into a whole number that is
// rounded after each addition (halves to the even number).
struct CourseColumnSums {
    int out = 0;
    int in = 0;
    int total = 0;
};
CourseColumnSums CourseSumColumn(const std::array<QString, 22> &cells);

class CourseGridKeys {
public:
    static constexpr int kItems = 21;

    CourseGridCell &cell(int column, int item) { return m_cells[column][item]; }
    const CourseGridCell &cell(int column, int item) const { return m_cells[column][item]; }
    QString text(int column, int item) const { return m_cells[column][item].text; }

    // Enables or disables the hole cells 1 to 19 of every column (the window's modes).
    void setHoleCellsEnabled(bool enabled);

    // Focus. `focusColumn` is -1 while the focus is outside the grid.
    int focusColumn() const { return m_focusColumn; }
    int focusItem() const { return m_focusItem; }
    // The focus arrived at a cell by other means (mouse, Tab, the form): runs the cell's got-focus rule.
    void FocusArrived(int column, int item);
    // The focus went to a control outside the grid.
    void FocusLeft();

    // The handlers of the grid, one per event of a key stroke.
    void KeyDown(int column, int item, int keyCode);
    // Returns the character that goes on into the text box (the grid never swallows one).
    int KeyPress(int column, int item, int ch);
    void KeyUp(int column, int item, int keyCode);

    // Out, In and Total of `yrd` and `par`, written into items 10, 20 and 21.
    void RecomputeSums(int column);

    int skipKeyUp() const { return m_skipKeyUp; }

    // Raised on every key that sets the data-changed flag.
    std::function<void()> onDataChanged;

private:
    void MoveFocus(int column, int item);
    void MoveOn(int column, int item);
    bool EmptiedAtKeyDown(int column, double value) const;
    bool Complete(int column, double value) const;
    void MarkChanged();

    std::array<std::array<CourseGridCell, 22>, 3> m_cells;
    int m_focusColumn = -1;
    int m_focusItem = 0;
    int m_skipKeyUp = 0;
};
