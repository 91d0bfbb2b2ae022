/*
 * Checks a web address, hands it to the desktop and reports a refusal in a message box.
 */
#include "platform/shell_ops.h"

#include "platform/msgbox.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenWebAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return false;
    QUrl url = QUrl::fromUserInput(trimmed);
    // QUrl::fromUserInput also yields other schemes, such as file for a local path; those are
    // refused here.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    if (trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        url.setScheme(QStringLiteral("https"));
    return QDesktopServices::openUrl(url);
}

QString WebPageFailureMessage(const QString &address)
{
    return MsgLines({QStringLiteral("The web page ") + address.trimmed() + QStringLiteral(" could not be opened."),
                     QStringLiteral("Please check that a web browser is installed.")});
}

bool OpenWebPage(const QString &address)
{
    if (OpenWebAddress(address))
        return true;
    MsgBox(WebPageFailureMessage(address), MsgStyle::OkOnly | MsgStyle::Exclamation, QString());
    return false;
}
