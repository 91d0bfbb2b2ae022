#include "model/change_acceptance.h"

#include "model/data_file_names.h"
#include "model/file_commit.h"
#include "model/record_check.h"
#include "model/records.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Refusal = ChangeCheck::Refusal;

// SetAsideGone: the removal of the files a restore set aside, before it replaces anything or once it is kept.
enum class Shape { NotOurs, SaveOrDelete, Copy, PutBack, SetAsideGone };

ChangeCheck Refused(Refusal refusal, const QString &fileName, const QString &reason)
{
    ChangeCheck check;
    check.refusal = refusal;
    check.fileName = fileName;
    check.reason = reason;
    return check;
}

// The golfer whose round, note or range file name is, as the name spells his number: "" for the owner's
// round.dat, note.dat and range.dat, "3" for r3.dat, n3.dat and ra3.dat, "03" for r03.dat.
QString GolferOf(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QStringLiteral("round.dat") || lower == QStringLiteral("note.dat") ||
        lower == QStringLiteral("range.dat"))
        return QString();
    const qsizetype from = DataFileKindOf(name) == DataFileKind::RangeVisits ? 2 : 1;
    return lower.mid(from, lower.size() - 4 - from);
}

// True for the owner (""), and for a golfer's number spelled as the program spells it.
bool SpelledAsTheProgramSpells(const QString &golfer)
{
    bool isNumber = false;
    const int number = golfer.toInt(&isNumber);
    return golfer.isEmpty() || (isNumber && QString::number(number) == golfer);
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
    bool setAsideGone = true;
    for (const ChangeLine &line : lines) {
        copy = copy && IsCopiedDataFileName(line.target) && line.temp == CopyingFileName(line.target);
        putBack = putBack && IsCopiedDataFileName(line.target) &&
                  (line.temp.isEmpty() || line.temp == PreviousFileName(line.target));
        const QString setAsideOf = line.target.mid(1, line.target.size() - 10); // ".<name>.previous"
        setAsideGone = setAsideGone && line.temp.isEmpty() && IsCopiedDataFileName(setAsideOf) &&
                       line.target == PreviousFileName(setAsideOf);
    }
    return copy ? Shape::Copy : putBack ? Shape::PutBack : setAsideGone ? Shape::SetAsideGone : Shape::NotOurs;
}

// The owner's files, which the data folder always holds (a start creates them): no restore creates one.
bool IsOwnersFile(const QString &name)
{
    const QString lower = name.toLower();
    for (const char *owners : {"licence.dat", "course.dat", "golfer.dat", "round.dat", "note.dat", "range.dat"})
        if (lower == QLatin1String(owners))
            return true;
    return false;
}

// Whether the golfer of a Save is one there is: the owner (""), or a golfer whose number, spelled as the
// program spells it, the golfer file of the folder holds. The golfer file is found and read as its loader
// finds and reads it (FindFileInFolder, through a link); one that cannot be read is a failure (nothing can be
// decided).
struct GolferFound {
    bool found = false;
    QString cannotRead; // what failed, when the golfer file could not be read
};

