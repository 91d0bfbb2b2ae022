#pragma once
// The program's own pictures, drawn in code so that the program needs no image files:
// the product picture of the splash and About windows, the two picture buttons of the main window and
// the small icon of the Tips and Trivia window.
#include "pickers/calendar_picture.h" // the calendar button and the face of the picture buttons

#include <QPixmap>

QPixmap ProductPicture();     // 443 x 237 pixels
QPixmap IndexButtonPicture(); // the Tracking Handicap Index button, 40 x 40 pixels
QPixmap TipIcon();            // 32 x 38 pixels
