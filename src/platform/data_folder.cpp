#include "platform/data_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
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
        const qsizetype equals = line.indexOf(QLatin1Char('='));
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
        QString full = FullNameFromGecos(QString::fromLocal8Bit(account->pw_gecos), login);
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
    // The program keeps the lock for as long as it runs: a lock that names its holder never goes stale
    // by age, only when the process that wrote it is gone (the lock file then is taken over at once).
    m_lock->setStaleLockTime(0);
    const QFileInfo lockFile(QDir(dataFolder).filePath(LockFileName()));
    if (lockFile.isSymLink() || (lockFile.exists() && !lockFile.isFile())) {
        m_acquired = true; // something else has the lock file's name: no copy holds a lock there
        return;
    }
    if (m_lock->tryLock(0)) {
        m_acquired = true;
        return;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_acquired = true; // no lock can be made here (a read-only folder, a full disk)
        return;
    }
    if (m_lock->getLockInfo(nullptr, nullptr, nullptr))
        return; // a running copy holds it
    // Empty or garbled. A copy that is starting writes its own within moments; one that died never
    // will. Once the file is older than that it is taken over, unless a running copy holds it open
    // under its lock (the lock file's own rules look at that before removing it).
    m_lock->setStaleLockTime(kUnreadableLockAge);
    m_acquired = m_lock->tryLock(kUnreadableLockAge + 1000);
    if (!m_acquired && m_lock->error() != QLockFile::LockFailedError)
        m_acquired = true;
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_acquired)
        m_lock->unlock();
}

namespace {

// The socket address of the path, false when the path is too long for one.
bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

constexpr char kRaiseRequest[] = "raise";

} // namespace

QString RaiseRequestSocketPath(const QString &dataFolder)
{
    // $XDG_RUNTIME_DIR, or a folder of the user's own that Qt makes in its place.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(QDir(dataFolder).absolutePath()));
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16);
    return QDir::cleanPath(runtime) + QStringLiteral("/parvane-") + QString::fromLatin1(hash) + QStringLiteral(".sock");
}

RaiseRequestListener::RaiseRequestListener(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_path(QFile::encodeName(RaiseRequestSocketPath(dataFolder)))
{
    sockaddr_un address;
    if (!socketAddress(m_path, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    ::unlink(m_path.constData()); // left by a copy that died: this copy holds the lock now
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RaiseRequestListener::ReadRequests);
}

RaiseRequestListener::~RaiseRequestListener()
{
    if (m_fd < 0)
        return;
    delete m_notifier;
    ::close(m_fd);
    ::unlink(m_path.constData());
}

void RaiseRequestListener::ReadRequests()
{
    int requests = 0;
    for (;;) {
        char message[16];
        const ssize_t n = ::recv(m_fd, message, sizeof(message), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break; // no more waiting
        if (std::size_t(n) == std::strlen(kRaiseRequest) && std::memcmp(message, kRaiseRequest, std::size_t(n)) == 0)
            ++requests;
    }
    if (requests > 0)
        emit RaiseRequested(); // several at once come to the front once
}

bool RequestRaise(const QString &dataFolder)
{
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(RaiseRequestSocketPath(dataFolder)), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const ssize_t sent = ::sendto(fd, kRaiseRequest, std::strlen(kRaiseRequest), 0,
                                  reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    ::close(fd);
    return sent == ssize_t(std::strlen(kRaiseRequest));
}
