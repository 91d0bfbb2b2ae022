#pragma once
// One way to change several files of a folder, whole or not at all, through a failure or a kill at any
// moment: a Save or a Delete of a round (the round file and the note file), a restore into the data folder,
// a backup into a folder, and the putting back of a restore whose files could not be read.
//
// 1. Every new file is written in full under a temporary name of its own beside its target and flushed (by
//    the caller: the writers from records in memory, the copy from a file of another folder). Before it
//    writes anything, the caller asks AcceptChange whether the change is one the recovery carries out.
// 2. The folder is flushed, so that the temporary files' names are on the disk before any record names them.
//    A small commit record (.parvane-commit) naming each temporary file and its target is written under a
//    temporary name, flushed, renamed into place and the folder flushed. This is the moment the change is
//    made; before it, a failure removes the record and the caller its temporary files: every file is as it
//    was.
// 3. The temporary files are renamed over their targets (a target to be removed is removed), the folder is
//    flushed and the record removed.
// 4. The next start (for the data folder), and the next backup or restore (for the folder it changes), finish
//    a record that a change of this program wrote, or remove any other record and touch no file; then they
//    remove what a change that never reached its record left behind. In a folder other than the data folder
//    only a copy's own files are finished or removed (its record, ".<name>.copying", ".<name>.previous" and
//    the record's temporary file): any other record is left as it is, and the recovery fails saying so.
//
// The record is carried out only when AcceptChange takes its lines, the check that the writer made too:
// - a Save or a Delete: one golfer's round file (round.dat, r<n>.dat) through ".<name>.new" or ROUND2.DAT,
//   then that same golfer's note file (note.dat, n<n>.dat) through ".<name>.new" or Nx1.dat, the golfer one
//   the golfer file holds, spelled as the program spells its number;
// - a copy of a restore or a backup: data files (*.dat) each through ".<name>.copying";
// - the putting back of a restore: data files each from ".<name>.previous", or removed; a file removed is
//   one a restore can have created: never one of the owner's files (which always exist in the data folder),
//   nor a name that another file of the folder has in another case;
// - no two names alike in any case, no target a symbolic link (the program never replaces a link), and a
//   record of at most kMaxCommitRecordSize bytes;
// and each temporary file still there is the writer's own: a regular file with one link (not a link to a data
// file, a FIFO or a folder) whose whole records the loader of its target's kind takes (a rewrite's file may
// end in the short final slot its data file ends in; a copied file in any short final slot, as the loader
// ignores it), those already renamed into place coming first. Data files are read as the loaders read them,
// through a symbolic link. Any other record is removed.
#include "model/file_calls.h"
#include "model/file_result.h"

#include <QString>

#include <span>
#include <vector>

// The commit record of a change under way, in the folder it changes.
inline const QString kCommitFileName = QStringLiteral(".parvane-commit");
// The longest record the recovery reads; the writer refuses a change whose record would be longer.
inline constexpr qsizetype kMaxCommitRecordSize = qsizetype(1) << 20;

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
    // "<name> is a symbolic link, which the program does not replace" when the entry is one, else empty: a
    // data file is read through a link, and never written through one nor replaced by a file of its own.
    QString LinkNotReplaced(const QString &name) const;
};

// The outcome of CommitChange.
struct CommitOutcome {
    // The record reached the disk: the change stands, and what result says could not be done of it is done
    // by the next recovery. Not made: every file is as it was, and result says why.
    bool made = false;
    FileResult result;
};

// Whether the recovery would carry out a record of these lines, judged before anything is written (the temporary
// files are not looked at): a failure, named by the first target, whose reason says what stands in the way
// (two files whose names differ only in case, a target that is a symbolic link, a golfer file that cannot be
// read ...). The writers ask it before they write anything; the recovery asks it of every record it finds.
FileResult AcceptChange(const ChangeFolder &folder, std::span<const ChangeLine> lines);

// Steps 2 and 3 of a change whose temporary files are written and flushed (AcceptChange again first: a change
// it refuses is not made). Failures are named by the first target of the change.
CommitOutcome CommitChange(const ChangeFolder &folder, std::span<const ChangeLine> lines);
// Step 2 alone, for a change whose record is to stand while its caller works (a restore's putting back,
// recorded before the restored files are put in place): AcceptChange with the temporary files as they stand,
// then the record written. Success: the record stands, and any recovery of the folder carries the change out.
// A failure leaves no record.
FileResult RecordChange(const ChangeFolder &folder, std::span<const ChangeLine> lines);
// Step 3 of a change whose record stands (RecordChange): its files renamed into place, the folder flushed, the
// record removed. A failure is marked unfinished; whatever it left undone the next recovery finishes from the
// record, if it is still there.
FileResult CarryOutChange(const ChangeFolder &folder, std::span<const ChangeLine> lines);
// Drops a change whose record stands (RecordChange) without carrying it out: the record removed and the folder
// flushed. A record that is gone already is a failure: something else has carried it out or removed it.
FileResult DropChange(const ChangeFolder &folder);

// A change found in a folder, as its record says; nothing is changed by looking.
struct PendingChange {
    enum class State { None, Whole, NotWhole };
    State state = State::None;
    std::vector<ChangeLine> lines; // of a whole record
    bool copy = false;             // the record is a copy's or a putting back's (its files a copy's own)
    // The record or one of its files could not be read (what stands in the way), or the folder could not
    // be looked in for a record: nothing can be decided.
    FileResult failure;
};
PendingChange FindPendingChange(const ChangeFolder &folder);

// Finishes a whole change, removes any other record; in a folder other than the data folder, only a copy's:
// another record there is left as it is, and is a failure that says so. A change that cannot be finished (a
// folder in the way of a rename, a file that cannot be read) is a failure marked unfinished and keeps its
// record for the next try. A failure to look for a record, a folder in its place, or another record that
// cannot be removed is not marked unfinished.
FileResult FinishPendingChange(const ChangeFolder &folder);
// FinishPendingChange, then removes what changes that never reached their record left behind. In the data
// folder: the writers' temporary files, the copy's, the kept old versions (one whose file is missing is put
// back, as a write that stopped between its renames left it). In any other folder: the copy's alone.
FileResult RecoverFolder(const ChangeFolder &folder);
