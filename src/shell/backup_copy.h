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

// Copies a set of files into a folder so that the folder ends with either all of the new files or all of its
// old ones, through a failure or a kill at any moment, and keeps the old ones until the copy is kept (a restore
// keeps its files only once they have been read).
//
// Run writes every file in full beside its target (a hidden ".<target>.copying") and a copy of each file it
// replaces (".<target>.previous", with the file's mode), and flushes them; before the first copy set aside it
// records their removal (RecordChange, model/file_commit.h), so that a stop leaves them to a record. It asks
// AcceptChange whether the recovery would take the copied files (a copy that did not come out whole is
// refused with the folder untouched), then writes the record of the copy's putting back (".<target>.previous"
// over each target, a new target removed) in place of the first: from that moment any recovery of the folder
// gives it its old files. Only then are the copied files renamed into place. Commit keeps them by replacing
// that record with the removal of the old files set aside (ReplaceChange), then carries it out; PutBack
// carries the putting back out. A copy that cannot be undone so (its putting back would remove files alone,
// which the recovery never does of the owner's files: a backup into an empty folder) has nothing to lose, and
// is made at once through a record of its own (CommitChange).
//
// No file set aside is removed but by a record of its removal, which stands only before the way back is
// recorded or once the copy is kept: a copy neither kept nor put back when it goes is put back, and a file an
// earlier restore set aside and did not put back stops the copy before anything is written.
class FileSetCopy {
public:
    // Where the copy stands.
    enum class State {
        Idle,         // nothing of it stands: not run, failed with the folder as it was, kept, or put back
        Pending,      // run: the new files are in place, the old ones aside, the record of the putting back stands
        Unrecorded,   // the same, but that record is gone (a keep that failed half way): neither kept nor put back
        ToBeFinished, // a copy with a record of its own failed after that record: the next recovery finishes it
        ToBePutBack,  // its putting back failed: the record stands, and the next recovery puts the old files back
        BackInPlace,  // its putting back failed after every old file was back: only the end of that change is left
        // Kept, but the folder could not be flushed after the record of the removal of the old files replaced
        // the putting back's: they stay for the next recovery, and a stop of the machine before it may give the
        // putting back's record, and so the old files, back.
        KeptUnflushed,
    };

    explicit FileSetCopy(const QString &folder, FileCalls &calls = SystemFileCalls());
    ~FileSetCopy();
    FileSetCopy(const FileSetCopy &) = delete;
    FileSetCopy &operator=(const FileSetCopy &) = delete;

    // True when the new files are in place (Pending; or Idle, for a copy made at once). False when a file
    // could not be copied, the copy was refused, or it could not be put in place; Error() says which and why,
    // and State() what the folder holds: Idle (as it was), ToBeFinished, ToBePutBack or BackInPlace. The
    // targets must differ from each other. Before anything is written, a change the recovery would not carry
    // out is refused (AcceptChange) with the folder untouched, and then a change of the folder left unfinished
    // is finished (RecoverFolder).
    bool Run(const QVector<FileToCopy> &files);
    // Keeps the new files: the record of the putting back is replaced by the record of the removal of the old
    // files set aside, which is then carried out (what a failure leaves of it, the next recovery does). False
    // when that record could not be replaced, or was gone already (Error() says why): the copy is not kept,
    // and PutBack puts the old files back. True with State() KeptUnflushed when the folder could not be flushed
    // after the new record (Error() says why).
    [[nodiscard]] bool Commit();
    // Puts the old files back in place of the new ones, and removes a new file that replaced none. False when
    // that could not be finished (Error() says why; State() ToBePutBack or BackInPlace).
    bool PutBack();

    State CopyState() const { return m_state; }
    const QString &Error() const { return m_error; }
    // The target whose copied file the recovery would not take (a file spoiled on its way), when Run was
    // refused for that; Error() then says what is wrong with it.
    const QString &NotWhole() const { return m_notWhole; }
    // The old files set aside (".<target>.previous") while neither kept nor put back: in State() Unrecorded
    // they stay in the folder, and only the user removes them.
    QStringList SetAsideFiles() const;

private:
    struct Entry {
        QString target;
        bool hadOld = false; // an old file was set aside as ".<target>.previous"
    };
    bool CopyFile(const QString &source, const QString &sourceName, const QString &to, const QString &target,
                  bool keepMode);
    bool SetAside(Entry &entry);
    bool NothingSetAside();
    bool CheckCopies(const std::vector<ChangeLine> &lines);
    bool MakeAtOnce(const std::vector<ChangeLine> &lines);
    bool SwitchIn(const std::vector<ChangeLine> &lines);
    void RemoveWritten();
    void RemoveCopies();
    QString Fail(const QString &what, int err);
    bool InPlace(const std::vector<ChangeLine> &lines) const;
    std::vector<ChangeLine> CopyLines() const;
    std::vector<ChangeLine> BackLines() const;
    std::vector<ChangeLine> AsideLines() const;

    ChangeFolder m_folder;
    QVector<Entry> m_entries;
    State m_state = State::Idle;
    bool m_asideRecorded = false; // the removal of the files set aside is recorded
    QString m_error;
    QString m_notWhole;
};
