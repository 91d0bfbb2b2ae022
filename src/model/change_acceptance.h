#pragma once
// Which changes of a folder's files the program carries out from a commit record (file_commit.h): the one
// check that the writers put a change to before they write anything, and again right before they write its
// record, and that the recovery puts every record it finds to. A record is carried out only when the check
// takes it, so a writer never writes a record that the recovery would refuse.
//
// The lines of a change (TempFiles::NotYetWritten) are taken when they are one of the program's changes:
// - a Save or a Delete: one golfer's round file (round.dat, r<n>.dat) through ".<name>.new" or ROUND2.DAT,
//   then that same golfer's note file (note.dat, n<n>.dat) through ".<name>.new" or Nx1.dat, the golfer one
//   the golfer file holds, spelled as the program spells its number (the golfer file found and read as its
//   loader finds and reads it: by FindFileInFolder, through a symbolic link);
// - a copy of a restore or a backup: data files (*.dat, IsCopiedDataFileName) each through ".<name>.copying";
// - the removal of the files a restore set aside (".<name>.previous" of data files, removed alone);
// - the putting back of a restore: data files each from ".<name>.previous", or removed; no line of it removes
//   one of the owner's files from the data folder (which always holds them); a record of removals alone removes
//   only a file a restore can have created: never one of the owner's files, nor a golfer's file whose number is
//   spelled otherwise than the program spells it, nor a name that another file of the folder has in another
//   case;
// - no two names of the record alike in any case, no target that would be a second spelling of a name the
//   folder holds (the target is not in the folder, a name alike in case is), no target a symbolic link (the
//   program never replaces a link), and a record of at most kMaxCommitRecordSize bytes.
//
// As the temporary files stand (TempFiles::AsTheyStand), each temporary file still there must also be the
// writer's own, those already renamed into place (missing) coming first:
// - a regular file, not a symbolic link (not a link to a data file, a FIFO or a folder), with one link (but a
//   putting back's, see below);
// - a Save's or a copy's file holds whole records that the loader of its target's kind takes (a Save's
//   rewrite, ".<name>.new", may end in the short final slot its data file ends in; a copied file in any
//   short final slot, as the loader ignores it; a copy of a file of another program is taken as it is);
// - a putting back's ".<name>.previous" is the user's own file set aside byte for byte, and a restore may be
//   made precisely over a damaged file: its contents are not put to the loader's check, and a second link
//   given to it since (a snapshot of the folder made of hard links) leaves it the user's own (it is held to
//   the rule above alone: a regular file, not a symbolic link).
//
// A file that cannot be looked at is not a file that is gone: only "no such file" says that a file is not
// there. Any other failure to look at or read a file of the folder (every look goes through folder.calls)
// leaves the change undecided (Refusal::CannotRead): the writer does not make it, and the recovery keeps its
// record for the next try.
#include "model/file_result.h"

#include <QString>

#include <span>

struct ChangeFolder;
struct ChangeLine;

// Whether the temporary files of a change are looked at: not before the writer writes them, as they stand
// when it is about to write its record, and when the recovery finds one.
enum class TempFiles { NotYetWritten, AsTheyStand };

// What the check found of a change.
struct ChangeCheck {
    enum class Refusal {
        None,
        NotOurs,   // the lines are not a change the program makes
        TempFile,  // a temporary file is not the writer's own, or one is missing after one still there
        CannotRead // a file could not be looked at or read: nothing can be decided
    };
    Refusal refusal = Refusal::None;
    QString fileName;  // the target the failure is named by
    QString reason;    // what stands in the way, readable after "<fileName>: "
    bool copy = false; // the lines have the shape of a copy's or a putting back's record
    explicit operator bool() const { return refusal == Refusal::None; }
    // Success, or a failure named by fileName with reason.
    FileResult ToResult() const;
};

ChangeCheck CheckChange(const ChangeFolder &folder, std::span<const ChangeLine> lines, TempFiles tempFiles);
// CheckChange as a result: a failure, named by the target it concerns, whose reason says what stands in the
// way (two files whose names differ only in case, a target that is a symbolic link, a golfer file that cannot
// be read, a temporary file that does not hold whole records ...).
FileResult AcceptChange(const ChangeFolder &folder, std::span<const ChangeLine> lines,
                        TempFiles tempFiles = TempFiles::NotYetWritten);
