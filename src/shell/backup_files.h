// Copying the data files for backup and restore, the check of a folder before it is restored from, and
// the restore itself. Plain file work: no windows here.
#pragma once

#include "model/record_files.h"
#include "shell/backup_copy.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The record length of a data file known by its name, whatever its case: Course.dat 627, Golfer.dat 51,
// licence.dat 14, round.dat and r<n>.dat 991, note.dat and n<n>.dat 144, range.dat and ra<n>.dat 26;
// 0 for any other file (the temporary files among them).
int KnownRecordLength(const QString &fileName);

// The data files of a folder: the files whose names end in ".dat" (any case), sorted by name, without
// hidden files and without the temporary files of the writers (Cx1.dat, ROUND2.DAT ...), which a backup
// must never carry. ok is false when the folder cannot be listed.
struct DataFileListing {
    bool ok = false;
    QStringList names;
    QString error;
};
DataFileListing ListDataFiles(const QString &folder);
// The names alone (none when the folder cannot be listed).
QStringList DataFileNames(const QString &folder);

// Checks a folder before its files replace the data files: it must not be the data folder itself, it must
// hold at least one of the program's data files, and every one of them must read as its loader reads it:
// whole records, no more than the loader takes (8 golfers), every record decodable. Returns the message
// that says what is wrong, or an empty text.
QString CheckRestoreSource(const QString &source, const QString &dataFolder, FileCalls &calls = SystemFileCalls());

// The first line of the message of a backup or a restore that failed.
inline const QString kOperationFailed = QStringLiteral("Operation Failed");

enum class CopyOutcome { Copied, Aborted, Failed };

struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Failed;
    QStringList copied; // names written in the destination
    QString error;      // what went wrong, for Failed
    // For Failed: what the destination holds (FileSetCopy::CopyState): Idle when it was left as it was.
    FileSetCopy::State left = FileSetCopy::State::Idle;
    QString notWhole; // for Failed: the file whose copy did not come out whole (FileSetCopy::NotWhole)
    // For Copied: the copy, which holds the replaced files aside until it is committed (when it goes,
    // at the latest) or put back.
    std::unique_ptr<FileSetCopy> files;
};

// Copies every data file of from into the folder to, all or nothing (FileSetCopy): afterwards the
// destination holds either every new file or, after a failure, all of its old ones. Nothing of to is touched
// before confirm's Yes: the copy then finishes or undoes first a change of its files that a stop left unfinished
// (FileSetCopy::Run); from is read as a change
// of its own files left unfinished there would leave it, finished (a copy of a data folder taken while a
// Save was under way holds the Save). A file that exists in
// to under the same name in any case is replaced under its existing name. When confirm is given, it is
// asked first with the names that would be replaced (maybe none); false aborts before anything is
// written. A folder that cannot be listed, or holds no data file, is a failure.
CopyResult CopyDataFiles(const QString &from, const QString &to,
                         const std::function<bool(const QStringList &replaced)> &confirm = {},
                         FileCalls &calls = SystemFileCalls());

// What a backup that failed left in the folder (CopyResult::left), for its message: "Nothing has been copied to
// <folder>.", or what the next backup into it will do, or that the new files stay with the ones they replaced
// set aside (setAside: FileSetCopy::SetAsideFiles).
QString BackupLeftText(FileSetCopy::State left, const QString &folder, const QStringList &setAside = {});
// "The files replaced are set aside in <folder> as <names>.": the user's own, which no recovery removes.
QString SetAsideText(const QStringList &setAside, const QString &folder);
// What a backup kept in the folder whose last flush failed (FileSetCopy::State::KeptUnflushed, reason its
// Error()) is told: it stands unless the computer stops before the next backup into the folder.
QString BackupKeptUnflushedText(const QString &reason, const QString &folder);

// A backup of the data folder (gDataFolder) into the folder to, as CopyDataFiles copies it. The data folder is
// recovered first, as before every write (RecoverDataFolder): a change of several files that was made but not
// finished is finished, so that the backup never holds one file of it without the others, and a file a failed
// write set aside is put back; when that cannot be done, nothing is copied and the error says why.
CopyResult BackupDataFiles(const QString &to, const std::function<bool(const QStringList &replaced)> &confirm = {},
                           FileCalls &calls = SystemFileCalls());

enum class RestoreOutcome {
    Restored,   // the backup's files are in place and read
    Refused,    // the backup failed its check, or a file did not copy whole: nothing changed
    Failed,     // the copy failed: nothing changed
    PutBack,    // the restored files could not be read: the previous ones are back in place and read again
    CannotGoOn, // neither the restored nor the previous files can be read
};

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::Failed;
    // For every outcome but Restored: what to tell the user. For Restored, when not empty: what a stop of the
    // machine before the next start would undo (the folder could not be flushed after the restore was kept).
    QString message;
    FileResult reload; // for CannotGoOn: the file that could not be read
};

// A restore of the folder source into the data folder: the check, the recovery of the data folder (as before
// every write), the copy, then reload (which reads the data folder into the program). The restore is kept only
// once reload has read its files; when reload fails, the user's previous files are put back and reload runs
// again on them. Until the restore is kept, a stop at any moment gives the data folder the user's previous
// files at the next start.
RestoreResult RestoreDataFiles(const QString &source, const QString &dataFolder,
                               const std::function<FileResult()> &reload, FileCalls &calls = SystemFileCalls());
