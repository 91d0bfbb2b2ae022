#include "platform/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <pwd.h>
#include <unistd.h>

QString DataFolderPath()
{
    const QString explicitFolder = qEnvironmentVariable("PARVANE_DATA_DIR");
    if (!explicitFolder.isEmpty())
        return QDir::cleanPath(QDir(explicitFolder).absolutePath());
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) // relative values are to be ignored
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/parvane"));
}

DataFolderResult PrepareDataFolder()
{
    DataFolderResult result;
    result.path = DataFolderPath();
    const QFileInfo info(result.path);
    if (info.exists() && !info.isDir()) {
        result.error = QStringLiteral("The data folder %1 is a file, not a folder.").arg(result.path);
        return result;
    }
    if (!info.exists() && !QDir().mkpath(result.path)) {
        result.error = QStringLiteral("The data folder %1 cannot be created.").arg(result.path);
        return result;
    }
    result.ok = true;
    return result;
}

std::optional<QString> OwnerNameFromConf(const QString &confText)
{
    const QStringList lines = confText.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        if (line.left(equals).trimmed().compare(QLatin1String("OwnerName"), Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        if (value.isEmpty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

QString FullNameFromGecos(const QString &gecos, const QString &login)
{
    QString name = gecos.section(QLatin1Char(','), 0, 0).trimmed();
    if (name.contains(QLatin1Char('&'))) {
        QString capital = login;
        if (!capital.isEmpty())
            capital[0] = capital[0].toUpper();
        name.replace(QLatin1Char('&'), capital);
    }
    return name;
}

QString ResolveOwnerName(const QString &dataFolder)
{
    QFile conf(QDir(dataFolder).filePath(QStringLiteral("parvane.conf")));
    if (conf.open(QIODevice::ReadOnly)) {
        if (auto name = OwnerNameFromConf(QString::fromUtf8(conf.readAll())))
            return *name;
    }
    QString login;
    if (const passwd *account = getpwuid(getuid())) {
        login = QString::fromLocal8Bit(account->pw_name);
        const QString full = FullNameFromGecos(QString::fromLocal8Bit(account->pw_gecos), login);
        if (!full.isEmpty())
            return full;
    }
    if (login.isEmpty())
        login = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    return login;
}

SingleInstanceLock::SingleInstanceLock(const QString &dataFolder)
    : m_lock(std::make_unique<QLockFile>(QDir(dataFolder).filePath(LockFileName())))
{
    // The program keeps the lock for as long as it runs: it never goes stale by age, only when the
    // process that wrote it is gone.
    m_lock->setStaleLockTime(0);
    m_acquired = m_lock->tryLock(0);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_acquired)
        m_lock->unlock();
}
