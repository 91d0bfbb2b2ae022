#include "model/file_commit.h"

#include "model/record_check.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

QString NewFileName(const QString &target)
{
    return QLatin1Char('.') + target + QStringLiteral(".new");
}

QString KeptFileName(const QString &target)
{
    return QLatin1Char('.') + target + QStringLiteral(".old");
}

QString CopyingFileName(const QString &target)
{
    return QLatin1Char('.') + target + QStringLiteral(".copying");
}

QString PreviousFileName(const QString &target)
{
    return QLatin1Char('.') + target + QStringLiteral(".previous");
}

bool IsChangeLeftover(const QString &fileName, bool copiesAlone)
{
    if (fileName == kCommitFileName + QStringLiteral(".new") || (!copiesAlone && IsNamedTemporaryFile(fileName)))
        return true;
    // Only names made from a data file's: a backup folder may hold anybody's hidden files.
    if (!fileName.startsWith(QLatin1Char('.')))
        return false;
    // Not ".previous": a restore's file set aside is the user's own, which only a record carried out removes.
    static constexpr const char *kEnds[] = {".copying", ".new", ".old"}; // a copy's first
    for (const char *end : std::span(kEnds).first(copiesAlone ? 1 : 3)) {
        const QLatin1String suffix(end);
        if (fileName.endsWith(suffix) &&
            fileName.chopped(suffix.size()).endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) &&
            fileName.size() > suffix.size() + 5)
            return true;
    }
    return false;
}

QByteArray ChangeFolder::NativePath(const QString &name) const
{
    return QFile::encodeName(PathOf(name));
}

int ChangeFolder::RemoveIfThere(const QString &name) const
{
    return calls->Unlink(NativePath(name).constData()) == 0 || errno == ENOENT ? 0 : errno;
}