GolferFound FindGolfer(const ChangeFolder &folder, const QString &golfer)
{
    GolferFound result;
    if (golfer.isEmpty() || !SpelledAsTheProgramSpells(golfer)) {
        result.found = golfer.isEmpty();
        return result;
    }
    const int number = golfer.toInt();
    FileCalls &calls = *folder.calls;
    const FoundName golferFile = FindFileInFolder(folder.path, kGolferFileName, calls);
    result.cannotRead = golferFile.failure;
    if (golferFile.name.isEmpty() || !result.cannotRead.isEmpty())
        return result;
    const QString &name = golferFile.name;
    // Not waiting on a FIFO: such a golfer file cannot be read, as its loader finds.
    const UniqueFd fd(calls.Open(folder.NativePath(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0), &calls);
    struct stat st {};
    if (!fd.Valid() || calls.Fstat(fd.Get(), &st) != 0) {
        result.cannotRead = CannotBeRead(name, SystemErrorText(errno));
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.cannotRead = CannotBeRead(name, kNotARegularFile);
        return result;
    }
    // Its first records, as many as any golfer file the loader takes holds, and one more.
    std::array<uint8_t, std::size_t(kGolferRecordLength) * (kMaxGolfers + 1)> bytes{};
    const ssize_t got = ReadAt(calls, fd.Get(), bytes.data(), bytes.size(), 0);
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

// A record of removals alone has no file of its own to show that a restore made it: it removes only files a
// restore can have created, never one of the owner's (the data folder always holds them), nor a name the
// program never gives a file of its kind (a golfer's number spelled otherwise, a name that another entry of
// the folder has in another case). Why target is not one, or empty.
QString RemovalRefused(const QString &target, const QStringList &entries)
{
    const DataFileKind kind = DataFileKindOf(target);
    const bool golfersFile =
        kind == DataFileKind::Rounds || kind == DataFileKind::HoleNotes || kind == DataFileKind::RangeVisits;
    if (IsOwnersFile(target) || (golfersFile && !SpelledAsTheProgramSpells(GolferOf(target))))
        return QStringLiteral("the file ") + target + QStringLiteral(" would be removed");
    for (const QString &entry : entries)
        if (entry != target && entry.compare(target, Qt::CaseInsensitive) == 0)
            return QStringLiteral("the file ") + target + QStringLiteral(" would be removed beside ") + entry;
    return {};
}

// One spelling per name: a target that the folder does not hold, while it holds a name alike in case, would be
// a second spelling of that name (on a file system that does not tell cases apart, that very file). Why target
// is one, or empty.
QString SecondSpelling(const QString &target, const QStringList &entries)
{
    if (entries.contains(target))
        return {};
    for (const QString &entry : entries)
        if (entry.compare(target, Qt::CaseInsensitive) == 0)
            return QStringLiteral("the file ") + target + QStringLiteral(" would be made beside ") + entry;
    return {};
}

// The rules of the lines alone (TempFiles::NotYetWritten); shape is what the lines are, when they are
// recordable names all different.
ChangeCheck CheckLines(const ChangeFolder &folder, std::span<const ChangeLine> lines, Shape &shape)
{
    shape = Shape::NotOurs;
    if (lines.empty())
        return Refused(Refusal::NotOurs, kCommitFileName, QStringLiteral("the change names no file"));
    const QString &first = lines.front().target;
    for (const ChangeLine &line : lines) {
        for (const QString &name : {line.temp, line.target}) {
            if (!IsRecordableName(name) && !(name.isEmpty() && line.temp.isEmpty()))
                return Refused(Refusal::NotOurs, first,
                               QStringLiteral("the name ") + name + QStringLiteral(" cannot be recorded"));
        }
    }
    if (RecordText(lines).size() > kMaxCommitRecordSize)
        return Refused(Refusal::NotOurs, first,
                       QStringLiteral("the change names too many files (%1) to be recorded").arg(lines.size()));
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
                return Refused(Refusal::NotOurs, first,
                               other == name ? QStringLiteral("the file ") + name + QStringLiteral(" is named twice")
                                             : QStringLiteral("the files ") + other + QStringLiteral(" and ") + name +
                                                   QStringLiteral(" have names that differ only in case"));
            }
            seen << name;
        }
    }
    shape = ShapeOf(lines);
    if (shape == Shape::NotOurs)
        return Refused(Refusal::NotOurs, first, QStringLiteral("it is not a change the program makes"));
    if (shape == Shape::SaveOrDelete) {
        const GolferFound golfer = FindGolfer(folder, GolferOf(first));
        if (!golfer.cannotRead.isEmpty())
            return Refused(Refusal::CannotRead, first, golfer.cannotRead);
        if (!golfer.found)
            return Refused(Refusal::NotOurs, first,
                           QStringLiteral("it is the file of no golfer the golfer file holds"));
    }
    QString cannotList;
    const QStringList entries = FolderEntries(folder.path, cannotList);
    if (!cannotList.isEmpty())
        return Refused(Refusal::CannotRead, first, cannotList);
    const bool removalsAlone =
        std::all_of(lines.begin(), lines.end(), [](const ChangeLine &line) { return line.temp.isEmpty(); });
    for (const ChangeLine &line : lines) {
        if (removalsAlone) {
            if (const QString refused = RemovalRefused(line.target, entries); !refused.isEmpty())
                return Refused(Refusal::NotOurs, first, refused);
        } else if (const QString refused = SecondSpelling(line.target, entries); !refused.isEmpty()) {
            return Refused(Refusal::NotOurs, first, refused);
        } else if (line.temp.isEmpty() && folder.isDataFolder && IsOwnersFile(line.target)) {
            // Nor does a putting back that restores other files remove one of them.
            return Refused(Refusal::NotOurs, first,
                           QStringLiteral("the file ") + line.target + QStringLiteral(" would be removed"));
        }
        bool notLookedAt = false;
        if (const QString link = folder.LinkNotReplaced(line.target, &notLookedAt); !link.isEmpty())
            return Refused(notLookedAt ? Refusal::CannotRead : Refusal::NotOurs, first, link);
    }
    return {};
}

