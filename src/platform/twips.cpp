/*
 * Applies the twips conversion to whole rectangles and sizes, and sets widget geometry from them.
 */
#include "platform/twips.h"

#include <QRect>
#include <QSize>
#include <QWidget>

QRect TwipsRect(int left, int top, int width, int height)
{
    // Each figure is rounded by itself: left 8 and width 8 give 1 + 1 pixels, though 16 twips make
    // 1.
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QSize TwipsSize(int width, int height)
{
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

void SetTwipsGeometry(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(TwipsRect(left, top, width, height));
}

void SetClientSizeTwips(QWidget *window, int width, int height)
{
    window->setFixedSize(TwipsSize(width, height));
}