int ChangeFolder::Flush() const
{
    UniqueFd dir(calls->Open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), calls);
    if (!dir.Valid())
        return errno;
    if (calls->Fsync(dir.Get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

QString ChangeFolder::FlushFailed(int err) const
{
    return (isDataFolder ? QStringLiteral("the data folder") : QStringLiteral("the folder ") + path) +
           QStringLiteral(" could not be flushed to the disk (") + SystemErrorText(err) + QLatin1Char(')');
}

QString ChangeFolder::InTheWay(const QString &name, int err) const
{
    struct stat st {};
    if (calls->Lstat(NativePath(name).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return QStringLiteral("the folder ") + name + QStringLiteral(" is in the way");
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("the link ") + name + QStringLiteral(" is in the way");
    }
    return name + QStringLiteral(": ") + SystemErrorText(err);
}

QString ChangeFolder::LinkNotReplaced(const QString &name, bool *notLookedAt) const
{
    struct stat st {};
    if (calls->Lstat(NativePath(name).constData(), &st) != 0) {
        if (errno == ENOENT)
            return {};
        if (notLookedAt != nullptr)
            *notLookedAt = true;
        return CannotBeRead(name, SystemErrorText(errno));
    }
    if (S_ISLNK(st.st_mode))
        return name + QStringLiteral(" is a symbolic link, which the program does not replace");
    return {};
}

namespace {

const QString kCommitMagic = QStringLiteral("parvane commit 1");
const QString kCommitEnd = QStringLiteral("end");

QString RecordTempName()
{
    return kCommitFileName + QStringLiteral(".new");
}

} // namespace

bool IsRecordableName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..") && !name.contains(QChar(0)) && !name.contains(QLatin1Char('\t')) &&
           !name.contains(QLatin1Char('\n'));
}

QByteArray RecordText(std::span<const ChangeLine> lines)
{
    QByteArray text = kCommitMagic.toUtf8() + '\n';
    for (const ChangeLine &line : lines)
        text += line.temp.toUtf8() + '\t' + line.target.toUtf8() + '\n';
    return text + kCommitEnd.toUtf8() + '\n';
}

namespace {

// The lines of a record; none when it is not one in the program's form.
std::optional<std::vector<ChangeLine>> ParseRecord(const QByteArray &bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // magic, at least one line, end, and the empty remainder after the last line break
    if (lines.size() < 4 || lines.front() != kCommitMagic || lines.back() != QString() ||
        lines[lines.size() - 2] != kCommitEnd)
        return std::nullopt;
    std::vector<ChangeLine> parsed;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QStringList parts = lines[i].split(QLatin1Char('\t'));
        if (parts.size() != 2 || !IsRecordableName(parts[1]) || (!parts[0].isEmpty() && !IsRecordableName(parts[0])))
            return std::nullopt;
        parsed.push_back({parts[0], parts[1]});
    }
    return parsed;
}

// A failure of a change found in a folder, with the targets of its record.
FileResult Unfinished(std::span<const ChangeLine> lines, const QString &fileName, const QString &reason)
{
    FileResult r = FileResult::Failure(fileName, reason);
    r.unfinished = true;
    for (const ChangeLine &line : lines)
        r.changeFiles.append(line.target);
    return r;
}

// Step 2: writes and flushes the record under a temporary name, renames it into place and flushes the
// folder. A failure removes whatever was written of it and names the record. In place of a record that stands
// (renamed given): a failure before the rename leaves that record as it was, and one after it (the flush)
// leaves the new record in its place, renamed set.
FileResult WriteRecord(const ChangeFolder &folder, std::span<const ChangeLine> lines, bool *renamed = nullptr)
{
    FileCalls &calls = *folder.calls;
    // The temporary files' names reach the disk before any record names them: after a power cut, a record
    // never stands whose files were lost (a missing temporary file reads as one renamed into place already).
    if (const int err = folder.Flush(); err != 0)
        return FileResult::Failure(kCommitFileName, folder.FlushFailed(err));
    if (const int err = folder.RemoveIfThere(RecordTempName()); err != 0)
        return FileResult::Failure(kCommitFileName, folder.InTheWay(RecordTempName(), err));
    const QByteArray tempPath = folder.NativePath(RecordTempName());
    const QByteArray text = RecordText(lines);
    UniqueFd fd(calls.Open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666), &calls);
    if (!fd.Valid())
        return FileResult::Failure(kCommitFileName, SystemErrorText(errno));
    const ssize_t n = calls.Write(fd.Get(), text.constData(), std::size_t(text.size()));
    int err = n == text.size() ? 0 : (n < 0 ? errno : ENOSPC);
    if (err == 0 && calls.Fsync(fd.Get()) != 0)
        err = errno;
    if (const int closed = fd.Close(); err == 0)
        err = closed;
    if (err == 0) {
        if (calls.Rename(tempPath.constData(), folder.NativePath(kCommitFileName).constData()) != 0)
            err = errno;
        else if (renamed != nullptr)
            *renamed = true;
    }
    if (err == 0 && (err = folder.Flush()) == 0)
        return FileResult::Success();
    if (renamed != nullptr && *renamed)
        return FileResult::Failure(kCommitFileName, folder.FlushFailed(err));
    calls.Unlink(tempPath.constData());
    if (renamed == nullptr)
        calls.Unlink(folder.NativePath(kCommitFileName).constData());
    (void)folder.Flush();
    return FileResult::Failure(kCommitFileName, SystemErrorText(err));
}

// Step 3: renames every temporary file still there over its target (one already renamed is gone), removes
// the targets to be removed, flushes the folder and removes the record.
FileResult CarryOut(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    FileCalls &calls = *folder.calls;
    for (const ChangeLine &line : lines) {
        if (line.temp.isEmpty()) {
            if (const int err = folder.RemoveIfThere(line.target); err != 0)
                return Unfinished(lines, line.target, folder.InTheWay(line.target, err));
            continue;
        }
        const QByteArray tempPath = folder.NativePath(line.temp);
        struct stat st {};
        if (calls.Lstat(tempPath.constData(), &st) != 0) {
            if (errno == ENOENT)
                continue;
            return Unfinished(lines, line.target, folder.InTheWay(line.temp, errno));
        }
        if (calls.Rename(tempPath.constData(), folder.NativePath(line.target).constData()) != 0)
            return Unfinished(lines, line.target, folder.InTheWay(line.target, errno));
    }
    const QString &first = lines.front().target;
    if (const int err = folder.Flush(); err != 0)
        return Unfinished(lines, first, folder.FlushFailed(err));
    if (const int err = folder.RemoveIfThere(kCommitFileName); err != 0)
        return Unfinished(lines, first, folder.InTheWay(kCommitFileName, err));
    if (const int err = folder.Flush(); err != 0)
        return Unfinished(lines, first, folder.FlushFailed(err));
    return FileResult::Success();
}

} // namespace

CommitOutcome CommitChange(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    CommitOutcome outcome;
    if (lines.empty())
        return outcome;
    if (FileResult r = AcceptChange(folder, lines, TempFiles::AsTheyStand); !r) {
        outcome.result = r;
        return outcome;
    }
    if (FileResult r = WriteRecord(folder, lines); !r) {
        outcome.result = r;
        return outcome;
    }
    outcome.made = true;
    outcome.result = CarryOut(folder, lines);
    return outcome;
}

