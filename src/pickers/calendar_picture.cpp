/*
 * Paints button pictures in code: one function draws the shared card, then hands its painter to a
 * callback for the rest.
 */
#include "pickers/calendar_picture.h"

#include <QPainter>

QPixmap ButtonPicture(const QRectF &card, const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(kButtonPictureSize, kButtonPictureSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(card);
    draw(p);
    return pm;
}

QPixmap CalendarButtonPicture()
{
    const int s = kButtonPictureSize;
    return ButtonPicture(QRectF(4.5, 6.5, s - 9, s - 11), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 20, 20));
        p.drawRect(QRectF(5, 7, s - 10, 7));
        p.setBrush(QColor(60, 60, 60));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col)
                p.drawRect(QRectF(8 + col * 5.4, 17 + row * 5.5, 3, 3));
        // Repaints one square of the grid in green, the third in the middle row, so it has to
        // follow the loop that draws all fifteen.
        p.setBrush(QColor(0, 128, 0));
        p.drawRect(QRectF(8 + 2 * 5.4, 17 + 5.5, 3, 3));
    });
}
