#pragma once
// The picture of a button that opens the calendar: a leaf of a wall calendar, drawn in code.
#include <QPixmap>

QPixmap CalendarButtonPicture(); // 40 x 40 pixels
