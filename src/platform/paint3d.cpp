/*
 * Works out frames as lists of coloured lines from widget tags, geometry and palettes, then draws
 * each list through one helper. Computing comes before drawing, so the line lists can be examined
 * without a painter. The overloads that take only a window open a QPainter on it and pass it to
 * the overload that does the work. Drawing the window frame may also change the window's palette
 * and background filling.
 */
#include "platform/paint3d.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QVariant>
#include <QWidget>

#include <cstdint>

namespace {

const char kTagProperty[] = "Tag";

// Keeps the low 16 bits as a signed number: -32768 to 32767 pass unchanged, while 32768 becomes
// -32768.
int toInt16(int v)
{
    return static_cast<int16_t>(v);
}

void drawLines(QPainter &painter, const std::vector<PaintLine> &lines, int width)
{
    // The save and restore pair gives the caller its own pen back.
    painter.save();
    for (const PaintLine &l : lines) {
        QPen pen(l.colour);
        pen.setWidth(width);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(l.line);
    }
    painter.restore();
}

} // namespace

void SetTag(QWidget *control, const QString &tag)
{
    control->setProperty(kTagProperty, tag);
}

QString Tag(const QWidget *control)
{
    // A widget without the property yields an invalid QVariant, which reads as an empty string, so
    // an untagged control matches neither tag test.
    return control->property(kTagProperty).toString();
}

bool TagWants3DFrame(const QString &tag)
{
    return tag.toUpper().contains(QLatin1String("3D"));
}

bool TagWantsOutline(const QString &tag)
{
    return tag.toUpper() == QLatin1String("OL");
}

std::vector<PaintLine> ControlFrameLines(const QWidget &window, bool (*qualifies)(const QString &tag))
{
    const QColor grey(128, 128, 128);
    const QColor white(255, 255, 255);
    std::vector<PaintLine> lines;
    // The search is recursive, so controls nested inside containers are found too.
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // Menus are not controls that can be framed; visibility is not asked.
        if (qobject_cast<const QMenu *>(control) || qobject_cast<const QMenuBar *>(control))
            continue;
        if (!qualifies(Tag(control)))
            continue;
        const QRect g = control->geometry(); // relative to the control's container
        // The frame surrounds the control without covering it. A control at (10, 20) of size 30 by
        // 15 fills columns 10 to 39 and rows 20 to 34; its frame runs from (9, 19) to (40, 35).
        const int x1 = toInt16(g.x() - 1);
        const int y1 = toInt16(g.y() - 1);
        const int x2 = toInt16(g.x() + g.width());
        const int y2 = toInt16(g.y() + g.height());
        lines.push_back({QLine(x1, y1, x2, y1), grey});
        lines.push_back({QLine(x1, y1, x1, y2), grey});
        // White follows grey in the list, so it wins where the two colours meet at a corner.
        lines.push_back({QLine(x1, y2, x2, y2), white});
        lines.push_back({QLine(x2, y1, x2, y2), white});
    }
    return lines;
}

bool WindowGets3DFrame(bool borderless, bool sizable, bool hasControlBox)
{
    if (borderless)
        return true;
    return !sizable && !hasControlBox;
}

std::vector<PaintLine> WindowFrameLines(int w, int h, const QPalette &palette)
{
    // For a window of 100 by 50, black lies on row 49 and column 99 and shadow on row 48 and
    // column 98. Order matters at shared corners: light overpaints shadow, and black overpaints
    // face.
    const QColor shadow = palette.color(QPalette::Dark); // inactive title bar grey
    const QColor light = palette.color(QPalette::Light); // title-bar text white
    const QColor face = palette.color(QPalette::Button);
    const QColor black(0, 0, 0);
    return {
        {QLine(1, h - 2, w - 1, h - 2), shadow}, {QLine(w - 2, 1, w - 2, h - 2), shadow},
        {QLine(1, 1, w - 2, 1), light},          {QLine(1, 1, 1, h - 2), light},
        {QLine(0, 0, w - 1, 0), face},           {QLine(0, 0, 0, h - 1), face},
        {QLine(0, h - 1, w, h - 1), black},      {QLine(w - 1, 0, w - 1, h - 1), black},
    };
}

void Paint3DControls(QWidget &window, QPainter &painter)
{
    drawLines(painter, ControlFrameLines(window, TagWants3DFrame), 1);
}

void PaintOutlinedControls(QWidget &window, QPainter &painter)
{
    drawLines(painter, ControlFrameLines(window, TagWantsOutline), 1);
}

void Draw3DFrame(QWidget &window, QPainter &painter)
{
    if (!window.isVisible())
        return;
    const QColor face = window.palette().color(QPalette::Button);
    // The palette is touched only when something differs, because changing it on every paint could
    // keep requesting repaints.
    if (window.palette().color(window.backgroundRole()) != face || !window.autoFillBackground()) {
        QPalette p = window.palette();
        p.setColor(window.backgroundRole(), face);
        window.setPalette(p);
        window.setAutoFillBackground(true);
        // The new background would otherwise appear only at the next paint. This fill covers
        // whatever was drawn earlier in the same pass, so draw control frames after this call.
        painter.fillRect(window.rect(), face);
    }
    const Qt::WindowFlags flags = window.windowFlags();
    const bool borderless = flags.testFlag(Qt::FramelessWindowHint);
    // Equal minimum and maximum sizes mark a window the user cannot resize.
    const bool sizable = window.minimumSize() != window.maximumSize();
    // Without CustomizeWindowHint the title bar has its default buttons, which count as a control
    // box.
    const bool controlBox = !flags.testFlag(Qt::CustomizeWindowHint) ||
                            flags.testAnyFlags(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    if (!WindowGets3DFrame(borderless, sizable, controlBox))
        return;
    drawLines(painter, WindowFrameLines(window.width(), window.height(), window.palette()), 1);
}

void Paint3DControls(QWidget &window)
{
    QPainter painter(&window);
    Paint3DControls(window, painter);
}

void PaintOutlinedControls(QWidget &window)
{
    QPainter painter(&window);
    PaintOutlinedControls(window, painter);
}

void Draw3DFrame(QWidget &window)
{
    QPainter painter(&window);
    Draw3DFrame(window, painter);
}
