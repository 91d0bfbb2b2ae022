#pragma once
// The file work of backup and restore: a folder listed with its errors reported, and a set of files
// copied into a folder all or nothing. (Which files are data files, and the check of a backup, are
// backup_files.h.)
#include "model/file_commit.h"

#include <QString>
#include <QStringList>
#include <QVector>

// ---- Listing a folder ----
struct FolderListing {
    bool ok = false;
    QStringList names; // the entries that are not folders (a link counts as what it points to), sorted
    QString error;     // why the folder could not be listed
};
FolderListing ListFolderFiles(const QString &folder);

// ---- Copying files into a folder ----
struct FileToCopy {
    QString source; // full path of the file copied
    QString target; // its name in the destination folder
};

// Copies a set of files into a folder as one change of its files (CommitChange, model/file_commit.h), so that
// the folder ends with either all of the new files or all of its old ones, through a failure or a kill at any
// moment. Run writes every file in full beside its target (a hidden ".<target>.copying") and flushes it, keeps
// each file it replaces under a second name (".<target>.previous"), then commits the change: the record, the
// renames, the flush. When a step before the record fails, the files written are removed and every file of
// the folder is as it was.
//
// The old files stay aside after a successful Run until Commit drops them or PutBack puts them back (a
// restore keeps them until the restored files have been read). Until then the copy is not finished: the last
// step of Run replaces its record by the record of the putting back (CommitChange with a record to follow),
// so that a stop or a failure before Commit leaves a change that the next recovery of the folder carries out,
// giving the folder its old files; PutBack carries out that same record. Without either, the destructor
// commits.
class FileSetCopy {
public:
    explicit FileSetCopy(const QString &folder, FileCalls &calls = SystemFileCalls());
    ~FileSetCopy();
    FileSetCopy(const FileSetCopy &) = delete;
    FileSetCopy &operator=(const FileSetCopy &) = delete;

    // False when a file could not be copied or the change could not be made or finished; Error() says which
    // and why. The folder then holds its old files, unless Made(): the change stands, and the next recovery
    // of the folder (RecoverFolder) finishes it. The targets must differ from each other. Before anything is
    // written, a change the recovery would not carry out is refused (AcceptChange) with the folder untouched,
    // and then a change of the folder left unfinished is finished (RecoverFolder).
    bool Run(const QVector<FileToCopy> &files);
    // Keeps the new files: the record of the putting back is removed, then the old files set aside. False
    // when that record could not be removed (Error() says why): the copy is not kept, and PutBack puts the
    // old files back.
    [[nodiscard]] bool Commit();
    // Puts the old files back in place of the new ones, and removes a new file that replaced none. False
    // when that change could not be finished (Error() says why; PutBackFailed()): its record stands, and
    // the next recovery of the folder finishes it; the old files may be in place all the same
    // (PutBackInPlace()).
    bool PutBack();

    const QString &Error() const { return m_error; }
    // True when Run failed after its change was made.
    bool Made() const { return m_made; }
    // True when PutBack failed.
    bool PutBackFailed() const { return m_putBackFailed; }
    // True when PutBack failed after every old file was back in place and every new one that replaced none
    // was gone: only the end of that change failed (the flush of the folder, the removal of its record),
    // which the next recovery of the folder finishes.
    bool PutBackInPlace() const { return m_putBackInPlace; }

private:
    struct Entry {
        QString target;
        bool hadOld = false; // an old file was set aside as ".<target>.previous"
    };
    bool CopyFile(const QString &source, const QString &sourceName, const QString &to, const QString &target);
    bool SetAside(Entry &entry);
    void RemoveWritten();
    QString Fail(const QString &what, int err);
    QString FailChange(const FileResult &result);
    bool InPlace(const std::vector<ChangeLine> &lines) const;
    std::vector<ChangeLine> BackLines() const;

    ChangeFolder m_folder;
    QVector<Entry> m_entries;
    bool m_pending = false;    // old files set aside and neither committed nor put back
    bool m_backRecord = false; // the record of the putting back stands
    bool m_made = false;
    bool m_putBackFailed = false;
    bool m_putBackInPlace = false;
    QString m_error;
};
