#include "platform/shell_ops.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenWebAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return false;
    QUrl url = QUrl::fromUserInput(trimmed);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    if (trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        url.setScheme(QStringLiteral("https"));
    return QDesktopServices::openUrl(url);
}
