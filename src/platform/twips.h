#pragma once
// Window geometry is laid out in twips: 1440 twips make one inch, and at the 96 dots per inch of the
// screen layout that is 15 twips per pixel. Every form converts its twips figures with these helpers.

class QWidget;
class QRect;
class QSize;

constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest pixel (halves away from zero).
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// A rectangle given as left, top, width and height in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);

// Places a control inside its parent's client area (left, top, width, height in twips).
void SetTwipsGeometry(QWidget *control, int left, int top, int width, int height);

// Gives a window a fixed client area of width x height twips.
void SetClientSizeTwips(QWidget *window, int width, int height);
