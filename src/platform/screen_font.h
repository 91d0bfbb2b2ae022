#pragma once
// Fonts of the windows, named as the windows were designed with them: "MS Sans Serif" and "Arial" are
// shown in Liberation Sans and "Courier New" in Liberation Mono, which have the same metrics, so that
// captions and fixed columns fit the controls they were laid out for.
#include <QFont>
#include <QString>

QFont ScreenFont(const QString &name, double points, bool bold = false);

// Makes the windows' font, "MS Sans Serif" 8.25 (Liberation Sans), the font of the whole program: menus,
// message boxes and every control that sets none of its own show the same font as the windows. The start-up
// calls it once, after the application object exists.
void UseScreenFontForApplication();
