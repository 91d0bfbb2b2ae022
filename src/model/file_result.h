#pragma once
// The outcome of a load or a write of the data files; it must be looked at (a failure is always shown).
#include <QString>
#include <QStringList>

struct [[nodiscard]] FileResult {
    bool ok = true;
    QString fileName; // the file that failed, as the program names it
    QString reason;   // what went wrong (system error text), for a write
    // A failed change of several files (CommitRecordFiles): the data files of the change, none of them changed.
    QStringList changeFiles;
    // A change of several files made earlier could not be finished (FinishPendingChange, RecoverFolder):
    // reason says what stood in the way, changeFiles names the files of that change when its record could be
    // read.
    bool unfinished = false;
    // With unfinished: the change is a restore's or a backup's (a copy, or the putting back of one).
    bool ofACopy = false;
    // A write whose file could not be put back as it was after a failure: it may hold the change.
    bool changed = false;
    // A write whose file, set aside by its name, could not be put back at once: the name it has meanwhile
    // (".<name>.old"), which the next recovery of the folder puts back.
    QString setAsideAs;
    // A data file that is a symbolic link to nothing (a missing file, or a file in a missing folder), which was
    // not created through the link: reason says where the link points.
    bool danglingLink = false;

    explicit operator bool() const { return ok; }
    static FileResult Success() { return {}; }
    static FileResult Failure(const QString &fileName, const QString &reason = QString())
    {
        FileResult r;
        r.ok = false;
        r.fileName = fileName;
        r.reason = reason;
        return r;
    }
};
