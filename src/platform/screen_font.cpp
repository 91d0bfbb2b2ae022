#include "platform/screen_font.h"

QFont ScreenFont(const QString &name, double points, bool bold)
{
    const QString lower = name.toLower();
    QString family = QStringLiteral("Liberation Sans");
    if (lower.contains(QLatin1String("courier")))
        family = QStringLiteral("Liberation Mono");
    else if (lower.contains(QLatin1String("times")))
        family = QStringLiteral("Liberation Serif");
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
