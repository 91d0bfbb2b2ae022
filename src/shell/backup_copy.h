#pragma once
// The file work of backup and restore: a folder listed with its errors reported, and a set of files
// copied into a folder all or nothing. (Which files are data files, and the check of a backup, are
// backup_files.h.)
#include <QString>
#include <QStringList>
#include <QVector>

#include <sys/stat.h>
#include <sys/types.h>

// ---- Listing a folder ----
struct FolderListing {
    bool ok = false;
    QStringList names; // the entries that are not folders (a link counts as what it points to), sorted
    QString error;     // why the folder could not be listed
};
FolderListing ListFolderFiles(const QString &folder);

// ---- Copying files into a folder ----
// The system calls the copy makes, so that a test can make any one of them fail. Each returns what the
// system call returns and leaves errno set on a failure.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int Open(const char *path, int flags, mode_t mode);
    virtual int Fstat(int fd, struct stat *st);
    virtual ssize_t Read(int fd, void *buffer, size_t size);
    virtual ssize_t Write(int fd, const void *buffer, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Lstat(const char *path, struct stat *st);
    virtual int Link(const char *from, const char *to);
    virtual int Rename(const char *from, const char *to);
    virtual int Unlink(const char *path);
};
FileCalls &SystemFileCalls();

struct FileToCopy {
    QString source; // full path of the file copied
    QString target; // its name in the destination folder
};

// Copies a set of files into a folder so that the folder ends with either all of the new files or all
// of its old ones. Run writes every file in full beside its target (a hidden ".<target>.copying") and
// flushes it to disk; only when all are written does it switch them in one after the other, setting
// each old file aside as a hidden ".<target>.previous", and then flushes the folder. When any step
// fails, the files already switched are put back and the staged ones removed.
//
// The old files stay aside after a successful Run until Commit drops them or PutBack puts them back
// (a restore keeps them until the restored files have been read). Without either, the destructor commits.
class FileSetCopy {
public:
    explicit FileSetCopy(const QString &folder, FileCalls &calls = SystemFileCalls());
    ~FileSetCopy();
    FileSetCopy(const FileSetCopy &) = delete;
    FileSetCopy &operator=(const FileSetCopy &) = delete;

    // False when a file could not be copied or switched in; Error() says which and why, and the folder
    // holds its old files. The targets must differ from each other.
    bool Run(const QVector<FileToCopy> &files);
    // Keeps the new files: the old ones set aside are removed.
    void Commit();
    // Puts the old files back in place of the new ones, and removes a new file that replaced none.
    // False when some file could not be put back (Error() names it; its old file stays set aside).
    bool PutBack();

    const QString &Error() const { return m_error; }
    // True when, after a failure, some old file could not be put back: it stays set aside.
    bool PutBackFailed() const { return m_putBackFailed; }

private:
    struct Entry {
        QString target;
        QByteArray staged, path, previous; // native paths
        bool hadOld = false;               // an old file was set aside as previous
        bool switched = false;             // the new file is in place
    };
    bool stage(const FileToCopy &file, const Entry &entry);
    bool switchIn(Entry &entry);
    bool putBackSwitched();
    bool syncFolder();
    QString fail(const QString &what, int err);

    QString m_folder;
    FileCalls &m_calls;
    QVector<Entry> m_entries;
    bool m_pending = false; // old files set aside and neither committed nor put back
    bool m_putBackFailed = false;
    QString m_error;
};
