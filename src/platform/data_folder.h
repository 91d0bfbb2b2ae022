#pragma once
// Where the data files live, who owns the diary, and the guard against a second running copy.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;
class QSocketNotifier;

// The data folder: $PARVANE_DATA_DIR when set (and not empty), else $XDG_DATA_HOME/parvane, else
// ~/.local/share/parvane. Only computes the path.
QString DataFolderPath();

struct DataFolderResult {
    QString path; // absolute, without a trailing separator
    bool ok = false;
    QString error; // why the folder could not be made, for a message
};
// The data folder, created (with its parents) when it is missing.
DataFolderResult PrepareDataFolder();

// The owner's name: the OwnerName entry of parvane.conf in the data folder when it has one, else the
// full name of the user's account, else the login name.
QString ResolveOwnerName(const QString &dataFolder);

// The OwnerName entry of the text of a parvane.conf ("OwnerName=Jane Doe"; the key in any case, blanks
// around the name and a pair of double quotes around it dropped; # and ; start comment lines).
std::optional<QString> OwnerNameFromConf(const QString &confText);
// The full name in a passwd comment field: the text before its first comma, "&" standing for the login
// name with a capital first letter. Empty when the field names nobody.
QString FullNameFromGecos(const QString &gecos, const QString &login);

// Held for the life of the program: the first copy acquires the lock file in the data folder; a second
// copy started meanwhile does not, and ends. A lock whose holder is not running does not count: one
// that names a process that is gone, and one left empty or garbled by a copy that died between making
// it and writing it (taken over once it is a little older than a starting copy needs to write its own,
// and only when no running copy holds it). A lock file that cannot be made at all (a read-only folder,
// a full disk) tells of no other copy: the program runs without the guard.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString &dataFolder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True for the first copy; false when another copy of the program runs on this data folder.
    bool Acquired() const { return m_acquired; }

    static QString LockFileName() { return QStringLiteral("parvane.lock"); }
    // How old an unreadable lock file must be before it is taken over, in milliseconds.
    static constexpr int kUnreadableLockAge = 2000;

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_acquired = false;
};

// A second copy that ends asks the running one to come to the front: the running copy listens on a
// datagram socket in the user's runtime folder, named after the data folder ("parvane-<hash>.sock").
QString RaiseRequestSocketPath(const QString &dataFolder);

// The running copy's ear. Made by the copy that holds the lock (a socket left by a copy that died is
// replaced); RaiseRequested() is emitted for each request.
class RaiseRequestListener : public QObject {
    Q_OBJECT
public:
    explicit RaiseRequestListener(const QString &dataFolder, QObject *parent = nullptr);
    ~RaiseRequestListener() override;

    bool Listening() const { return m_fd >= 0; }

signals:
    void RaiseRequested();

private:
    void ReadRequests();

    int m_fd = -1;
    QByteArray m_path;
    QSocketNotifier *m_notifier = nullptr;
};

// Sends the request to the copy running on the data folder; false when none listens.
bool RequestRaise(const QString &dataFolder);
