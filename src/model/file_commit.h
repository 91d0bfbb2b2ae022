#pragma once
// One way to change several files of a folder, whole or not at all, through a failure or a kill at any
// moment: a Save or a Delete of a round (the round file and the note file), a restore into the data folder,
// a backup into a folder, and the putting back of a restore whose files could not be read.
//
// 1. Every new file is written in full under a temporary name of its own beside its target and flushed (by
//    the caller: the writers from records in memory, the copy from a file of another folder). Before it
//    writes anything, the caller asks AcceptChange (change_acceptance.h) whether the change is one the
//    recovery carries out.
// 2. AcceptChange again, the temporary files as they stand: a record the recovery would not carry out is not
//    written. The folder is flushed, so that the temporary files' names are on the disk before any record
//    names them.
//    A small commit record (.parvane-commit) naming each temporary file and its target is written under a
//    temporary name, flushed, renamed into place and the folder flushed. This is the moment the change is
//    made; before it, a failure removes the record and the caller its temporary files: every file is as it
//    was.
// 3. The temporary files are renamed over their targets (a target to be removed is removed), the folder is
//    flushed and the record removed. A change may also be recorded to stand while its caller works, and be
//    carried out or replaced by the record of another later (RecordChange, CarryOutChange, ReplaceChange): a
//    restore records so the removal of the files it sets aside, then its way back, the putting back of the
//    files it replaces, before it replaces the first of them; it is kept by replacing that record with the
//    removal of the files set aside again.
// 4. The next start (for the data folder), and the next backup or restore (for the folder it changes), finish
//    a record that a change of this program wrote, or remove any other record and touch no file (but one that
//    would put back files a restore set aside stays, with them); then they remove what a change that never
//    reached its record left behind (never a file a restore set aside: only a record carried out removes one).
//    In a folder other than the data folder only a copy's own files are finished or removed (its record,
//    ".<name>.copying", ".<name>.previous" and the record's temporary file): any other record is left as it
//    is, and the recovery fails saying so.
//
// A record is carried out only when CheckChange (change_acceptance.h) takes it with its temporary files as
// they stand, the check that the writer made of its lines before writing anything and of its temporary files
// right before writing the record. Any other record is removed; one whose files cannot be looked at or read
// stays for the next try.
#include "model/change_acceptance.h"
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
// True for a file that a change which never reached its record left behind: any of the hidden names above
// but ".<name>.previous" (the user's own file, which only a record removes), the writers' named temporary
// files (IsNamedTemporaryFile) and the commit record's own temporary file; of a copy's alone (copiesAlone):
// ".<name>.copying" and the record's temporary file.
bool IsChangeLeftover(const QString &fileName, bool copiesAlone = false);

// One file of a change: temp is renamed over target; an empty temp removes target.
struct ChangeLine {
    QString temp;
    QString target; // as spelled in the folder
};

// True for a name that a line of the record holds as it is: one entry of the folder, no tab nor line break.
bool IsRecordableName(const QString &name);
// The text of the commit record of these lines.
QByteArray RecordText(std::span<const ChangeLine> lines);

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
    // data file is read through a link, and never written through one nor replaced by a file of its own. An
    // entry that cannot be looked at (any failure but "no such file") may be one: "<name> cannot be read
    // (<reason>)", and notLookedAt, when given, is set.
    QString LinkNotReplaced(const QString &name, bool *notLookedAt = nullptr) const;
};

// The outcome of CommitChange.
struct CommitOutcome {
    // The record reached the disk: the change stands, and what result says could not be done of it is done
    // by the next recovery. Not made: every file is as it was, and result says why.
    bool made = false;
    FileResult result;
};

// Steps 2 and 3 of a change whose temporary files are written and flushed (AcceptChange again first, of the
// temporary files as they stand: a change the recovery would not carry out is not made, and its record is not
// written). Failures are named by the first target of the change.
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
// Replaces the record that stands (RecordChange) by a record of lines (AcceptChange again first, the temporary
// files as they stand), written under its temporary name and renamed over it: one record or the other stands
// at every moment. made: the new record stands; result then says whether the folder was flushed after it
// (when not, a stop of the machine may give the old record back). Not made: the old record stands as it was,
// or was gone already (a failure: something else has carried it out or removed it).
CommitOutcome ReplaceChange(const ChangeFolder &folder, std::span<const ChangeLine> lines);

// A change found in a folder, as its record says; nothing is changed by looking. It is whole when CheckChange
// takes its lines with the temporary files as they stand.
struct PendingChange {
    enum class State { None, Whole, NotWhole };
    State state = State::None;
    std::vector<ChangeLine> lines; // of a record in the program's form, whole or not
    ChangeCheck check;             // of those lines: why they are not whole
    bool copy = false;             // the record is a copy's or a putting back's (its files a copy's own)
    // The record or one of its files could not be read (what stands in the way), or the folder could not
    // be looked in for a record: nothing can be decided.
    FileResult failure;
};
PendingChange FindPendingChange(const ChangeFolder &folder);

// Finishes a whole change (its record flushed to the disk first), removes any other record; in a folder other
// than the data folder, only a copy's: another record there is left as it is, and is a failure that says so. A
// change that cannot be finished (a folder in the way of a rename, a file that cannot be read) is a failure
// marked unfinished and keeps its record for the next try; so does a record that would put back files a
// restore set aside and is not whole (a file set aside that is a link, a FIFO or a folder): its files stay,
// and the failure names them and their folder. A failure to look for a record, a folder in its place, or
// another record that cannot be removed is not marked unfinished.
FileResult FinishPendingChange(const ChangeFolder &folder);
// FinishPendingChange, then removes what changes that never reached their record left behind. In the data
// folder: the writers' temporary files, the copy's, the kept old versions (a regular file whose data file is
// missing in every spelling is put back under its own, as a write that stopped between its renames left it;
// one whose file cannot be looked at, or that cannot be put back, stays, and the failure says where). In any
// other folder: the copy's alone. Never a file a restore set aside (".<name>.previous"): only a record carried
// out removes one.
FileResult RecoverFolder(const ChangeFolder &folder);
