/*
 * Paints the program's pictures with QPainter and returns them as pixmaps, so a QGuiApplication
 * must exist before any of them is called. Later shapes cover earlier ones, which makes the order
 * of the drawing calls part of each picture. The product picture places its scenery by fractions
 * of its width and height, while text, button and icon use fixed pixels.
 */
#include "shell/pictures.h"

#include "platform/screen_font.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

QFont sans(int pixelSize, bool bold = false, bool italic = false)
{
    // The pixel size set next replaces the 8 points, so the text fits its rectangles whatever the
    // screen resolution.
    QFont f = ScreenFont(QStringLiteral("Arial"), 8, bold);
    f.setPixelSize(pixelSize);
    f.setItalic(italic);
    return f;
}

// The foot is the bottom of the pole, and y grows downwards, so the top is foot minus height. A
// height of 48 gives a pennant 21.6 wide and 12.48 deep. The painter is left with no pen and a red
// brush.
void drawFlag(QPainter &p, QPointF foot, double height)
{
    p.setPen(QPen(QColor(240, 240, 240), 2));
    p.drawLine(foot, foot - QPointF(0, height));
    QPainterPath flag;
    const QPointF top = foot - QPointF(0, height);
    flag.moveTo(top);
    flag.lineTo(top + QPointF(height * 0.45, height * 0.13));
    flag.lineTo(top + QPointF(0, height * 0.26));
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawPath(flag);
}

} // namespace

QPixmap ProductPicture()
{
    const int w = 443, h = 237;
    // A new pixmap has undefined content, so sky and hills must cover it together: the sky ends at
    // 0.55 h, and the hills' outline stays at or above that and runs to the bottom edge.
    QPixmap pm(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // Evening sky over a fairway.
    QLinearGradient sky(0, 0, 0, h * 0.55);
    sky.setColorAt(0, QColor(24, 60, 110));
    sky.setColorAt(1, QColor(150, 190, 215));
    p.fillRect(QRectF(0, 0, w, h * 0.55), sky);

    QPainterPath hills;
    hills.moveTo(0, h * 0.55);
    hills.cubicTo(w * 0.25, h * 0.42, w * 0.45, h * 0.60, w * 0.7, h * 0.47);
    hills.cubicTo(w * 0.85, h * 0.40, w * 0.95, h * 0.50, w, h * 0.48);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    hills.closeSubpath();
    p.fillPath(hills, QColor(30, 95, 40));

    // Narrows with distance, from 45% of the width at the bottom edge to 12% at the far end.
    QPainterPath fairway;
    fairway.moveTo(w * 0.05, h);
    fairway.cubicTo(w * 0.3, h * 0.75, w * 0.55, h * 0.72, w * 0.78, h * 0.62);
    fairway.lineTo(w * 0.9, h * 0.66);
    fairway.cubicTo(w * 0.7, h * 0.8, w * 0.55, h * 0.9, w * 0.5, h);
    fairway.closeSubpath();
    p.fillPath(fairway, QColor(70, 150, 60));

    // The green with its flag.
    QRadialGradient green(QPointF(w * 0.8, h * 0.62), w * 0.09);
    green.setColorAt(0, QColor(120, 200, 90));
    green.setColorAt(1, QColor(80, 165, 65));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(QPointF(w * 0.8, h * 0.62), w * 0.09, h * 0.045);
    p.setBrush(QColor(20, 20, 20));
    // The hole shares its centre with the flag's foot, so the two must move together.
    p.drawEllipse(QPointF(w * 0.8, h * 0.625), 3, 1.5);
    drawFlag(p, QPointF(w * 0.8, h * 0.625), 48);

    // Title.
    p.setPen(QColor(0, 0, 0, 90));
    p.setFont(sans(44, true, true));
    // The translucent dark copy goes first, 3 pixels right and down of the light one, which then
    // leaves it showing as a shadow.
    p.drawText(QRectF(3, 13, w, 60), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("The Parvane"));
    p.setPen(QColor(255, 250, 235));
    p.drawText(QRectF(0, 10, w, 60), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("The Parvane"));
    p.setFont(sans(15, true));
    p.drawText(QRectF(0, 66, w, 24), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("A Golfer's Diary"));
    p.setFont(sans(12));
    p.setPen(QColor(235, 245, 230));
    // This text and the next share one rectangle and are kept apart only by their left and right
    // alignment.
    p.drawText(QRectF(12, h - 28, w - 24, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Rounds  \u00b7  Courses  \u00b7  Statistics  \u00b7  Tracking Handicap Index"));
    p.setPen(QColor(240, 240, 240));
    p.drawText(QRectF(12, h - 28, w - 24, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Pro 6.21"));

    // The ball on the fairway.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(w * 0.3, h * 0.86), 6, 6);
    return pm;
}

QPixmap IndexButtonPicture()
{
    // The lambda can use s without capturing it only because s is a constant known at compile
    // time.
    const int s = kButtonPictureSize;
    return ButtonPicture(QRectF(3.5, 3.5, s - 7, s - 7), [](QPainter &p) {
        // A falling index line over a few bars.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 100, 0));
        // Bar heights: with s at 40 all bars stand on y = 33, so the first reaches up to 11; each
        // is 5 wide with a gap of 2.
        const double bars[] = {22, 18, 15, 11};
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(8 + i * 7, s - 7 - bars[i], 5, bars[i]));
        p.setPen(QPen(QColor(200, 20, 20), 2));
        p.drawLine(QPointF(9, 10), QPointF(s - 8, 22));
    });
}

QPixmap TipIcon()
{
    QPixmap pm(32, 38);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A light bulb.
    QRadialGradient glass(QPointF(14, 12), 12);
    // The bright centre lies up and left of the bulb's own centre, (14, 12) against (16, 13),
    // which makes the glass look round.
    glass.setColorAt(0, QColor(255, 255, 160));
    glass.setColorAt(1, QColor(240, 200, 0));
    p.setPen(QPen(QColor(120, 100, 0), 1));
    p.setBrush(glass);
    p.drawEllipse(QPointF(16, 13), 10, 10.5);
    p.setBrush(QColor(160, 160, 160));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    // Starts at 22.5, just above the glass's lower end at 23.5, so it must be drawn after the
    // glass to hide the join. The half-pixel coordinates keep the 1-pixel lines sharp under
    // antialiasing.
    p.drawRect(QRectF(11.5, 22.5, 9, 8));
    p.drawLine(QPointF(11.5, 25.5), QPointF(20.5, 25.5));
    p.drawLine(QPointF(11.5, 28.5), QPointF(20.5, 28.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(13.5, 30.5, 5, 3));
    return pm;
}
