#include "shell/backup_files.h"

#include "model/app_state.h"
#include "model/record_check.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

int KnownRecordLength(const QString &fileName)
{
    return RecordLengthOf(DataFileKindOf(fileName));
}

DataFileListing ListDataFiles(const QString &folder)
{
    DataFileListing listing;
    const FolderListing all = ListFolderFiles(folder);
    if (!all.ok) {
        listing.error = all.error;
        return listing;
    }
    for (const QString &name : all.names) {
        if (name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) && !name.startsWith(QLatin1Char('.')) &&
            !IsWriterTemporaryFile(name))
            listing.names.append(name);
    }
    listing.ok = true;
    return listing;
}

QStringList DataFileNames(const QString &folder)
{
    return ListDataFiles(folder).names;
}

namespace {
QString CannotReadFolder(const QString &folder, const QString &reason = QString())
{
    return QStringLiteral("The folder ") + folder + QStringLiteral(" cannot be read") +
           (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')) + QLatin1Char('.');
}

QString NoDataFiles(const QString &folder)
{
    return QStringLiteral("There are no golf data files (*.dat) in ") + folder + QStringLiteral(".");
}

QString DamagedBackupFile(const QString &name, const QString &what)
{
    return QStringLiteral("The backup file ") + name + QStringLiteral(" is damaged: ") + what +
           QStringLiteral(".\nNothing has been restored.");
}
} // namespace

QString CheckRestoreSource(const QString &source, const QString &dataFolder)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir())
        return CannotReadFolder(source);
    if (sourceInfo.canonicalFilePath() == QFileInfo(dataFolder).canonicalFilePath())
        return QStringLiteral("This is the folder the program keeps its data in.\n"
                              "Choose the folder that holds your backup.");
    const DataFileListing listing = ListDataFiles(source);
    if (!listing.ok)
        return CannotReadFolder(source, listing.error);
    QStringList known;
    for (const QString &name : listing.names)
        if (DataFileKindOf(name) != DataFileKind::Other)
            known.append(name);
    if (known.isEmpty()) // foreign *.dat files alone are no backup
        return NoDataFiles(source);

    for (const QString &name : known) {
        const DataFileKind kind = DataFileKindOf(name);
        const DataFileCheck check = CheckDataFile(QDir(source).filePath(name), kind);
        switch (check.problem) {
        case DataFileProblem::None:
            break;
        case DataFileProblem::CannotRead:
            return QStringLiteral("The backup file ") + name + QStringLiteral(" cannot be read (") + check.reason +
                   QStringLiteral(").\nNothing has been restored.");
        case DataFileProblem::NotWholeRecords:
            return DamagedBackupFile(name, QStringLiteral("it does not hold whole records"));
        case DataFileProblem::TooManyRecords:
            return DamagedBackupFile(name,
                                     kind == DataFileKind::Golfers
                                         ? QStringLiteral("it holds more than %1 golfers").arg(kMaxGolfers)
                                         : QStringLiteral("it holds more than %1 records").arg(RecordLimitOf(kind)));
        case DataFileProblem::BadRecord:
            return DamagedBackupFile(name, QStringLiteral("record %1 cannot be read").arg(check.record));
        }
    }
    return {};
}

namespace {
// The name a file gets in folder: the name of a file already there that differs only in case, else its own.
QString TargetName(const QStringList &existing, const QString &name)
{
    if (existing.contains(name))
        return name;
    for (const QString &e : existing)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return name;
}
} // namespace

