#pragma once
// The pictures of the buttons that show a picture, drawn in code: the face they share, and the picture of a
// button that opens the calendar, a leaf of a wall calendar.
#include <QPixmap>
#include <QRectF>

#include <functional>

class QPainter;

// The side of a button picture in pixels.
inline constexpr int kButtonPictureSize = 40;

// A button picture: transparent, with a white card framed by a dark line at card; then draw paints what the
// card shows, antialiased, from a pen of that line and a white brush.
QPixmap ButtonPicture(const QRectF &card, const std::function<void(QPainter &)> &draw);

QPixmap CalendarButtonPicture(); // 40 x 40 pixels
