#pragma once
// The controls of a form are made here: each created on its parent and placed inside the parent's client area
// at left, top, width and height in twips (platform/twips.h). Without a font a control takes its window's font;
// with one, it is set in that font (a screen font, platform/screen_font.h).
#include <QString>

#include <initializer_list>

class Graph;
struct GraphStyle;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

QLabel *MakeTwipsLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height);
QLabel *MakeTwipsLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                       const QFont &font);

QPushButton *MakeTwipsButton(QWidget *parent, const QString &caption, int left, int top, int width, int height);
QPushButton *MakeTwipsButton(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                             const QFont &font);

// The light grey face of a window behind its controls (or of a cover over them).
void SetGreyFace(QWidget *widget);

// How a figure panel is edged: outlined by its window's paint (tag "OL", platform/paint3d.h), sunken, in a
// single black line, or not at all.
enum class PanelEdge { Outlined, Sunken, Line, None };

// A white panel that shows a figure, centred.
QLabel *MakeTwipsFigurePanel(QWidget *parent, int left, int top, int width, int height,
                             PanelEdge edge = PanelEdge::Outlined);

// A rectangle drawn in a single black line, around a group of controls.
QFrame *MakeTwipsRectangle(QWidget *parent, int left, int top, int width, int height);

// An empty shape that its window's paint outlines (tag "OL").
QFrame *MakeTwipsOutline(QWidget *parent, int left, int top, int width, int height);

// A frame with its caption, grey like its window, holding one graph that fills it under the caption; the graph
// is returned through `graph`.
QGroupBox *MakeTwipsGraphFrame(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                               Graph *&graph, const GraphStyle &style);

QLineEdit *MakeTwipsTextBox(QWidget *parent, int left, int top, int width, int height);
QLineEdit *MakeTwipsTextBox(QWidget *parent, int left, int top, int width, int height, const QFont &font);

// Tab moves through the controls in the order given.
void SetTabChain(std::initializer_list<QWidget *> controls);