FileResult CarryOutChange(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    return lines.empty() ? FileResult::Success() : CarryOut(folder, lines);
}

FileResult RecordChange(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    if (FileResult r = AcceptChange(folder, lines, TempFiles::AsTheyStand); !r)
        return r;
    return WriteRecord(folder, lines);
}

CommitOutcome ReplaceChange(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    CommitOutcome outcome;
    struct stat st {};
    if (folder.calls->Lstat(folder.NativePath(kCommitFileName).constData(), &st) != 0) {
        outcome.result = FileResult::Failure(kCommitFileName,
                                             errno == ENOENT ? kCommitFileName + QStringLiteral(" is gone")
                                                             : CannotBeRead(kCommitFileName, SystemErrorText(errno)));
        return outcome;
    }
    if (FileResult r = AcceptChange(folder, lines, TempFiles::AsTheyStand); !r) {
        outcome.result = r;
        return outcome;
    }
    outcome.result = WriteRecord(folder, lines, &outcome.made);
    return outcome;
}

PendingChange FindPendingChange(const ChangeFolder &folder)
{
    PendingChange pending;
    FileCalls &calls = *folder.calls;
    const QByteArray path = folder.NativePath(kCommitFileName);
    struct stat st {};
    if (calls.Lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT)
            pending.failure =
                FileResult::Failure(kCommitFileName, kCommitFileName + QStringLiteral(" cannot be looked for (") +
                                                         SystemErrorText(errno) + QLatin1Char(')'));
        return pending;
    }
    if (S_ISDIR(st.st_mode)) { // never removed: it is not ours
        pending.failure = FileResult::Failure(kCommitFileName, folder.InTheWay(kCommitFileName, EISDIR));
        return pending;
    }
    pending.state = PendingChange::State::NotWhole;
    if (!S_ISREG(st.st_mode))
        return pending;
    const UniqueFd fd(calls.Open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0), &calls);
    auto cannotRead = [&](int err) {
        pending.failure = Unfinished({}, kCommitFileName, CannotBeRead(kCommitFileName, SystemErrorText(err)));
        return pending;
    };
    if (!fd.Valid())
        return errno == ELOOP || errno == ENOENT ? pending : cannotRead(errno);
    if (calls.Fstat(fd.Get(), &st) != 0)
        return cannotRead(errno);
    if (!S_ISREG(st.st_mode) || st.st_size > kMaxCommitRecordSize)
        return pending;
    // Read to its end, however long it was when looked at: a record longer than any the program writes is
    // not its own.
    QByteArray bytes(kMaxCommitRecordSize + 1, '\0');
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = calls.Read(fd.Get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return cannotRead(errno);
        if (n == 0)
            break;
        got += n;
    }
    if (got > kMaxCommitRecordSize)
        return pending;
    bytes.truncate(got);
    std::optional<std::vector<ChangeLine>> lines = ParseRecord(bytes);
    if (!lines)
        return pending;
    // A change of the program's, whole, as its files stand now.
    pending.check = CheckChange(folder, *lines, TempFiles::AsTheyStand);
    pending.copy = pending.check.copy;
    pending.lines = std::move(*lines);
    if (pending.check.refusal == ChangeCheck::Refusal::CannotRead) {
        pending.failure = Unfinished(pending.lines, pending.check.fileName, pending.check.reason);
        return pending;
    }
    if (pending.check)
        pending.state = PendingChange::State::Whole;
    return pending;
}

namespace {

// The files set aside by a restore (".<name>.previous") that the lines put back and that are there (or cannot
// be looked at).
QStringList SetAsideFilesOf(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    QStringList names;
    for (const ChangeLine &line : lines) {
        struct stat st {};
        if (!line.temp.isEmpty() && line.temp == PreviousFileName(line.target) &&
            (folder.calls->Lstat(folder.NativePath(line.temp).constData(), &st) == 0 || errno != ENOENT))
            names << line.temp;
    }
    return names;
}

// The failure of a change found unfinished: whether it is a copy's, and when its lines put back files a restore
// set aside, where they stay.
FileResult SayingWhatIsSetAside(const ChangeFolder &folder, const PendingChange &pending, FileResult failure)
{
    failure.ofACopy = failure.unfinished && pending.copy;
    if (const QStringList names = SetAsideFilesOf(folder, pending.lines); failure.unfinished && !names.isEmpty())
        failure.reason += QStringLiteral("; the files a restore set aside stay in ") + folder.path +
                          QStringLiteral(": ") + names.join(QStringLiteral(", "));
    return failure;
}

} // namespace

