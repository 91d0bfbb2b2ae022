#include "shell/backup_files.h"

#include "model/app_state.h"
#include "model/record_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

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
const QString kNothingRestored = QStringLiteral("Nothing has been restored.");

QString CannotReadFolder(const QString &folder, const QString &reason = QString())
{
    return QStringLiteral("The folder ") + folder + QStringLiteral(" cannot be read") +
           (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')) + QLatin1Char('.');
}

// Why a copy cannot go into the folder: it is missing, or it could not be checked (why); empty for a folder.
QString DestinationProblem(const QString &folder, FileCalls &calls)
{
    const UniqueFd fd(calls.Open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), &calls);
    if (fd.Valid())
        return {};
    if (errno == ENOENT || errno == ENOTDIR)
        return QStringLiteral("The folder ") + folder + QStringLiteral(" does not exist.");
    return QStringLiteral("The folder ") + folder + QStringLiteral(" could not be checked (") + SystemErrorText(errno) +
           QStringLiteral(").");
}

QString NoDataFiles(const QString &folder)
{
    return QStringLiteral("There are no golf data files (*.dat) in ") + folder + QStringLiteral(".");
}

QString RestoredFileCannotBeRead(const QString &name)
{
    return QStringLiteral("The restored file ") + name + QStringLiteral(" cannot be read.");
}

QString DamagedBackupFile(const QString &name, const QString &what)
{
    return QStringLiteral("The backup file ") + name + QStringLiteral(" is damaged: ") + what + QStringLiteral(".\n") +
           kNothingRestored;
}
} // namespace

namespace {
// The files a folder holds as its change under way would leave them, with where each is now.
struct SourceFiles {
    QString error;             // why the folder cannot be read as a whole
    QVector<FileToCopy> files; // source: the path of its bytes; target: its name
};

SourceFiles FilesOf(const QString &folder)
{
    SourceFiles out;
    const DataFileListing listing = ListDataFiles(folder);
    if (!listing.ok) {
        out.error = CannotReadFolder(folder, listing.error);
        return out;
    }
    const PendingChange pending = FindPendingChange(ChangeFolder{folder, &SystemFileCalls(), false});
    if (!pending.failure) {
        out.error = QStringLiteral("The folder ") + folder +
                    QStringLiteral(" holds a change of its files that cannot be read: ") + pending.failure.reason +
                    QLatin1Char('.');
        return out;
    }
    // A change of this program's that a stop left unfinished there is taken finished; any other record is
    // no change, and the files are taken as they are.
    QStringList names = listing.names;
    QMap<QString, QString> changed; // target -> its new file, or an empty text for one the change removes
    if (pending.state == PendingChange::State::Whole) {
        for (const ChangeLine &line : pending.lines) {
            if (line.temp.isEmpty()) {
                changed[line.target] = QString();
            } else if (QFileInfo::exists(QDir(folder).filePath(line.temp))) {
                changed[line.target] = line.temp;
                if (!names.contains(line.target))
                    names.append(line.target);
            }
        }
        names.sort();
    }
    for (const QString &name : names) {
        const auto it = changed.constFind(name);
        if (it != changed.constEnd() && it->isEmpty())
            continue;
        out.files.append({QDir(folder).filePath(it != changed.constEnd() ? *it : name), name});
    }
    return out;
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
    const SourceFiles backup = FilesOf(source);
    if (!backup.error.isEmpty())
        return backup.error + QLatin1Char('\n') + kNothingRestored;
    QVector<FileToCopy> known;
    for (const FileToCopy &file : backup.files)
        if (DataFileKindOf(file.target) != DataFileKind::Other)
            known.append(file);
    if (known.isEmpty()) // foreign *.dat files alone are no backup
        return NoDataFiles(source);

    for (const FileToCopy &file : known) {
        const QString &name = file.target;
        const DataFileKind kind = DataFileKindOf(name);
        const DataFileCheck check = CheckDataFile(file.source, kind);
        switch (check.problem) {
        case DataFileProblem::None:
            break;
        case DataFileProblem::CannotRead:
            return QStringLiteral("The backup file ") + name + QStringLiteral(" cannot be read (") + check.reason +
                   QStringLiteral(").\n") + kNothingRestored;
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
    if (const QString problem = DestinationProblem(to, calls); !problem.isEmpty()) {
        result.error = problem;
        return result;
    }
    const SourceFiles source = FilesOf(from);
    if (!source.error.isEmpty()) {
        result.error = source.error;
        return result;
    }
    if (source.files.isEmpty()) {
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
    for (const FileToCopy &from_ : source.files) {
        const QString &name = from_.target;
        const QString t = TargetName(target.names, name);
        const FileToCopy file{from_.source, t};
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
        result.leftAsItWas = !copy->Made();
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
        result.error = StartupFailureMessage(pending);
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
        result.message = kOperationFailed + QLatin1Char('\n') + StartupFailureMessage(pending) + QLatin1Char('\n') +
                         kNothingRestored;
        return result;
    }
    CopyResult copy = CopyDataFiles(source, dataFolder, {}, calls);
    if (copy.outcome != CopyOutcome::Copied) {
        result.outcome = RestoreOutcome::Failed;
        if (!copy.leftAsItWas) {
            // The restore was made but its files could not all be put in place: the program cannot go on with
            // the files it holds, and the next start finishes the restore before it reads anything.
            result.outcome = RestoreOutcome::CannotGoOn;
            result.message = kOperationFailed + QLatin1Char('\n') + copy.error + QLatin1Char('\n') +
                             QStringLiteral("The restore will be finished when Parvane is started again.");
            return result;
        }
        result.message = kOperationFailed + QLatin1Char('\n') + copy.error + QLatin1Char('\n') +
                         QStringLiteral("Your files have been left as they were.");
        return result;
    }
    // The restore is not kept until its files have been read: till then the record of the putting back
    // stands, and a stop gives the user's own files back at the next start.
    const FileResult restored = reload();
    if (restored && copy.files->Commit()) {
        result.outcome = RestoreOutcome::Restored;
        return result;
    }
    // The restored files cannot be read, or cannot be kept: the user's own go back, and are read again.
    if (!copy.files->PutBack() && !copy.files->PutBackInPlace()) {
        result.outcome = RestoreOutcome::CannotGoOn;
        result.reload = restored ? FileResult::Failure(kCommitFileName, copy.files->Error()) : restored;
        result.message = (restored ? kOperationFailed : RestoredFileCannotBeRead(restored.fileName)) +
                         QLatin1Char('\n') + copy.files->Error() + QStringLiteral(".\n") +
                         QStringLiteral("Your previous files will be put back when Parvane is started again.");
        return result;
    }
    if (const FileResult previous = reload(); !previous)
        return cannotGoOn(previous);
    result.outcome = RestoreOutcome::PutBack;
    const QString nothingRestored =
        QStringLiteral("Your previous files have been put back: nothing has been restored from ") + source +
        QStringLiteral(".");
    if (restored) { // read, but not kept
        result.message =
            kOperationFailed + QLatin1Char('\n') + copy.files->Error() + QStringLiteral(".\n") + nothingRestored;
        return result;
    }
    result.message = RestoredFileCannotBeRead(restored.fileName) + QLatin1Char('\n') + nothingRestored;
    if (copy.files->PutBackFailed()) // they are in place, but the change that put them back did not end
        result.message += QLatin1Char('\n') + copy.files->Error() + QLatin1Char('.');
    return result;
}
