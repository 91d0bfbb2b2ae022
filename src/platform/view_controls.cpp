#include "platform/view_controls.h"

#include "platform/twips.h"

#include <QFont>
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