FileResult FinishPendingChange(const ChangeFolder &folder)
{
    PendingChange pending = FindPendingChange(folder);
    if (!pending.failure)
        return SayingWhatIsSetAside(folder, pending, pending.failure);
    if (pending.state == PendingChange::State::None)
        return FileResult::Success();
    // Outside the data folder only a copy's record is the program's to finish or remove: another one (a data
    // folder's own, copied there by hand, or anybody's file of that name) stays, and the change of the folder
    // waits until it is gone.
    if (!folder.isDataFolder && !pending.copy)
        return FileResult::Failure(kCommitFileName, QStringLiteral("it holds ") + kCommitFileName +
                                                        QStringLiteral(", which is no record of a backup or a "
                                                                       "restore; it has been left as it was"));
    if (pending.state == PendingChange::State::Whole) {
        // The record is on the disk before anything is done from it: its writer's last flush may have failed.
        if (const int err = folder.Flush(); err != 0)
            return SayingWhatIsSetAside(
                folder, pending, Unfinished(pending.lines, pending.lines.front().target, folder.FlushFailed(err)));
        return SayingWhatIsSetAside(folder, pending, CarryOut(folder, pending.lines));
    }
    // A record that would put back files a restore set aside, and cannot, stays with them for the next try: the
    // user's own files are never dropped with it.
    if (!SetAsideFilesOf(folder, pending.lines).isEmpty())
        return SayingWhatIsSetAside(folder, pending,
                                    Unfinished(pending.lines, pending.check.fileName, pending.check.reason));
    // Not a change of this program's, whole: it is no commit, and it is removed. One that cannot be removed is
    // no change left unfinished either: the failure says what is in the way.
    if (const int err = folder.RemoveIfThere(kCommitFileName); err != 0)
        return FileResult::Failure(kCommitFileName, folder.InTheWay(kCommitFileName, err));
    return FileResult::Success();
}

FileResult RecoverFolder(const ChangeFolder &folder)
{
    if (FileResult r = FinishPendingChange(folder); !r)
        return r;
    // With no change under way, every temporary file is a leftover of a change that never reached its record.
    QString cannotList;
    QStringList leftovers = FolderEntries(folder.path, cannotList);
    leftovers.removeIf([&](const QString &name) { return !IsChangeLeftover(name, !folder.isDataFolder); });
    // A write that stopped between setting its file aside and renaming the new one into place (a file system
    // without hard links) left the file under its kept name alone: it goes back under the name it had, when the
    // lookup the loaders make finds no file of that name in any case (never a second spelling beside one) and
    // it is a regular file (never a link, which is no file set aside). One whose data file is there, or that is
    // no regular file, is a leftover. One whose data file cannot be looked at (only "no such file" says that it
    // is missing), or that cannot be put back, stays, and the failure says where it is.
    QStringList kept;
    for (const QString &name : leftovers)
        if (folder.isDataFolder && name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".old")))
            kept << name;
    std::sort(kept.begin(), kept.end());
    QStringList putBack;
    for (const QString &name : kept) {
        const QString target = name.mid(1, name.size() - 5);
        auto stays = [&](const QString &reason) {
            FileResult r = FileResult::Failure(target, reason);
            r.setAsideAs = name;
            return r;
        };
        const FoundName found = FindFileInFolder(folder.path, target, *folder.calls);
        if (!found.failure.isEmpty())
            return stays(found.failure);
        if (!found.name.isEmpty())
            continue;
        struct stat st {};
        if (folder.calls->Lstat(folder.NativePath(name).constData(), &st) != 0) {
            if (errno == ENOENT)
                continue;
            return stays(CannotBeRead(name, SystemErrorText(errno)));
        }
        if (!S_ISREG(st.st_mode))
            continue;
        if (folder.calls->Rename(folder.NativePath(name).constData(), folder.NativePath(target).constData()) != 0)
            return stays(target + QStringLiteral(" could not be put back (") + SystemErrorText(errno) +
                         QLatin1Char(')'));
        putBack << name;
    }
    for (const QString &name : leftovers)
        if (!putBack.contains(name))
            folder.calls->Unlink(folder.NativePath(name).constData()); // one that stays goes at the next recovery
    if (!leftovers.isEmpty())
        (void)folder.Flush();
    return FileResult::Success();
}
