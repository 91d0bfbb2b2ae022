#include "model/file_commit.h"

#include "model/record_check.h"
#include "model/record_files.h"
#include "model/records.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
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

bool IsChangeLeftover(const QString &fileName)
{
    if (fileName == kCommitFileName + QStringLiteral(".new") || IsNamedTemporaryFile(fileName))
        return true;
    // Only names made from a data file's: a backup folder may hold anybody's hidden files.
    if (!fileName.startsWith(QLatin1Char('.')))
        return false;
    for (const char *end : {".new", ".old", ".copying", ".previous"}) {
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
    if (::lstat(NativePath(name).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return QStringLiteral("the folder ") + name + QStringLiteral(" is in the way");
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("the link ") + name + QStringLiteral(" is in the way");
    }
    return name + QStringLiteral(": ") + SystemErrorText(err);
}

namespace {

const QString kCommitMagic = QStringLiteral("parvane commit 1");
const QString kCommitEnd = QStringLiteral("end");

QString RecordTempName()
{
    return kCommitFileName + QStringLiteral(".new");
}

// A name that stays in the folder.
bool PlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..") && !name.contains(QChar(0));
}

QByteArray RecordText(std::span<const ChangeLine> lines)
{
    QByteArray text = kCommitMagic.toUtf8() + '\n';
    for (const ChangeLine &line : lines)
        text += line.temp.toUtf8() + '\t' + line.target.toUtf8() + '\n';
    return text + kCommitEnd.toUtf8() + '\n';
}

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
        if (parts.size() != 2 || !PlainName(parts[1]) || (!parts[0].isEmpty() && !PlainName(parts[0])))
            return std::nullopt;
        parsed.push_back({parts[0], parts[1]});
    }
    return parsed;
}

// ---- The changes the program makes ----

enum class Shape { NotOurs, SaveOrDelete, Copy, PutBack };

// The golfer whose file of this kind name is: "" for the owner's round.dat, "3" for r3.dat.
QString GolferOf(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QStringLiteral("round.dat") || lower == QStringLiteral("note.dat"))
        return QString();
    return lower.mid(1, lower.size() - 5); // r<n>.dat, n<n>.dat
}

// A file a backup or restore copies: *.dat, not hidden, not a writer's temporary file.
bool CopiedName(const QString &name)
{
    return name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) && !name.startsWith(QLatin1Char('.')) &&
           !IsWriterTemporaryFile(name);
}

Shape ShapeOf(const std::vector<ChangeLine> &lines)
{
    QStringList seen; // each target and each temporary name once, in any case
    for (const ChangeLine &line : lines) {
        for (const QString &name : {line.temp, line.target}) {
            if (!name.isEmpty() && seen.contains(name, Qt::CaseInsensitive))
                return Shape::NotOurs;
            seen << name;
        }
    }
    if (lines.size() == 2 && DataFileKindOf(lines[0].target) == DataFileKind::Rounds &&
        DataFileKindOf(lines[1].target) == DataFileKind::HoleNotes &&
        GolferOf(lines[0].target) == GolferOf(lines[1].target) &&
        (lines[0].temp == NewFileName(lines[0].target) ||
         lines[0].temp == NamedTemporaryFileOf(DataFileKind::Rounds)) &&
        (lines[1].temp == NewFileName(lines[1].target) ||
         lines[1].temp == NamedTemporaryFileOf(DataFileKind::HoleNotes)))
        return Shape::SaveOrDelete;
    bool copy = true;
    bool putBack = true;
    for (const ChangeLine &line : lines) {
        copy = copy && CopiedName(line.target) && line.temp == CopyingFileName(line.target);
        putBack =
            putBack && CopiedName(line.target) && (line.temp.isEmpty() || line.temp == PreviousFileName(line.target));
    }
    return copy ? Shape::Copy : putBack ? Shape::PutBack : Shape::NotOurs;
}

// Whether the golfer of a Save is one there is: the owner (""), or a golfer whose number the golfer file of
// the folder holds. A golfer file that is there but cannot be read is a failure (nothing can be decided).
struct GolferFound {
    bool found = false;
    QString cannotRead; // what failed, when the golfer file could not be read
};