CopyResult CopyDataFiles(const QString &from, const QString &to,
                         const std::function<bool(const QStringList &replaced)> &confirm, FileCalls &calls)
{
    CopyResult result;
    if (!QFileInfo(to).isDir()) {
        result.error = QStringLiteral("The folder ") + to + QStringLiteral(" does not exist.");
        return result;
    }
    const DataFileListing source = ListDataFiles(from);
    if (!source.ok) {
        result.error = CannotReadFolder(from, source.error);
        return result;
    }
    if (source.names.isEmpty()) {
        result.error = NoDataFiles(from);
        return result;
    }
    const FolderListing target = ListFolderFiles(to);
    if (!target.ok) {
        result.error = CannotReadFolder(to, target.error);
        return result;
    }

    // Each target once: of two files whose names differ only in case, the one spelled as the target wins.
    QVector<FileToCopy> files;
    QStringList replaced;
    for (const QString &name : source.names) {
        const QString t = TargetName(target.names, name);
        const FileToCopy file{QDir(from).filePath(name), t};
        const auto same = std::find_if(files.begin(), files.end(), [&](const FileToCopy &f) { return f.target == t; });
        if (same != files.end()) {
            if (name == t)
                *same = file;
            continue;
        }
        files.append(file);
        if (target.names.contains(t))
            replaced.append(t);
    }
    if (confirm && !confirm(replaced)) {
        result.outcome = CopyOutcome::Aborted;
        return result;
    }

    auto copy = std::make_unique<FileSetCopy>(to, calls);
    if (!copy->Run(files)) {
        result.error = copy->Error() + QLatin1Char('.');
        result.leftAsItWas = !copy->PutBackFailed();
        return result;
    }
    for (const FileToCopy &file : files)
        result.copied.append(file.target);
    result.files = std::move(copy);
    result.outcome = CopyOutcome::Copied;
    return result;
}

CopyResult BackupDataFiles(const QString &to, const std::function<bool(const QStringList &replaced)> &confirm,
                           FileCalls &calls)
{
    if (const FileResult pending = FinishInterruptedCommit(); !pending) {
        CopyResult result;
        result.error = UnfinishedChangeMessage(pending);
        return result;
    }
    return CopyDataFiles(gDataFolder, to, confirm, calls);
}

RestoreResult RestoreDataFiles(const QString &source, const QString &dataFolder,
                               const std::function<FileResult()> &reload, FileCalls &calls)
{
    RestoreResult result;
    if (const QString problem = CheckRestoreSource(source, dataFolder); !problem.isEmpty()) {
        result.outcome = RestoreOutcome::Refused;
        result.message = problem;
        return result;
    }
    auto cannotGoOn = [&](const FileResult &failure) {
        result.outcome = RestoreOutcome::CannotGoOn;
        result.reload = failure;
        result.message = RestoredFileCorruptedMessage(failure.fileName);
        return result;
    };
    // A change of several files that was left unfinished is finished before its files are replaced: else
    // it would be finished later over the restored ones.
    if (const FileResult pending = FinishInterruptedCommit(); !pending) {
        result.outcome = RestoreOutcome::Failed;
        result.message = QStringLiteral("Operation Failed") + QLatin1Char('\n') + UnfinishedChangeMessage(pending) +
                         QStringLiteral("\nNothing has been restored.");
        return result;
    }
    CopyResult copy = CopyDataFiles(source, dataFolder, {}, calls);
    if (copy.outcome != CopyOutcome::Copied) {
        // Only when some file could not be put back do the files differ from what the program holds.
        if (!copy.leftAsItWas)
            if (const FileResult mixed = reload(); !mixed)
                return cannotGoOn(mixed);
        result.outcome = RestoreOutcome::Failed;
        result.message = QStringLiteral("Operation Failed") + QLatin1Char('\n') + copy.error + QLatin1Char('\n') +
                         (copy.leftAsItWas ? QStringLiteral("Your files have been left as they were.")
                                           : QStringLiteral("Some of your files could not be put back as they were."));
        return result;
    }
    const FileResult restored = reload();
    if (restored) {
        copy.files->Commit();
        result.outcome = RestoreOutcome::Restored;
        return result;
    }
    // The restored files cannot be read: the user's own go back, and are read again.
    if (!copy.files->PutBack())
        return cannotGoOn(restored);
    if (const FileResult previous = reload(); !previous)
        return cannotGoOn(previous);
    result.outcome = RestoreOutcome::PutBack;
    result.message = QStringLiteral("The restored file ") + restored.fileName + QStringLiteral(" cannot be read.\n") +
                     QStringLiteral("Your previous files have been put back: nothing has been restored from ") +
                     source + QStringLiteral(".");
    return result;
}
