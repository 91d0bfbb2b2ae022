#include "shell/backup_files.h"

#include "model/app_state.h"
#include "model/data_file_names.h"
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
        if (IsCopiedDataFileName(name))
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

// Whether the folder can be opened as one: 0, or the errno value that says why not.
int FolderOpenError(const QString &folder, FileCalls &calls)
{
    const UniqueFd fd(calls.Open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), &calls);
    return fd.Valid() ? 0 : errno;
}

// Why a copy cannot go into the folder: it is missing, or it could not be checked (why); empty for a folder.
QString DestinationProblem(const QString &folder, FileCalls &calls)
{
    const int err = FolderOpenError(folder, calls);
    if (err == 0)
        return {};
    if (err == ENOENT || err == ENOTDIR)
        return QStringLiteral("The folder ") + folder + QStringLiteral(" does not exist.");
    return QStringLiteral("The folder ") + folder + QStringLiteral(" could not be checked (") + SystemErrorText(err) +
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

// What is wrong with a data file that its loader would refuse, readable after "<name> is damaged: ".
QString Damage(const DataFileCheck &check, DataFileKind kind)
{
    switch (check.problem) {
    case DataFileProblem::NotWholeRecords:
        return QStringLiteral("it does not hold whole records");
    case DataFileProblem::TooManyRecords:
        return QStringLiteral("it ") + TooManyRecordsText(kind);
    case DataFileProblem::BadRecord:
        return QStringLiteral("record %1 cannot be read").arg(check.record);
    case DataFileProblem::None:
    case DataFileProblem::CannotRead:
        break;
    }
    return check.reason;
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

SourceFiles FilesOf(const QString &folder, FileCalls &calls)
{
    SourceFiles out;
    const DataFileListing listing = ListDataFiles(folder);
    if (!listing.ok) {
        out.error = CannotReadFolder(folder, listing.error);
        return out;
    }
    const ChangeFolder source{folder, &calls, false};
    auto changeCannotBeRead = [&](const QString &reason) {
        out.error = QStringLiteral("The folder ") + folder +
                    QStringLiteral(" holds a change of its files that cannot be read: ") + reason + QLatin1Char('.');
        return out;
    };
    const PendingChange pending = FindPendingChange(source);
    // A record that could not even be looked for (or a folder in its place) says nothing of a change.
    if (!pending.failure && !pending.failure.unfinished) {
        out.error = QStringLiteral("The folder ") + folder + QStringLiteral(" could not be checked: ") +
                    pending.failure.reason + QLatin1Char('.');
        return out;
    }
    if (!pending.failure)
        return changeCannotBeRead(pending.failure.reason);
    // A change of this program's that a stop left unfinished there is taken finished; any other record is
    // no change, and the files are taken as they are.
    QStringList names = listing.names;
    QMap<QString, QString> changed; // target -> its new file, or an empty text for one the change removes
    if (pending.state == PendingChange::State::Whole) {
        for (const ChangeLine &line : pending.lines) {
            if (line.temp.isEmpty()) {
                changed[line.target] = QString();
                continue;
            }
            // Only a file that is not there has been renamed into place: one that cannot be looked at leaves
            // the change undecided.
            struct stat st {};
            if (calls.Lstat(source.NativePath(line.temp).constData(), &st) != 0) {
                if (errno == ENOENT)
                    continue;
                return changeCannotBeRead(CannotBeRead(line.temp, SystemErrorText(errno)));
            }
            changed[line.target] = line.temp;
            if (!names.contains(line.target))
                names.append(line.target);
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

QString CheckRestoreSource(const QString &source, const QString &dataFolder, FileCalls &calls)
{
    if (const int err = FolderOpenError(source, calls); err != 0)
        return CannotReadFolder(source, SystemErrorText(err)) + QLatin1Char('\n') + kNothingRestored;
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(dataFolder).canonicalFilePath())
        return QStringLiteral("This is the folder the program keeps its data in.\n"
                              "Choose the folder that holds your backup.");
    const SourceFiles backup = FilesOf(source, calls);
    if (!backup.error.isEmpty())
        return backup.error + QLatin1Char('\n') + kNothingRestored;
    QVector<FileToCopy> known;
    for (const FileToCopy &file : backup.files)
        if (DataFileKindOf(file.target) != DataFileKind::Other)
            known.append(file);
    if (known.isEmpty()) // foreign *.dat files alone are no backup
        return NoDataFiles(source) + QLatin1Char('\n') + kNothingRestored;

    for (const FileToCopy &file : known) {
        const QString &name = file.target;
        const DataFileKind kind = DataFileKindOf(name);
        const DataFileCheck check = CheckDataFile(file.source, kind, calls);
        if (check.problem == DataFileProblem::CannotRead)
            return QStringLiteral("The backup file ") + name + QStringLiteral(" cannot be read (") + check.reason +
                   QStringLiteral(").\n") + kNothingRestored;
        if (!check)
            return DamagedBackupFile(name, Damage(check, kind));
    }
    return {};
}

namespace {
// How the program spells the name of a data file of its own (Course.dat, round.dat, r5.dat ...), the name its
// loaders look for; any other file's name as it is.
QString ProgramSpelling(const QString &name)
{
    if (DataFileKindOf(name) == DataFileKind::Other)
        return name;
    for (const QString &own : {kSettingsFileName, kCourseFileName, kGolferFileName})
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return own;
    return name.toLower();
}

// The name a file gets in folder: for a data file of the program's, the file its loader reads there
// (FindFileInFolder), so that what is restored is what the program reads; for any other file, the name of one
// already there that differs only in case. Else its own name. Empty, with failure set, when the folder could
// not be looked in.
QString TargetName(const QString &folder, const QStringList &existing, const QString &name, FileCalls &calls,
                   QString &failure)
{
    if (DataFileKindOf(name) != DataFileKind::Other) {
        const FoundName found = FindFileInFolder(folder, ProgramSpelling(name), calls);
        failure = found.failure;
        return found.name.isEmpty() && failure.isEmpty() ? name : found.name;
    }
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
    const SourceFiles source = FilesOf(from, calls);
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

    // Each target once: of two data files whose names differ only in case, the one its loader would read wins
    // (spelled as the program spells it, else the first by name); of two other files, the one spelled as the
    // target.
    QVector<FileToCopy> files;
    QStringList replaced;
    for (const FileToCopy &from_ : source.files) {
        const QString &name = from_.target;
        QString failure;
        const QString t = TargetName(to, target.names, name, calls, failure);
        if (!failure.isEmpty()) {
            result.error = QStringLiteral("The folder ") + to + QStringLiteral(" could not be checked: ") + failure +
                           QLatin1Char('.');
            return result;
        }
        const FileToCopy file{from_.source, t};
        const auto same = std::find_if(files.begin(), files.end(), [&](const FileToCopy &f) { return f.target == t; });
        if (same != files.end()) {
            if (DataFileKindOf(name) != DataFileKind::Other ? name == ProgramSpelling(name) : name == t)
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
        result.left = copy->CopyState();
        result.notWhole = copy->NotWhole();
        return result;
    }
    for (const FileToCopy &file : files)
        result.copied.append(file.target);
    result.files = std::move(copy);
    result.outcome = CopyOutcome::Copied;
    return result;
}

QString SetAsideText(const QStringList &setAside, const QString &folder)
{
    return QStringLiteral("The files replaced are set aside in ") + folder + QStringLiteral(" as ") +
           setAside.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString BackupLeftText(FileSetCopy::State left, const QString &folder, const QStringList &setAside)
{
    switch (left) {
    case FileSetCopy::State::ToBeFinished:
        return QStringLiteral("The backup in ") + folder +
               QStringLiteral(" will be finished by the next backup into it.");
    case FileSetCopy::State::ToBePutBack:
        return QStringLiteral("The files that were in ") + folder +
               QStringLiteral(" will be put back by the next backup into it.");
    case FileSetCopy::State::Unrecorded:
        return QStringLiteral("The new files stay in ") + folder + QStringLiteral(".") +
               (setAside.isEmpty() ? QString() : QLatin1Char(' ') + SetAsideText(setAside, folder));
    case FileSetCopy::State::Idle:
    case FileSetCopy::State::Pending:
    case FileSetCopy::State::BackInPlace:
    case FileSetCopy::State::KeptUnflushed:
        break;
    }
    return QStringLiteral("Nothing has been copied to ") + folder + QLatin1Char('.');
}

QString BackupKeptUnflushedText(const QString &reason, const QString &folder)
{
    return QStringLiteral("The backup is in ") + folder + QStringLiteral(", but ") + reason +
           QStringLiteral(".\nIt stands unless the computer stops before the next backup into that folder; the "
                          "files that were there before may then be put back.");
}

CopyResult BackupDataFiles(const QString &to, const std::function<bool(const QStringList &replaced)> &confirm,
                           FileCalls &calls)
{
    CopyResult result;
    if (const FileResult recovered = RecoverDataFolder(); !recovered) {
        result.error = StartupFailureMessage(recovered);
        return result;
    }
    // A file its loader would refuse is no backup: it could never be restored. The user's file is what is
    // wrong, and nothing is copied.
    for (const QString &name : DataFileNames(gDataFolder)) {
        const DataFileKind kind = DataFileKindOf(name);
        if (kind == DataFileKind::Other)
            continue;
        const DataFileCheck check = CheckDataFile(QDir(gDataFolder).filePath(name), kind, calls);
        if (check.problem == DataFileProblem::CannotRead) {
            result.error = QStringLiteral("Your file ") + name + QStringLiteral(" in ") + gDataFolder +
                           QStringLiteral(" cannot be read (") + check.reason + QStringLiteral(").");
            return result;
        }
        if (!check) {
            result.error = QStringLiteral("Your file ") + name + QStringLiteral(" in ") + gDataFolder +
                           QStringLiteral(" is damaged: ") + Damage(check, kind) + QLatin1Char('.');
            return result;
        }
    }
    return CopyDataFiles(gDataFolder, to, confirm, calls);
}

namespace {
const QString kWillBePutBack = QStringLiteral("Your previous files will be put back when Parvane is started again.");

RestoreResult Told(RestoreOutcome outcome, const QString &message, const FileResult &reload = FileResult::Success())
{
    RestoreResult result;
    result.outcome = outcome;
    result.message = message;
    result.reload = reload;
    return result;
}

// What the user is told of a copy that failed, by what it left in the data folder.
RestoreResult CopyFailed(const CopyResult &copy)
{
    const QString failed = kOperationFailed + QLatin1Char('\n') + copy.error + QLatin1Char('\n');
    // Its files could not all be put in place, nor the old ones back: the program cannot go on with the files
    // it holds, and the next start finishes the restore, or puts them back, before it reads anything.
    if (copy.left == FileSetCopy::State::ToBeFinished)
        return Told(RestoreOutcome::CannotGoOn,
                    failed + QStringLiteral("The restore will be finished when Parvane is started again."));
    if (copy.left == FileSetCopy::State::ToBePutBack)
        return Told(RestoreOutcome::CannotGoOn, failed + kWillBePutBack);
    // Idle or BackInPlace: the user's files are in place.
    if (!copy.notWhole.isEmpty()) // a file spoiled on its way: the backup cannot be restored as it is
        return Told(RestoreOutcome::Refused, QStringLiteral("The backup file ") + copy.notWhole +
                                                 QStringLiteral(" is damaged: it did not copy whole.\n") + copy.error +
                                                 QLatin1Char('\n') + kNothingRestored);
    return Told(RestoreOutcome::Failed, failed + QStringLiteral("Your files have been left as they were."));
}

// A restore whose files were read and kept; when the folder could not be flushed after, what a stop of the
// machine before the next start would do.
RestoreResult Kept(const FileSetCopy &files, const QString &source)
{
    if (files.CopyState() != FileSetCopy::State::KeptUnflushed)
        return Told(RestoreOutcome::Restored, {});
    return Told(RestoreOutcome::Restored,
                QStringLiteral("Your files have been restored from ") + source + QStringLiteral(", but ") +
                    files.Error() +
                    QStringLiteral(".\nThe restore stands unless the computer stops before Parvane is started again; "
                                   "your previous files may then be put back."));
}

// The user's own files put back in place of restored ones that could not be read (restored says which) or
// kept, and read again.
RestoreResult PutBackAndReadAgain(FileSetCopy &files, const FileResult &restored, const QString &source,
                                  const QString &dataFolder, const std::function<FileResult()> &reload)
{
    const QString first = restored ? kOperationFailed : RestoredFileCannotBeRead(restored.fileName);
    if (!files.PutBack() && files.CopyState() != FileSetCopy::State::BackInPlace) {
        // Unrecorded: the way back could not even be recorded again; the restored files stay, and the user's own
        // stay set aside.
        return Told(RestoreOutcome::CannotGoOn,
                    first + QLatin1Char('\n') + files.Error() + QStringLiteral(".\n") +
                        (files.CopyState() == FileSetCopy::State::Unrecorded
                             ? QStringLiteral("Your previous files could not be put back; the restored files stay.\n") +
                                   SetAsideText(files.SetAsideFiles(), dataFolder)
                             : kWillBePutBack),
                    restored ? FileResult::Failure(kCommitFileName, files.Error()) : restored);
    }
    if (const FileResult previous = reload(); !previous)
        return Told(RestoreOutcome::CannotGoOn, RestoredFileCorruptedMessage(previous.fileName), previous);
    QString message = first + QLatin1Char('\n') + (restored ? files.Error() + QStringLiteral(".\n") : QString()) +
                      QStringLiteral("Your previous files have been put back: nothing has been restored from ") +
                      source + QStringLiteral(".");
    if (!restored && files.CopyState() == FileSetCopy::State::BackInPlace) // back, but their change did not end
        message += QLatin1Char('\n') + files.Error() + QLatin1Char('.');
    return Told(RestoreOutcome::PutBack, message);
}

// The restored files read (reload) and kept; or, when they cannot be read or kept, the user's own put back and
// read again. The restore is not kept until its files have been read: till then the record of the putting
// back stands, and a stop gives the user's own files back at the next start.
RestoreResult ReadAndKeep(FileSetCopy &files, const QString &source, const QString &dataFolder,
                          const std::function<FileResult()> &reload)
{
    const bool replacedNone = files.CopyState() == FileSetCopy::State::Idle; // made at once: no way back
    const FileResult restored = reload();
    if (restored && files.Commit())
        return Kept(files, source);
    if (!restored && replacedNone)
        return Told(RestoreOutcome::CannotGoOn,
                    RestoredFileCannotBeRead(restored.fileName) +
                        QStringLiteral("\nThe restore replaced none of your files, so there are none to put back: "
                                       "the restored files stay in ") +
                        dataFolder + QLatin1Char('.'),
                    restored);
    return PutBackAndReadAgain(files, restored, source, dataFolder, reload);
}
} // namespace

RestoreResult RestoreDataFiles(const QString &source, const QString &dataFolder,
                               const std::function<FileResult()> &reload, FileCalls &calls)
{
    if (const QString problem = CheckRestoreSource(source, dataFolder, calls); !problem.isEmpty())
        return Told(RestoreOutcome::Refused, problem);
    // The data folder is recovered first, as before every write: a change of several files left unfinished
    // would else be finished later over the restored files, and a file a failed write set aside would be lost.
    if (const FileResult recovered = RecoverDataFolder(); !recovered)
        return Told(RestoreOutcome::Failed, kOperationFailed + QLatin1Char('\n') + StartupFailureMessage(recovered) +
                                                QLatin1Char('\n') + kNothingRestored);
    CopyResult copy = CopyDataFiles(source, dataFolder, {}, calls);
    if (copy.outcome != CopyOutcome::Copied)
        return CopyFailed(copy);
    return ReadAndKeep(*copy.files, source, dataFolder, reload);
}
