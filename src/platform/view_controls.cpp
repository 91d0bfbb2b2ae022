/*
 * Builds a form's controls from figures in twips: each maker creates a Qt widget on the given
 * parent, has SetTwipsGeometry convert and set its place, and returns it. The parent owns the
 * widget and deletes it with itself. A control made once its parent is already on screen stays
 * hidden until it is shown. Edges come in two ways: a frame style that Qt draws, or the tag "OL",
 * which leaves the outline to the window's paint.
 */
#include "platform/view_controls.h"

#include "platform/graph.h"
#include "platform/paint3d.h"
#include "platform/twips.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel *MakeTwipsLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *label = new QLabel(caption, parent);
    SetTwipsGeometry(label, left, top, width, height);
    return label;
}

QLabel *MakeTwipsLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                       const QFont &font)
{
    QLabel *label = MakeTwipsLabel(parent, caption, left, top, width, height);
    // The rectangle is already set and stays as given, so a larger font can cut the caption off.
    label->setFont(font);
    return label;
}

QPushButton *MakeTwipsButton(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *button = new QPushButton(caption, parent);
    SetTwipsGeometry(button, left, top, width, height);
    return button;
}

QPushButton *MakeTwipsButton(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                             const QFont &font)
{
    QPushButton *button = MakeTwipsButton(parent, caption, left, top, width, height);
    button->setFont(font);
    return button;
}

void SetGreyFace(QWidget *widget)
{
    // Changes a copy of the widget's own palette, so that its other colours stay as they are.
    QPalette grey = widget->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    widget->setPalette(grey);
    // Without this a child widget does not fill its background, and its parent would show through
    // instead of the grey.
    widget->setAutoFillBackground(true);
}

QLabel *MakeTwipsFigurePanel(QWidget *parent, int left, int top, int width, int height, PanelEdge edge)
{
    QLabel *panel = MakeTwipsLabel(parent, QString(), left, top, width, height);
    panel->setAlignment(Qt::AlignCenter);
    // A label is transparent by default; the white set below shows only because the background is
    // filled.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(p);
    switch (edge) {
    case PanelEdge::Outlined:
        // The label gets no frame of its own here, so the edge appears only in a window whose
        // paint handles the tag.
        SetTag(panel, QStringLiteral("OL"));
        break;
    case PanelEdge::Sunken:
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case PanelEdge::Line:
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case PanelEdge::None:
        break;
    }
    return panel;
}

QFrame *MakeTwipsRectangle(QWidget *parent, int left, int top, int width, int height)
{
    auto *shape = new QFrame(parent);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTwipsGeometry(shape, left, top, width, height);
    return shape;
}

QFrame *MakeTwipsOutline(QWidget *parent, int left, int top, int width, int height)
{
    auto *shape = new QFrame(parent);
    shape->setFrameShape(QFrame::NoFrame);
    SetTwipsGeometry(shape, left, top, width, height);
    SetTag(shape, QStringLiteral("OL"));
    return shape;
}

QGroupBox *MakeTwipsGraphFrame(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                               Graph *&graph, const GraphStyle &style)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setAutoFillBackground(true);
    SetTwipsGeometry(frame, left, top, width, height);
    graph = new Graph(frame);
    graph->SetStyle(style);
    // Twips inside the frame: 75 (5 pixels) free at the left, right and bottom, and 240 (16
    // pixels) at the top for the caption. A frame of 3000 by 3000, 200 pixels square, gets a graph
    // of 2850 by 2685, which is 190 by 179 pixels.
    SetTwipsGeometry(graph, 75, 240, width - 150, height - 315);
    return frame;
}

QLineEdit *MakeTwipsTextBox(QWidget *parent, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(parent);
    SetTwipsGeometry(box, left, top, width, height);
    return box;
}

QLineEdit *MakeTwipsTextBox(QWidget *parent, int left, int top, int width, int height, const QFont &font)
{
    QLineEdit *box = MakeTwipsTextBox(parent, left, top, width, height);
    box->setFont(font);
    return box;
}

void SetTabChain(std::initializer_list<QWidget *> controls)
{
    // Qt links two widgets at a time, so the pairs must be set from first to last: A, B, C gives A
    // to B, then B to C. A list of one control sets nothing.
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
