#pragma once
// Shared painting procedures that give a window a sunken or raised three-dimensional look.
//
// Call them from a window's paint event (they draw on the window's own surface, under its controls):
// - Paint3DControls: a sunken frame one pixel outside every control whose tag contains "3D" (any case);
// - PaintOutlinedControls: the same for every control whose tag is exactly "OL" (any case);
// - Draw3DFrame: gives the window the button-face background and, on a borderless window or a fixed one without
//   title-bar buttons, a raised two-pixel frame along its inside edge.
// A control's tag is the text of its "Tag" property (SetTag/Tag below). Control geometry is taken as the
// control's own, that is relative to its container, as the frames have always been placed.
#include <QColor>
#include <QLine>
#include <QString>

#include <vector>

class QPainter;
class QPalette;
class QWidget;

void SetTag(QWidget *control, const QString &tag);
QString Tag(const QWidget *control);

bool TagWants3DFrame(const QString &tag); // upper-cased tag contains "3D"
bool TagWantsOutline(const QString &tag); // upper-cased tag equals "OL"

struct PaintLine {
    QLine line;
    QColor colour;
    bool operator==(const PaintLine &) const = default;
};

// The four lines of the sunken frame round every qualifying control of `window`, in the order of its controls.
std::vector<PaintLine> ControlFrameLines(const QWidget &window, bool (*qualifies)(const QString &tag));

// Whether Draw3DFrame draws its lines on a window of this kind (it changes the background of every visible window).
bool WindowGets3DFrame(bool borderless, bool sizable, bool hasControlBox);
// The eight lines of the raised frame of a window whose inner size is width x height pixels.
std::vector<PaintLine> WindowFrameLines(int width, int height, const QPalette &palette);

void Paint3DControls(QWidget &window, QPainter &painter);
void PaintOutlinedControls(QWidget &window, QPainter &painter);
void Draw3DFrame(QWidget &window, QPainter &painter);

// The same, each opening its own painter on the window (only inside the window's paint event).
void Paint3DControls(QWidget &window);
void PaintOutlinedControls(QWidget &window);
void Draw3DFrame(QWidget &window);
