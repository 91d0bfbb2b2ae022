#pragma once
// The controls the handicap windows are made of, placed in twips and set in the screen font.
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QWidget;

namespace handicap_views {

// A label in MS Sans Serif of the given size; wrapped when it is more than one line high.
QLabel *MakeLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                  double points = 8.25, bool bold = false);
// A sunken white box that shows a value.
QLabel *MakePanel(QWidget *parent, int left, int top, int width, int height);
QLineEdit *MakeTextBox(QWidget *parent, int left, int top, int width, int height);
QPushButton *MakeButton(QWidget *parent, const QString &caption, int left, int top, int width, int height);
// A small grey square (a label without text), as the notices are decorated.
QLabel *MakeSquare(QWidget *parent, int left, int top, int size);
// The picture beside a notice paragraph: a golf ball on a tee.
QPixmap NoticeBullet(int sizePixels);
// A picture label holding the bullet, size x size twips.
QLabel *MakeBullet(QWidget *parent, int left, int top, int size);

} // namespace handicap_views
