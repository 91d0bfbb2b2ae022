// Copying the data files for backup and restore, and the check of a folder before it is restored from.
// Plain file work: no windows here.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The record length of a data file known by its name, whatever its case: Course.dat 627, Golfer.dat 51,
// licence.dat 14, round.dat and r<n>.dat 991, note.dat and n<n>.dat 144, range.dat and ra<n>.dat 26;
// 0 for any other file (the temporary files among them).
int KnownRecordLength(const QString &fileName);

// The files of folder whose names end in ".dat" (any case), sorted by name.
QStringList DataFileNames(const QString &folder);

// Checks a folder before its files replace the data files: it must not be the data folder itself, it must
// hold at least one data file, every known data file in it must be a whole number of records, and its
// golfer file must hold at most 8 golfers. Returns the message that says what is wrong, or an empty text.
QString CheckRestoreSource(const QString &source, const QString &dataFolder);

enum class CopyOutcome { Copied, Aborted, Failed };

struct CopyResult
{
    CopyOutcome outcome = CopyOutcome::Failed;
    QStringList copied; // names written in the destination
    QString error;      // what went wrong, for Failed
};

// Copies every data file of from into the folder to. A file that exists in to under the same name in any
// case is replaced under its existing name. When some files would be replaced and confirmReplace is given,
// it is asked first (with their names); false aborts the copy before anything is written. Every file is first
// written completely beside its target and then renamed over it, all files only once all were written, so a
// failure leaves the destination as it was.
CopyResult CopyDataFiles(const QString &from, const QString &to,
                         const std::function<bool(const QStringList &replaced)> &confirmReplace = {});