GolferFound FindGolfer(const ChangeFolder &folder, const QString &golfer)
{
    GolferFound result;
    bool isNumber = false;
    const int number = golfer.toInt(&isNumber);
    if (golfer.isEmpty() || !isNumber) {
        result.found = golfer.isEmpty();
        return result;
    }
    std::error_code ec;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(QFile::encodeName(folder.path).toStdString(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (DataFileKindOf(name) != DataFileKind::Golfers)
            continue;
        // Not through a link, and not waiting on a FIFO: such a golfer file cannot be read, as its loader finds.
        const UniqueFd fd(::open(folder.NativePath(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
            result.cannotRead = CannotBeRead(name, SystemErrorText(errno));
            return result;
        }
        if (!S_ISREG(st.st_mode)) {
            result.cannotRead = CannotBeRead(name, QStringLiteral("not a regular file"));
            return result;
        }
        std::array<uint8_t, std::size_t(kGolferRecordLength) * (kMaxGolfers + 1)> bytes{};
        const ssize_t got = ::pread(fd.Get(), bytes.data(), bytes.size(), 0);
        if (got < 0) {
            result.cannotRead = CannotBeRead(name, SystemErrorText(errno));
            return result;
        }
        for (std::size_t at = 0; at + kGolferRecordLength <= std::size_t(got); at += kGolferRecordLength) {
            GolferRecord golferRecord;
            if (Decode(std::span<const uint8_t>(bytes.data() + at, kGolferRecordLength), golferRecord) &&
                golferRecord.Number == number) {
                result.found = true;
                return result;
            }
        }
        return result;
    }
    if (ec)
        result.cannotRead = QStringLiteral("the folder cannot be listed (") +
                            QString::fromLocal8Bit(ec.message().c_str()) + QLatin1Char(')');
    return result;
}

enum class TempState { Missing, Whole, NotWhole };

// True when the temporary file (open as fd, size bytes) ends in tail bytes that are the short final slot of the
// data file target: a rewrite keeps the data file's bytes beyond the records it writes, to its very end.
bool SameShortFinalSlot(const ChangeFolder &folder, int fd, std::size_t size, std::size_t tail, const QString &target)
{
    const UniqueFd data(::open(folder.NativePath(target).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!data.Valid() || ::fstat(data.Get(), &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) != size)
        return false;
    QByteArray ours(qsizetype(tail), '\0'), theirs(qsizetype(tail), '\0');
    const off_t at = off_t(size - tail);
    return ::pread(fd, ours.data(), tail, at) == ssize_t(tail) &&
           ::pread(data.Get(), theirs.data(), tail, at) == ssize_t(tail) && ours == theirs;
}

// A failure of a change found in a folder, with the targets of its record.
FileResult Unfinished(const std::vector<ChangeLine> &lines, const QString &fileName, const QString &reason)
{
    FileResult r = FileResult::Failure(fileName, reason);
    r.unfinished = true;
    for (const ChangeLine &line : lines)
        r.changeFiles.append(line.target);
    return r;
}

// What the temporary file of a line holds: missing (renamed into place already), the writer's own file of
// whole records, or anything else. A file that cannot be read is a failure.
struct TempCheck {
    TempState state = TempState::NotWhole;
    FileResult failure;
};

TempCheck CheckTemporaryFile(const ChangeFolder &folder, Shape shape, const std::vector<ChangeLine> &lines,
                             const ChangeLine &line)
{
    TempCheck found;
    auto cannotRead = [&](const QString &reason) {
        found.failure = Unfinished(lines, line.target, CannotBeRead(line.temp, reason));
        return found;
    };
    // Not through a link, and not waiting on a FIFO.
    const UniqueFd fd(::open(folder.NativePath(line.temp).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ENOENT)
            found.state = TempState::Missing;
        if (errno == ENOENT || errno == ELOOP)
            return found;
        return cannotRead(SystemErrorText(errno));
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return cannotRead(SystemErrorText(errno));
    // A second link would make the change give the target another file's records (or another golfer's).
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1)
        return found;
    const DataFileKind kind = DataFileKindOf(line.target);
    if (kind == DataFileKind::Other) { // a file of another program, copied as it is
        found.state = TempState::Whole;
        return found;
    }
    const std::size_t size = std::size_t(st.st_size);
    const std::size_t tail = size % std::size_t(RecordLengthOf(kind));
    // A copy may end in any short final slot (its loader ignores it); a Save's rewrite only in its data file's own.
    if (tail != 0 && shape == Shape::SaveOrDelete &&
        (line.temp != NewFileName(line.target) || !SameShortFinalSlot(folder, fd.Get(), size, tail, line.target)))
        return found;
    const DataFileCheck check = CheckOpenDataFile(fd.Get(), size - tail, kind);
    if (check.problem == DataFileProblem::CannotRead)
        return cannotRead(check.reason);
    if (check)
        found.state = TempState::Whole;
    return found;
}

// Whether a record of the program's form is one of its changes, whole: its shape, the targets of a Save there,
// every temporary file still there the writer's own, those already renamed first.
PendingChange CheckRecord(const ChangeFolder &folder, std::vector<ChangeLine> lines)
{
    PendingChange pending;
    pending.state = PendingChange::State::NotWhole;
    const Shape shape = ShapeOf(lines);
    if (shape == Shape::NotOurs)
        return pending;
    if (shape == Shape::SaveOrDelete) {
        const GolferFound golfer = FindGolfer(folder, GolferOf(lines[0].target));
        if (!golfer.cannotRead.isEmpty()) {
            pending.failure = Unfinished(lines, lines[0].target, golfer.cannotRead);
            return pending;
        }
        if (!golfer.found)
            return pending;
    }
    bool present = false; // a temporary file still there: every one after it must be there too
    for (const ChangeLine &line : lines) {
        if (line.temp.isEmpty())
            continue;
        TempCheck check = CheckTemporaryFile(folder, shape, lines, line);
        if (!check.failure) {
            pending.failure = check.failure;
            return pending;
        }
        if (check.state == TempState::NotWhole || (check.state == TempState::Missing && present))
            return pending;
        present = check.state == TempState::Whole;
    }
    pending.state = PendingChange::State::Whole;
    pending.lines = std::move(lines);
    return pending;
}

// Step 3: renames every temporary file still there over its target (one already renamed is gone), removes
// the targets to be removed, flushes the folder and removes the record.
FileResult CarryOut(const ChangeFolder &folder, const std::vector<ChangeLine> &lines)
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

// Step 2: writes and flushes the record under a temporary name, renames it into place and flushes the
// folder. A failure removes whatever was written of it and names the record.
FileResult WriteRecord(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    FileCalls &calls = *folder.calls;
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
    if (err == 0 && calls.Rename(tempPath.constData(), folder.NativePath(kCommitFileName).constData()) != 0)
        err = errno;
    if (err == 0 && (err = folder.Flush()) == 0)
        return FileResult::Success();
    calls.Unlink(tempPath.constData());
    calls.Unlink(folder.NativePath(kCommitFileName).constData());
    (void)folder.Flush();
    return FileResult::Failure(kCommitFileName, SystemErrorText(err));
}

} // namespace

CommitOutcome CommitChange(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    CommitOutcome outcome;
    if (lines.empty())
        return outcome;
    if (FileResult r = WriteRecord(folder, lines); !r) {
        outcome.result = r;
        return outcome;
    }
    outcome.made = true;
    outcome.result = CarryOut(folder, std::vector<ChangeLine>(lines.begin(), lines.end()));
    return outcome;
}

PendingChange FindPendingChange(const ChangeFolder &folder)
{
    PendingChange pending;
    const QByteArray path = folder.NativePath(kCommitFileName);
    struct stat st {};
    if (folder.calls->Lstat(path.constData(), &st) != 0) {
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
    if (!S_ISREG(st.st_mode) || st.st_size >= (1 << 16))
        return pending;
    const UniqueFd fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno != ELOOP && errno != ENOENT)
            pending.failure = Unfinished({}, kCommitFileName, CannotBeRead(kCommitFileName, SystemErrorText(errno)));
        return pending;
    }
    QByteArray bytes(qsizetype(st.st_size), '\0');
    if (::pread(fd.Get(), bytes.data(), std::size_t(bytes.size()), 0) != st.st_size) {
        pending.failure = Unfinished({}, kCommitFileName, CannotBeRead(kCommitFileName, SystemErrorText(errno)));
        return pending;
    }
    std::optional<std::vector<ChangeLine>> lines = ParseRecord(bytes);
    if (!lines)
        return pending;
    return CheckRecord(folder, std::move(*lines));
}

FileResult FinishPendingChange(const ChangeFolder &folder)
{
    PendingChange pending = FindPendingChange(folder);
    if (!pending.failure)
        return pending.failure;
    switch (pending.state) {
    case PendingChange::State::None:
        return FileResult::Success();
    case PendingChange::State::Whole:
        return CarryOut(folder, pending.lines);
    case PendingChange::State::NotWhole:
        break;
    }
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
    std::error_code ec;
    namespace fs = std::filesystem;
    QStringList leftovers;
    for (fs::directory_iterator it(QFile::encodeName(folder.path).toStdString(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (IsChangeLeftover(name))
            leftovers.append(name);
    }
    for (const QString &name : leftovers) {
        // A write that stopped between setting its file aside and renaming the new one into place (a file
        // system without hard links) left the file under its kept name alone: it goes back.
        if (name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".old"))) {
            const QString target = name.mid(1, name.size() - 5);
            struct stat st {};
            if (::lstat(folder.NativePath(target).constData(), &st) != 0 && errno == ENOENT) {
                folder.calls->Rename(folder.NativePath(name).constData(), folder.NativePath(target).constData());
                continue;
            }
        }
        folder.calls->Unlink(folder.NativePath(name).constData()); // one that stays goes at the next recovery
    }
    if (!leftovers.isEmpty())
        (void)folder.Flush();
    return FileResult::Success();
}
