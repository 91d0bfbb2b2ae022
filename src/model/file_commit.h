#pragma once
// One way to change several files of a folder, whole or not at all, through a failure or a kill at any
// moment: a Save or a Delete of a round (the round file and the note file), a restore into the data folder,
// a backup into a folder, and the putting back of a restore whose files could not be read.
//
// 1. Every new file is written in full under a temporary name of its own beside its target and flushed (by
//    the caller: the writers from records in memory, the copy from a file of another folder).
// 2. A small commit record (.parvane-commit) naming each temporary file and its target is written under a
//    temporary name, flushed, renamed into place and the folder flushed. This is the moment the change is
//    made; before it, a failure removes the record and the caller its temporary files: every file is as it
//    was.
// 3. The temporary files are renamed over their targets (a target to be removed is removed), the folder is
//    flushed and the record removed.
// 4. The next start (for the data folder), and the next backup or restore (for a backup folder), finish a
//    record that a change of this program wrote, or remove any other record and touch no file; then they
//    remove what a change that never reached its record left behind.
//
// The record is carried out only when it is one that a change of the program writes:
// - a Save or a Delete: one golfer's round file (round.dat, r<n>.dat) through ".<name>.new" or ROUND2.DAT,
//   then that same golfer's note file (note.dat, n<n>.dat) through ".<name>.new" or Nx1.dat, both there;
// - a copy of a restore or a backup: data files (*.dat) each through ".<name>.copying";
// - the putting back of a restore: data files each from ".<name>.previous", or removed;
// and each temporary file still there is the writer's own: a regular file with one link (not a link to a data
// file, a FIFO or a folder) whose whole records the loader of its target's kind takes (a rewrite's file may
// end in the short final slot its data file ends in; a copied file in any short final slot, as the loader
// ignores it), those already renamed into place coming first. Any other record is removed.
#include "model/file_calls.h"
#include "model/file_result.h"

#include <QString>

#include <span>
#include <vector>

// The commit record of a change under way, in the folder it changes.
inline const QString kCommitFileName = QStringLiteral(".parvane-commit");

// The names the writers and the copy give their files beside a target.
QString NewFileName(const QString &target);      // ".<target>.new": a writer's new version
QString KeptFileName(const QString &target);     // ".<target>.old": the old version while a write ends
QString CopyingFileName(const QString &target);  // ".<target>.copying": a copy's new version
QString PreviousFileName(const QString &target); // ".<target>.previous": the old version a restore keeps
// True for any of the hidden names above, and the commit record's own temporary file.
bool IsChangeLeftover(const QString &fileName);

// One file of a change: temp is renamed over target; an empty temp removes target.
struct ChangeLine {
    QString temp;
    QString target; // as spelled in the folder
};

// A folder whose files are changed, with the calls that change them and how messages name it.
struct ChangeFolder {
    QString path;
    FileCalls *calls = &SystemFileCalls();
    bool isDataFolder = true; // messages say "the data folder", else "the folder <path>"

    QString PathOf(const QString &name) const { return path + QLatin1Char('/') + name; }
    QByteArray NativePath(const QString &name) const;
    // Removes the entry if it is there: 0 or an errno value.
    int RemoveIfThere(const QString &name) const;
    // Flushes the folder itself, so that its renames and removals are on the disk: 0 or an errno value. A
    // file system that cannot flush a folder says so with EINVAL; that is no failure.
    int Flush() const;
    // "the data folder could not be flushed to the disk (<reason>)", or "the folder <path> ...".
    QString FlushFailed(int err) const;
    // Why the entry name could not be removed or replaced (err): a folder or a link of that name in the way,
    // else the name and the system's error.
    QString InTheWay(const QString &name, int err) const;
};

// The outcome of CommitChange.
struct CommitOutcome {
    // The record reached the disk: the change stands, and what result says could not be done of it is done
    // by the next recovery. Not made: every file is as it was, and result says why.
    bool made = false;
    FileResult result;
};

// Steps 2 and 3 of a change whose temporary files are written and flushed. Failures are named by the
// first target of the change.
CommitOutcome CommitChange(const ChangeFolder &folder, std::span<const ChangeLine> lines);

// A change found in a folder, as its record says; nothing is changed by looking.
struct PendingChange {
    enum class State { None, Whole, NotWhole };
    State state = State::None;
    std::vector<ChangeLine> lines; // of a whole record
    // The record or one of its files could not be read (what stands in the way), or the folder could not
    // be looked in for a record: nothing can be decided.
    FileResult failure;
};
PendingChange FindPendingChange(const ChangeFolder &folder);

// Finishes a whole change, removes any other record. A change that cannot be finished (a folder in the way
// of a rename, a file that cannot be read) is a failure marked unfinished and keeps its record for the next
// try. A failure to look for a record, a folder in its place, or another record that cannot be removed is not
// marked unfinished.
FileResult FinishPendingChange(const ChangeFolder &folder);
// FinishPendingChange, then removes what changes that never reached their record left behind: the
// writers' temporary files, the copy's, the kept old versions (one whose file is missing is put back, as a
// write that stopped between its renames left it).
FileResult RecoverFolder(const ChangeFolder &folder);