// Whether the temporary file of the line (open as fd, size bytes) ends in tail bytes that are the short final
// slot of its data file: a rewrite keeps the data file's bytes beyond the records it writes, to its very end.
// The data file is read as its loader reads it. What could not be read is a failure (cannotRead says why).
bool SameShortFinalSlot(const ChangeFolder &folder, const ChangeLine &line, int fd, std::size_t size, std::size_t tail,
                        QString &cannotRead)
{
    FileCalls &calls = *folder.calls;
    const UniqueFd data(calls.Open(folder.NativePath(line.target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0),
                        &calls);
    if (!data.Valid()) {
        if (errno != ENOENT)
            cannotRead = CannotBeRead(line.target, SystemErrorText(errno));
        return false;
    }
    struct stat st {};
    if (calls.Fstat(data.Get(), &st) != 0) {
        cannotRead = CannotBeRead(line.target, SystemErrorText(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode) || std::size_t(st.st_size) != size)
        return false;
    std::vector<uint8_t> ours(tail), theirs(tail);
    const off_t at = off_t(size - tail);
    if (ReadAt(calls, fd, ours.data(), tail, at) < 0) {
        cannotRead = CannotBeRead(line.temp, SystemErrorText(errno));
        return false;
    }
    if (ReadAt(calls, data.Get(), theirs.data(), tail, at) < 0) {
        cannotRead = CannotBeRead(line.target, SystemErrorText(errno));
        return false;
    }
    return ours == theirs;
}

// What the temporary file of a line is: missing (renamed into place already), the writer's own, or a refusal
// saying what is wrong with it or what could not be read of it.
struct TempCheck {
    bool missing = false;
    ChangeCheck check;
};

TempCheck CheckTemporaryFile(const ChangeFolder &folder, Shape shape, const ChangeLine &line)
{
    TempCheck found;
    auto refuse = [&](Refusal refusal, const QString &reason) {
        found.check = Refused(refusal, line.target, reason);
        return found;
    };
    auto notOwn = [&](const QString &what) { return refuse(Refusal::TempFile, line.temp + QLatin1Char(' ') + what); };
    // Not through a link, and not waiting on a FIFO.
    FileCalls &calls = *folder.calls;
    const UniqueFd fd(
        calls.Open(folder.NativePath(line.temp).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0),
        &calls);
    if (!fd.Valid()) {
        if (errno == ENOENT) {
            found.missing = true;
            return found;
        }
        if (errno == ELOOP)
            return notOwn(QStringLiteral("is a symbolic link"));
        return refuse(Refusal::CannotRead, CannotBeRead(line.temp, SystemErrorText(errno)));
    }
    struct stat st {};
    if (calls.Fstat(fd.Get(), &st) != 0)
        return refuse(Refusal::CannotRead, CannotBeRead(line.temp, SystemErrorText(errno)));
    if (!S_ISREG(st.st_mode))
        return notOwn(QStringLiteral("is ") + kNotARegularFile);
    // The user's own file, set aside byte for byte: a restore may be made precisely over a damaged one, and a
    // second name given to it since (a snapshot of the folder made of hard links) leaves it the user's own.
    if (shape == Shape::PutBack)
        return found;
    // A second link would make the change give the target another file's records (or another golfer's).
    if (st.st_nlink != 1)
        return notOwn(QStringLiteral("has another link"));
    const DataFileKind kind = DataFileKindOf(line.target);
    if (kind == DataFileKind::Other) // a file of another program, copied as it is
        return found;
    const std::size_t size = std::size_t(st.st_size);
    const std::size_t tail = size % std::size_t(RecordLengthOf(kind));
    // A copy may end in any short final slot (its loader ignores it); a Save's rewrite only in its data file's own.
    if (tail != 0 && shape == Shape::SaveOrDelete) {
        if (line.temp != NewFileName(line.target))
            return notOwn(QStringLiteral("does not hold whole records"));
        QString cannotRead;
        const bool same = SameShortFinalSlot(folder, line, fd.Get(), size, tail, cannotRead);
        if (!cannotRead.isEmpty())
            return refuse(Refusal::CannotRead, cannotRead);
        if (!same)
            return notOwn(QStringLiteral("does not end in the short final slot of ") + line.target);
    }
    const DataFileCheck check = CheckOpenDataFile(fd.Get(), size - tail, kind, calls);
    switch (check.problem) {
    case DataFileProblem::None:
        break;
    case DataFileProblem::CannotRead:
        return refuse(Refusal::CannotRead, CannotBeRead(line.temp, check.reason));
    case DataFileProblem::NotWholeRecords:
        return notOwn(QStringLiteral("does not hold whole records"));
    case DataFileProblem::TooManyRecords:
        return notOwn(TooManyRecordsText(kind));
    case DataFileProblem::BadRecord:
        return refuse(Refusal::TempFile, QStringLiteral("record %1 of ").arg(check.record) + line.temp +
                                             QStringLiteral(" cannot be read"));
    }
    return found;
}

// Every temporary file still there the writer's own, those already renamed first.
ChangeCheck CheckTemporaryFiles(const ChangeFolder &folder, std::span<const ChangeLine> lines, Shape shape)
{
    QString present; // a temporary file still there: every one after it must be there too
    for (const ChangeLine &line : lines) {
        if (line.temp.isEmpty())
            continue;
        const TempCheck found = CheckTemporaryFile(folder, shape, line);
        if (!found.check)
            return found.check;
        if (found.missing && !present.isEmpty())
            return Refused(Refusal::TempFile, line.target,
                           line.temp + QStringLiteral(" is missing, though ") + present +
                               QStringLiteral(" before it is still there"));
        if (!found.missing)
            present = line.temp;
    }
    return {};
}

} // namespace

FileResult ChangeCheck::ToResult() const
{
    return refusal == Refusal::None ? FileResult::Success() : FileResult::Failure(fileName, reason);
}

ChangeCheck CheckChange(const ChangeFolder &folder, std::span<const ChangeLine> lines, TempFiles tempFiles)
{
    Shape shape = Shape::NotOurs;
    ChangeCheck check = CheckLines(folder, lines, shape);
    if (check && tempFiles == TempFiles::AsTheyStand)
        check = CheckTemporaryFiles(folder, lines, shape);
    check.copy = shape == Shape::Copy || shape == Shape::PutBack || shape == Shape::SetAsideGone;
    return check;
}

FileResult AcceptChange(const ChangeFolder &folder, std::span<const ChangeLine> lines, TempFiles tempFiles)
{
    return CheckChange(folder, lines, tempFiles).ToResult();
}
