#include "model/file_commit.h"

#include "model/change_acceptance.h"
#include "model/data_file_names.h"
#include "model/record_check.h"
#include "model/records.h"

#include <QFile>

#include <algorithm>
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

QString ChangeFolder::LinkNotReplaced(const QString &name) const
{
    struct stat st {};
    if (::lstat(NativePath(name).constData(), &st) == 0 && S_ISLNK(st.st_mode))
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

// A name that stays in the folder, and that a line of the record holds as it is.
bool PlainName(const QString &name)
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

Shape ShapeOf(std::span<const ChangeLine> lines)
{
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

// The owner's files, which the data folder always holds (a start creates them): no restore creates one.
bool OwnersFile(const QString &name)
{
    const QString lower = name.toLower();
    for (const char *owners : {"licence.dat", "course.dat", "golfer.dat", "round.dat", "note.dat", "range.dat"})
        if (lower == QLatin1String(owners))
            return true;
    return false;
}

// Every entry of the folder; a folder that cannot be listed to its end is a failure (cannotList says why).
QStringList FolderEntries(const ChangeFolder &folder, QString &cannotList)
{
    QStringList names;
    std::error_code ec;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(QFile::encodeName(folder.path).toStdString(), ec), end; !ec && it != end;
         it.increment(ec))
        names.append(QFile::decodeName(QByteArray::fromStdString(it->path().filename().string())));
    if (ec)
        cannotList = CannotBeListed(folder.path, ec);
    return names;
}

// Whether the golfer of a Save is one there is: the owner (""), or a golfer whose number, spelled as the
// program spells it, the golfer file of the folder holds. The golfer file is read as its loader reads it
// (through a link); one that cannot be read is a failure (nothing can be decided).
struct GolferFound {
    bool found = false;
    QString cannotRead; // what failed, when the golfer file could not be read
};

GolferFound FindGolfer(const ChangeFolder &folder, const QString &golfer)
{
    GolferFound result;
    bool isNumber = false;
    const int number = golfer.toInt(&isNumber);
    if (golfer.isEmpty() || !isNumber || QString::number(number) != golfer) {
        result.found = golfer.isEmpty();
        return result;
    }
    const QStringList names = FolderEntries(folder, result.cannotRead);
    if (!result.cannotRead.isEmpty())
        return result;
    for (const QString &name : names) {
        if (DataFileKindOf(name) != DataFileKind::Golfers)
            continue;
        // Not waiting on a FIFO: such a golfer file cannot be read, as its loader finds.
        const UniqueFd fd(::open(folder.NativePath(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
            result.cannotRead = CannotBeRead(name, SystemErrorText(errno));
            return result;
        }
        if (!S_ISREG(st.st_mode)) {
            result.cannotRead = CannotBeRead(name, kNotARegularFile);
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
    return result;
}

// What AcceptChange finds of a change: its shape, and what stands in the way of it (why it is not one the
// recovery carries out, or what could not be read to decide it).
struct Acceptance {
    Shape shape = Shape::NotOurs;
    QString notOurs;
    QString cannotRead;
    bool Accepted() const { return shape != Shape::NotOurs && notOurs.isEmpty() && cannotRead.isEmpty(); }
};

Acceptance Accept(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    Acceptance a;
    if (lines.empty()) {
        a.notOurs = QStringLiteral("the change names no file");
        return a;
    }
    for (const ChangeLine &line : lines) {
        for (const QString &name : {line.temp, line.target}) {
            if (!PlainName(name) && !(name.isEmpty() && line.temp.isEmpty())) {
                a.notOurs = QStringLiteral("the name ") + name + QStringLiteral(" cannot be recorded");
                return a;
            }
        }
    }
    if (RecordText(lines).size() > kMaxCommitRecordSize) {
        a.notOurs = QStringLiteral("the change names too many files (%1) to be recorded").arg(lines.size());
        return a;
    }
    // Each target and each temporary name once, in any case: on a file system that does not tell cases apart
    // one would replace the other. The targets are looked at first, so that the message names them.
    QStringList seen;
    for (const bool targets : {true, false}) {
        for (const ChangeLine &line : lines) {
            const QString &name = targets ? line.target : line.temp;
            if (name.isEmpty())
                continue;
            for (const QString &other : seen) {
                if (other.compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                a.notOurs = other == name ? QStringLiteral("the file ") + name + QStringLiteral(" is named twice")
                                          : QStringLiteral("the files ") + other + QStringLiteral(" and ") + name +
                                                QStringLiteral(" have names that differ only in case");
                return a;
            }
            seen << name;
        }
    }
    const Shape shape = ShapeOf(lines);
    if (shape == Shape::NotOurs) {
        a.notOurs = QStringLiteral("it is not a change the program makes");
        return a;
    }
    a.shape = shape;
    if (shape == Shape::SaveOrDelete) {
        const GolferFound golfer = FindGolfer(folder, GolferOf(lines[0].target));
        a.cannotRead = golfer.cannotRead;
        if (golfer.cannotRead.isEmpty() && !golfer.found)
            a.notOurs = QStringLiteral("it is the file of no golfer the golfer file holds");
        if (!a.Accepted())
            return a;
    }
    // A record of removals alone has no file of its own to show that a restore made it: it removes only
    // files a restore can have created, never one of the owner's (the data folder always holds them), nor a
    // name the program never gives a file of its kind (a golfer's number spelled otherwise, a name that
    // another file of the folder has in another case).
    const bool removalsAlone =
        std::all_of(lines.begin(), lines.end(), [](const ChangeLine &line) { return line.temp.isEmpty(); });
    QStringList entries;
    if (removalsAlone) {
        entries = FolderEntries(folder, a.cannotRead);
        if (!a.cannotRead.isEmpty())
            return a;
    }
    for (const ChangeLine &line : lines) {
        if (removalsAlone) {
            const DataFileKind kind = DataFileKindOf(line.target);
            const QString lower = line.target.toLower();
            const QString golfer =
                kind == DataFileKind::RangeVisits ? lower.mid(2, lower.size() - 6) : lower.mid(1, lower.size() - 5);
            const bool golfersFile =
                kind == DataFileKind::Rounds || kind == DataFileKind::HoleNotes || kind == DataFileKind::RangeVisits;
            const bool otherSpelling =
                golfersFile && !OwnersFile(line.target) && QString::number(golfer.toInt()) != golfer;
            if (OwnersFile(line.target) || otherSpelling) {
                a.notOurs = QStringLiteral("the file ") + line.target + QStringLiteral(" would be removed");
                return a;
            }
            for (const QString &entry : entries) {
                if (entry != line.target && entry.compare(line.target, Qt::CaseInsensitive) == 0) {
                    a.notOurs =
                        QStringLiteral("the file ") + line.target + QStringLiteral(" would be removed beside ") + entry;
                    return a;
                }
            }
        }
        if (const QString link = folder.LinkNotReplaced(line.target); !link.isEmpty()) {
            a.notOurs = link;
            return a;
        }
    }
    return a;
}

enum class TempState { Missing, Whole, NotWhole };

// True when the temporary file (open as fd, size bytes) ends in tail bytes that are the short final slot of the
// data file target: a rewrite keeps the data file's bytes beyond the records it writes, to its very end. The
// data file is read as its loader reads it.
bool SameShortFinalSlot(const ChangeFolder &folder, int fd, std::size_t size, std::size_t tail, const QString &target)
{
    const UniqueFd data(::open(folder.NativePath(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!data.Valid() || ::fstat(data.Get(), &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) != size)
        return false;
    QByteArray ours(qsizetype(tail), '\0'), theirs(qsizetype(tail), '\0');
    const off_t at = off_t(size - tail);
    return ::pread(fd, ours.data(), tail, at) == ssize_t(tail) &&
           ::pread(data.Get(), theirs.data(), tail, at) == ssize_t(tail) && ours == theirs;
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

// Whether a record of the program's form is one of its changes, whole: AcceptChange's check, then every
// temporary file still there the writer's own, those already renamed first.
PendingChange CheckRecord(const ChangeFolder &folder, std::vector<ChangeLine> lines)
{
    PendingChange pending;
    pending.state = PendingChange::State::NotWhole;
    const Acceptance accepted = Accept(folder, lines);
    const Shape shape = accepted.shape;
    pending.copy = shape == Shape::Copy || shape == Shape::PutBack;
    if (!accepted.cannotRead.isEmpty()) {
        pending.failure = Unfinished(lines, lines.front().target, accepted.cannotRead);
        return pending;
    }
    if (!accepted.Accepted())
        return pending;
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

// Step 2: writes and flushes the record under a temporary name, renames it into place and flushes the
// folder. A failure removes whatever was written of it and names the record.
FileResult WriteRecord(const ChangeFolder &folder, std::span<const ChangeLine> lines)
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
    if (err == 0 && calls.Rename(tempPath.constData(), folder.NativePath(kCommitFileName).constData()) != 0)
        err = errno;
    if (err == 0 && (err = folder.Flush()) == 0)
        return FileResult::Success();
    calls.Unlink(tempPath.constData());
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

FileResult AcceptChange(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    const Acceptance accepted = Accept(folder, lines);
    if (accepted.Accepted())
        return FileResult::Success();
    const QString first = lines.empty() ? kCommitFileName : lines.front().target;
    return FileResult::Failure(first, accepted.cannotRead.isEmpty() ? accepted.notOurs : accepted.cannotRead);
}

CommitOutcome CommitChange(const ChangeFolder &folder, std::span<const ChangeLine> lines)
{
    CommitOutcome outcome;
    if (lines.empty())
        return outcome;
    if (FileResult r = AcceptChange(folder, lines); !r) {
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

FileResult DropChange(const ChangeFolder &folder)
{
    if (folder.calls->Unlink(folder.NativePath(kCommitFileName).constData()) != 0)
        return FileResult::Failure(kCommitFileName, errno == ENOENT
                                                        ? kCommitFileName + QStringLiteral(" is gone")
                                                        : folder.InTheWay(kCommitFileName, errno));
    // Gone from the folder, the change is dropped: a flush that fails changes nothing the program could mend.
    (void)folder.Flush();
    return FileResult::Success();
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
    return CheckRecord(folder, std::move(*lines));
}

FileResult FinishPendingChange(const ChangeFolder &folder)
{
    PendingChange pending = FindPendingChange(folder);
    if (!pending.failure)
        return pending.failure;
    if (pending.state == PendingChange::State::None)
        return FileResult::Success();
    // Outside the data folder only a copy's record is the program's to finish or remove: another one (a data
    // folder's own, copied there by hand, or anybody's file of that name) stays, and the change of the folder
    // waits until it is gone.
    if (!folder.isDataFolder && !pending.copy)
        return FileResult::Failure(kCommitFileName, QStringLiteral("it holds ") + kCommitFileName +
                                                        QStringLiteral(", which is no record of a backup or a "
                                                                       "restore; it has been left as it was"));
    if (pending.state == PendingChange::State::Whole)
        return CarryOut(folder, pending.lines);
    // Not a change of this program's, whole: it is no commit, and it is removed. One that cannot be removed is
    // no change left unfinished either: the failure says what is in the way.
    if (const int err = folder.RemoveIfThere(kCommitFileName); err != 0)
        return FileResult::Failure(kCommitFileName, folder.InTheWay(kCommitFileName, err));
    return FileResult::Success();
}

namespace {
// A file that a copy which never reached its record left behind.
bool IsCopyLeftover(const QString &fileName)
{
    if (fileName == RecordTempName())
        return true;
    for (const char *end : {".copying", ".previous"}) {
        const QLatin1String suffix(end);
        if (fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(suffix) &&
            fileName.chopped(suffix.size()).endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) &&
            fileName.size() > suffix.size() + 5)
            return true;
    }
    return false;
}
} // namespace

FileResult RecoverFolder(const ChangeFolder &folder)
{
    if (FileResult r = FinishPendingChange(folder); !r)
        return r;
    // With no change under way, every temporary file is a leftover of a change that never reached its record.
    QString cannotList;
    QStringList leftovers = FolderEntries(folder, cannotList);
    leftovers.removeIf(
        [&](const QString &name) { return !(folder.isDataFolder ? IsChangeLeftover(name) : IsCopyLeftover(name)); });
    for (const QString &name : leftovers) {
        // A write that stopped between setting its file aside and renaming the new one into place (a file
        // system without hard links) left the file under its kept name alone: it goes back.
        if (folder.isDataFolder && name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".old"))) {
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
