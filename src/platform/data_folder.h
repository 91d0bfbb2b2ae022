#pragma once
// Where the data files live, who owns the diary, and the guard against a second running copy.
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// The data folder: $PARVANE_DATA_DIR when set (and not empty), else $XDG_DATA_HOME/parvane, else
// ~/.local/share/parvane. Only computes the path.
QString DataFolderPath();

struct DataFolderResult {
    QString path;  // absolute, without a trailing separator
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
// copy started meanwhile does not, and ends. A lock left behind by a copy that died does not count.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString &dataFolder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // True for the first copy; false when another copy of the program runs on this data folder.
    bool Acquired() const { return m_acquired; }

    static QString LockFileName() { return QStringLiteral("parvane.lock"); }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_acquired = false;
};
