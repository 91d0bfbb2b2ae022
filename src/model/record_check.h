#pragma once
// Which data file a name is, finding it in a folder, and checking a data file the way its loader would read
// it, without touching the shared state (a backup before it is restored, a temporary file before its change
// is finished).
#include "model/file_calls.h"

#include <QString>

#include <cstddef>

enum class DataFileKind { Other, Settings, Courses, Golfers, Rounds, HoleNotes, RangeVisits };

// The kind of a data file known by its name, whatever its case: licence.dat; Course.dat; Golfer.dat;
// round.dat and a golfer's r<n>.dat; note.dat and n<n>.dat; range.dat and ra<n>.dat. Other for any
// other name, the writers' temporary files among them.
DataFileKind DataFileKindOf(const QString &fileName);
// How a data file's name finds its file in a folder, for the loaders and the recovery alike: the entry of that
// very name when there is one, else the first entry, in code-point order, whose name equals it without regard
// to case; none (an empty name) when no entry does. A look at the name that fails otherwise than with "no such
// file", or a folder that cannot be listed, is a failure: failure says why.
struct FoundName {
    QString name;
    QString failure;
};
FoundName FindFileInFolder(const QString &folder, const QString &fileName, FileCalls &calls = SystemFileCalls());

// The record length of a kind (0 for Other).
int RecordLengthOf(DataFileKind kind);
// The most records its loader takes.
int RecordLimitOf(DataFileKind kind);

// True for a temporary file of the writers: Cx1.dat, gox1.dat, ROUND2.DAT, Nx1.dat and Range1.dat in
// any case, and the hidden ".<name>.new" files.
bool IsWriterTemporaryFile(const QString &fileName);
// True for a data file that a backup or a restore copies: *.dat in any case, not hidden, not a writer's
// temporary file.
bool IsCopiedDataFileName(const QString &fileName);
// True for the named temporary files alone: Cx1.dat, gox1.dat, ROUND2.DAT, Nx1.dat and Range1.dat in any case.
bool IsNamedTemporaryFile(const QString &fileName);
// The named temporary file of ReplaceRecordFile for a kind: Cx1.dat, gox1.dat, ROUND2.DAT, Nx1.dat,
// Range1.dat; empty for the settings and Other.
QString NamedTemporaryFileOf(DataFileKind kind);

enum class DataFileProblem {
    None,
    CannotRead,      // not a regular file, or a read error
    NotWholeRecords, // the length is not a whole number of records (CheckOpenDataFile alone)
    TooManyRecords,  // more records than the loader takes
    BadRecord,       // a record the loader refuses (SlotLoadable)
};

struct DataFileCheck {
    DataFileProblem problem = DataFileProblem::None;
    QString reason; // for CannotRead: what went wrong
    int record = 0; // for BadRecord: the first record (from 1) that the loader refuses
    explicit operator bool() const { return problem == DataFileProblem::None; }
};
// What a file of the kind holds when it holds more than its loader takes: "holds more than 8 golfers", "holds
// more than 32765 records".
QString TooManyRecordsText(DataFileKind kind);

// Reads the file at path as its loader reads a file of the given kind (not Other), and takes what the loader
// takes: a regular file holding no more whole records than its loader takes, every one of them a record its
// loader takes (SlotLoadable); a short final slot is ignored, as the loader ignores it. The file is read in
// pieces, so that its size costs no memory. Every look and read goes through calls.
DataFileCheck CheckDataFile(const QString &path, DataFileKind kind, FileCalls &calls = SystemFileCalls());
// The same check of a file open for reading (fd, read from its start with the Pread of calls), stricter in one
// thing: its first size bytes must be whole records, so that a caller decides for itself which short final
// slot it allows (and leaves it out of size).
DataFileCheck CheckOpenDataFile(int fd, std::size_t size, DataFileKind kind, FileCalls &calls = SystemFileCalls());
