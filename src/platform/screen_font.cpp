/*
 * Chooses a font family by looking for a word within the requested name, ignoring case, and
 * applies one such font to the whole application.
 */
#include "platform/screen_font.h"

#include <QApplication>

QFont ScreenFont(const QString &name, double points, bool bold)
{
    const QString lower = name.toLower();
    QFont font;
    if (lower.contains(QLatin1String("courier"))) {
        // The style hint steers Qt to a similar font if the family is not installed.
        font.setFamily(QStringLiteral("Liberation Mono"));
        font.setStyleHint(QFont::Monospace);
    } else if (lower.contains(QLatin1String("times"))) {
        font.setFamily(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
    } else {
        // Names matching neither word, an empty one included, end here.
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void UseScreenFontForApplication()
{
    // Replaces the desktop's fonts for every kind of widget (menus included), not only the default one.
    QApplication::setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
}
