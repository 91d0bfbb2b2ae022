/*
 * Builds the labels, panels, text boxes, buttons and small pictures of the handicap windows from
 * positions in twips. Most go through the platform's twips helpers with an MS Sans Serif font; the
 * square and the bullet are plain labels placed by SetTwipsGeometry. MakePanel starts from
 * MakeLabel and overrides part of its look.
 */
#include "handicap_views/view_controls.h"

#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace handicap_views {

QLabel *MakeLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height, double points,
                  bool bold)
{
    QLabel *label = MakeTwipsLabel(parent, caption, left, top, width, height,
                                   ScreenFont(QStringLiteral("MS Sans Serif"), points, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is in twips: 300 is 20 pixels at 96 dpi, so a label of exactly 300 stays on one
    // line and a taller one wraps.
    label->setWordWrap(height > 300);
    return label;
}

QLabel *MakePanel(QWidget *parent, int left, int top, int width, int height)
{
    QLabel *panel = MakeLabel(parent, QString(), left, top, width, height);
    // These two calls replace what MakeLabel has just set, so they must follow it; otherwise a
    // panel higher than 300 twips would wrap its value.
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setWordWrap(false);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // A child label does not paint its own background by default, so without this the white set in
    // the palette would not show.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(p);
    return panel;
}

QLineEdit *MakeTextBox(QWidget *parent, int left, int top, int width, int height)
{
    return MakeTwipsTextBox(parent, left, top, width, height, ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QPushButton *MakeButton(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    return MakeTwipsButton(parent, caption, left, top, width, height,
                           ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
}

QLabel *MakeSquare(QWidget *parent, int left, int top, int size)
{
    auto *square = new QLabel(parent);
    square->setFrameShape(QFrame::Panel);
    square->setFrameShadow(QFrame::Raised);
    square->setAutoFillBackground(true);
    QPalette p = square->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    square->setPalette(p);
    SetTwipsGeometry(square, left, top, size, size);
    return square;
}

QPixmap NoticeBullet(int sizePixels)
{
    QPixmap picture(sizePixels, sizePixels);
    // A new QPixmap has undefined contents, so it is cleared before painting; the parts outside
    // ball and tee then let the window show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    // The tee.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 64, 0));
    painter.drawRect(QRectF(s * 0.44, s * 0.62, s * 0.12, s * 0.34));
    painter.drawRect(QRectF(s * 0.30, s * 0.60, s * 0.40, s * 0.08));
    // The ball.
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(Qt::white);
    // Shapes are fractions of the size, so the picture scales. The ball ends at 0.06 + 0.56 = 0.62
    // of the height and the tee's plate starts at 0.60, so the ball is drawn last to lie over it.
    painter.drawEllipse(QRectF(s * 0.22, s * 0.06, s * 0.56, s * 0.56));
    return picture;
}

QLabel *MakeBullet(QWidget *parent, int left, int top, int size)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(NoticeBullet(TwipsToPixels(size)));
    SetTwipsGeometry(picture, left, top, size, size);
    return picture;
}

} // namespace handicap_views
