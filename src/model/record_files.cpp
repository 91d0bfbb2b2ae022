#include "model/record_files.h"

#include "model/record_check.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString DataFolderPath()
{
    return gDataFolder.isEmpty() ? QStringLiteral(".") : gDataFolder;
}

QByteArray EncodedPath(const QString &path)
{
    return QFile::encodeName(path);
}

// Every entry of the data folder whose name equals fileName without regard to case, in code-point
// order. A folder that cannot be listed to its end sets ec.
QStringList NamesLike(const QString &fileName, std::error_code &ec)
{
    QStringList found;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(EncodedPath(DataFolderPath()).toStdString(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            found.append(name);
    }
    if (ec)
        return {};
    std::sort(found.begin(), found.end());
    return found;
}

// A data file opened for reading. The open never waits (a FIFO named like a data file would hold an
// ordinary open until some writer came), and anything but a regular file is refused: it is a file
// that cannot be read.
struct OpenedFile {
    UniqueFd fd;
    std::size_t size = 0;
    bool missing = false; // no file of that name (no descriptor, no failure)
};

FileResult OpenForReading(const QString &fileName, OpenedFile &out, FileCalls &calls = SystemFileCalls())
{
    QString path;
    if (FileResult r = FindDataFile(fileName, path, calls); !r)
        return r;
    out.fd = UniqueFd(calls.Open(EncodedPath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0), &calls);
    if (!out.fd.Valid()) {
        if (errno == ENOENT) {
            out.missing = true;
            return FileResult::Success();
        }
        return FileResult::Failure(fileName, SystemErrorText(errno));
    }
    struct stat st {};
    if (calls.Fstat(out.fd.Get(), &st) != 0)
        return FileResult::Failure(fileName, SystemErrorText(errno));
    if (!S_ISREG(st.st_mode))
        return FileResult::Failure(fileName, kNotARegularFile);
    const int flags = calls.Fcntl(out.fd.Get(), F_GETFL, 0);
    if (flags == -1 || calls.Fcntl(out.fd.Get(), F_SETFL, flags & ~O_NONBLOCK) == -1)
        return FileResult::Failure(fileName, SystemErrorText(errno));
    out.size = std::size_t(st.st_size);
    return FileResult::Success();
}

// As OpenForReading; a missing file is created empty first.
FileResult OpenOrCreate(const QString &fileName, OpenedFile &out)
{
    if (FileResult r = OpenForReading(fileName, out); !r || !out.missing)
        return r;
    if (FileResult r = EnsureDataFileExists(fileName); !r)
        return r;
    out = {};
    if (FileResult r = OpenForReading(fileName, out); !r || !out.missing)
        return r;
    return FileResult::Failure(fileName, SystemErrorText(ENOENT));
}

// Reads the whole data file, creating it empty when it does not exist, in pieces of whole slots into a
// buffer of a few hundred kilobytes: each piece is handed to takePiece(bytes) while it is still in the
// processor's cache, which may stop the read by returning false. A file longer than maxSize is refused
// (tooLong names why) before anything is read: a huge or sparse file cannot exhaust the memory. The size
// of the file is given to start(size) first.
template <typename Start, typename TakePiece>
FileResult ReadDataFile(const QString &fileName, std::size_t maxSize, const QString &tooLong, std::size_t pieceLength,
                        Start start, TakePiece takePiece)
{
    OpenedFile file;
    if (FileResult r = OpenOrCreate(fileName, file); !r)
        return r;
    if (file.size > maxSize)
        return FileResult::Failure(fileName, tooLong);
    start(file.size);
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[std::max<std::size_t>(std::min(file.size, pieceLength), 1)]);
    std::size_t done = 0;
    std::size_t filled = 0; // bytes of the piece in hand
    while (done < file.size) {
        const std::size_t want = std::min(file.size - done, pieceLength - filled);
        const ssize_t n = ::read(file.fd.Get(), buffer.get() + filled, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return FileResult::Failure(fileName, SystemErrorText(n < 0 ? errno : EIO));
        done += std::size_t(n);
        filled += std::size_t(n);
        if (filled == pieceLength || done == file.size) {
            if (!takePiece(std::span<const uint8_t>(buffer.get(), filled)))
                return FileResult::Failure(fileName, QStringLiteral("a record cannot be read"));
            filled = 0;
        }
    }
    return FileResult::Success();
}

// The table that the last load of R replaced, kept for the next load: a load decodes over its records, so
// that the memory the records are written to is at hand (memory written for the first time costs far more
// than the copy of the records itself), and no record has to be made new or destroyed.
template <typename R>
std::vector<R> &SpareTable()
{
    static std::vector<R> spare;
    return spare;
}

// A record file read whole and decoded: every slot could be decoded, the count is within its limit.
// Nothing of the shared state changes until it is stored with StoreRecords, which cannot fail.
template <typename R>
struct CheckedFile {
    std::vector<R> records; // the records decoded (and after them, until the read ends, those of the spare table)
    int count = 0;
    int16_t highestId = INT16_MIN; // of a round file: the highest RoundRecord.Id

    CheckedFile() = default;
    CheckedFile(const CheckedFile &) = delete;
    CheckedFile &operator=(const CheckedFile &) = delete;
    // The table that StoreRecords replaced (or the records of a file that failed) becomes the spare table.
    ~CheckedFile()
    {
        if (records.capacity() > SpareTable<R>().capacity())
            records.swap(SpareTable<R>());
    }

    // Room for n records: the spare table when it has room for them and is not much larger (the room of a
    // much longer earlier file is given back).
    void TakeSpareTable(std::size_t n)
    {
        std::vector<R> &spare = SpareTable<R>();
        if (spare.capacity() >= n && spare.capacity() <= 2 * n + 64)
            records.swap(spare);
        std::vector<R>().swap(spare);
        records.reserve(n);
    }
    // The record that the next slot is decoded into: the spare table's next one, else a new one.
    R &Next()
    {
        const std::size_t i = std::size_t(count++);
        return i < records.size() ? records[i] : records.emplace_back();
    }
};

// Elements after the records that the loaders' tables get (StoreRecords): room for them is taken with the
// records, so that nothing moves when they are added.
constexpr int kExtraElements = 2;

template <typename R>
FileResult ReadChecked(const QString &fileName, int limit, CheckedFile<R> &out)
{
    constexpr std::size_t L = RecordLength<R>;
    const std::size_t piece = ((std::size_t(1) << 18) / L) * L; // whole slots only
    auto start = [&](std::size_t size) { out.TakeSpareTable(size / L + kExtraElements); };
    // Decodes the slots that lie wholly in the piece (pieces are whole slots, but for the last, whose short
    // final slot is ignored) straight into the new table: the file's bytes are read from memory once.
    auto takePiece = [&](std::span<const uint8_t> bytes) {
        for (std::size_t off = 0; off + L <= bytes.size(); off += L) {
            const std::span<const uint8_t> slot = bytes.subspan(off, L);
            R &r = out.Next();
            if (!Decode(slot, r) || !DecodedSlotLoadable<R>(slot)) // every field of r is written
                return false;
            if constexpr (std::is_same_v<R, RoundRecord>)
                out.highestId = std::max(out.highestId, r.Id);
        }
        return true;
    };
    // The longest file within the limit: limit records and a short final slot.
    const std::size_t maxSize = (std::size_t(limit) + 1) * L - 1;
    if (FileResult r =
            ReadDataFile(fileName, maxSize, QStringLiteral("more than %1 records").arg(limit), piece, start, takePiece);
        !r)
        return r;
    out.records.resize(std::size_t(out.count)); // the spare table's records beyond go
    return FileResult::Success();
}

// Stores the records as elements 1 to count of the array, which gets count + extra elements (none at all for
// an empty file when emptyHasNone; extra at most kExtraElements). The elements after the records are new ones.
template <typename R>
void StoreRecords(CheckedFile<R> &checked, int extra, bool emptyHasNone, OneBasedArray<R> &array)
{
    const int n = checked.count;
    const std::size_t upper = n == 0 && emptyHasNone ? 0 : std::size_t(n + extra);
    checked.records.resize(upper); // new elements after the records
    array.vec().swap(checked.records);
}

struct SettingsData {
    std::array<uint8_t, kOwnerSettingsRecordLength> buffer{};
    OwnerSettingsRecord record;
};

FileResult ReadSettings(SettingsData &out)
{
    // Only the first record of licence.dat is used: just its bytes are read.
    OpenedFile file;
    if (FileResult r = OpenOrCreate(kSettingsFileName, file); !r)
        return r;
    out.buffer.fill(0);
    if (ReadAt(SystemFileCalls(), file.fd.Get(), out.buffer.data(), out.buffer.size(), 0) < 0)
        return FileResult::Failure(kSettingsFileName, SystemErrorText(errno));
    Decode(out.buffer, out.record);
    return FileResult::Success();
}

struct GolferData {
    IndexedArray<GolferRecord, 1, 8> golfers;
    int count = 0;
    int32_t lastNumber = 1;
};

FileResult ReadGolfers(GolferData &out)
{
    CheckedFile<GolferRecord> checked;
    if (FileResult r = ReadChecked(kGolferFileName, kMaxGolfers, checked); !r)
        return r;
    OneBasedArray<GolferRecord> read;
    StoreRecords(checked, 0, true, read);
    out.count = checked.count;
    out.lastNumber = 1;
    for (int i = 1; i <= out.count; ++i) {
        out.golfers[i] = read[i];
        out.lastNumber = std::max<int32_t>(out.lastNumber, read[i].Number);
    }
    return FileResult::Success();
}

struct GolferFiles {
    CheckedFile<RoundRecord> rounds;
    CheckedFile<RangeRecord> range;
    CheckedFile<HoleNoteRecord> notes;
};

FileResult ReadGolferFiles(const GolferStems &stems, GolferFiles &out)
{
    if (FileResult r = ReadChecked(stems.round + QStringLiteral(".dat"), kMaxRounds, out.rounds); !r)
        return r;
    if (FileResult r = ReadChecked(stems.range + QStringLiteral(".dat"), kMaxRangeVisits, out.range); !r)
        return r;
    return ReadChecked(stems.note + QStringLiteral(".dat"), kMaxHoleNotes, out.notes);
}

void StoreRounds(CheckedFile<RoundRecord> &rounds)
{
    StoreRecords(rounds, kExtraElements, false, gRounds);
    gRoundLoadCount = int16_t(rounds.count);
    gRoundCount = gRoundLoadCount;
    // The highest identifier on file; never lowered, and 1 when the file holds no round.
    if (gRoundCount > 0)
        gLastRoundId = std::max(gLastRoundId, rounds.highestId);
    else
        gLastRoundId = 1;
}

void StoreRangeVisits(CheckedFile<RangeRecord> &range)
{
    StoreRecords(range, kExtraElements, true, gRangeVisits);
    gRangeCount = int16_t(range.count);
}

void StoreHoleNotes(CheckedFile<HoleNoteRecord> &notes)
{
    StoreRecords(notes, 0, true, gHoleNoteRecords);
    gHoleNoteCount = int16_t(notes.count);
}

void StoreGolferFiles(GolferFiles &f)
{
    StoreRounds(f.rounds);
    StoreRangeVisits(f.range);
    StoreHoleNotes(f.notes);
}

void CommitSettings(const SettingsData &s)
{
    gOwnerSettingsBuffer = s.buffer;
    gOwnerSettings[1] = s.record;
}

void StoreCourses(CheckedFile<CourseRecord> &courses)
{
    StoreRecords(courses, kExtraElements, false, gCourses);
    gCourseLoadCount = int16_t(courses.count);
    gCourseCount = gCourseLoadCount;
}

void CommitGolfers(const GolferData &g)
{
    gGolfers = g.golfers;
    gGolferCount = int16_t(g.count);
    gLastGolferNumber = g.lastNumber;
}

// The data folder as the writers change it.
ChangeFolder DataChangeFolder(FileCalls &calls)
{
    return ChangeFolder{DataFolderPath(), &calls};
}

// Bytes of an open file, from one offset to another, to be copied after the new records.
struct FileTail {
    int fd = -1;
    off_t from = 0;
    off_t to = 0;
};

// Copies the tail into out at outOffset, piece by piece, skipping the holes of a sparse file (they
// stay holes), and makes out end where the tail ends. Returns 0 or an errno value.
int CopyTail(FileCalls &calls, const FileTail &tail, int out, off_t outOffset)
{
    std::vector<uint8_t> buffer(std::size_t(1) << 20);
    off_t at = tail.from;
    while (at < tail.to) {
        off_t data = ::lseek(tail.fd, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // a hole up to the end of the file
        if (data < 0)
            data = at; // no hole information: copy everything
        if (data >= tail.to)
            break;
        off_t hole = ::lseek(tail.fd, data, SEEK_HOLE);
        if (hole < 0 || hole > tail.to)
            hole = tail.to;
        for (off_t pos = data; pos < hole;) {
            const std::size_t want = std::size_t(std::min<off_t>(hole - pos, off_t(buffer.size())));
            const ssize_t got = ReadAt(calls, tail.fd, buffer.data(), want, pos);
            if (got < 0)
                return errno;
            if (got == 0)
                return EIO; // the file became shorter while it was copied
            for (ssize_t put = 0; put < got;) {
                const ssize_t n =
                    calls.Pwrite(out, buffer.data() + put, std::size_t(got - put), outOffset + (pos - tail.from) + put);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return n < 0 ? errno : EIO;
                put += n;
            }
            pos += got;
        }
        at = hole;
    }
    if (calls.Ftruncate(out, outOffset + (tail.to - tail.from)) != 0)
        return errno;
    return 0;
}

// One file of a change, its new bytes where they are.
struct FileChange {
    QString fileName;
    QString tempFileName;
    std::span<const uint8_t> content;
    bool keepTail = false;
};

// A new version of a data file, written in full under its temporary name and flushed, not yet renamed
// over the data file.
struct PreparedFile {
    QString fileName;   // the data file, as the program names it
    QString targetName; // the data file in its existing spelling
    QString tempName;
};

// The names of one file of a change: its data file in the spelling the folder has, and its temporary file.
FileResult NameFile(const ChangeFolder &data, const FileChange &change, PreparedFile &out)
{
    QString target;
    if (FileResult r = FindDataFile(change.fileName, target, *data.calls); !r)
        return r;
    out.fileName = change.fileName;
    out.targetName = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    out.tempName = change.tempFileName.isEmpty() ? NewFileName(out.targetName) : change.tempFileName;
    return FileResult::Success();
}

// Writes content to a temporary file in the data folder (out, named by NameFile), then (keepTail) the old
// file's bytes beyond content, and flushes it. On a failure nothing is left behind.
FileResult PrepareFile(const ChangeFolder &data, const FileChange &change, PreparedFile &out)
{
    FileCalls &calls = *data.calls;
    const QString &fileName = change.fileName;
    // The data file as it is now: only "no such file" says it is not there. One that cannot be looked at may
    // be there, a folder or a link: nothing is written.
    struct stat target {};
    bool hadFile = true;
    if (calls.Lstat(data.NativePath(out.targetName).constData(), &target) != 0) {
        if (errno != ENOENT)
            return FileResult::Failure(fileName, CannotBeRead(out.targetName, SystemErrorText(errno)));
        hadFile = false;
    }
    // A folder of the data file's name would refuse the rename, after the change is made: it is refused now.
    if (hadFile && S_ISDIR(target.st_mode))
        return FileResult::Failure(fileName, data.InTheWay(out.targetName, EISDIR));
    // A data file that is a symbolic link stays one: the write is refused before anything is written.
    if (const QString link = data.LinkNotReplaced(out.targetName); !link.isEmpty())
        return FileResult::Failure(fileName, link);
    // A temporary file left by a write that never ended (the program killed, the machine off) is
    // removed first, in whatever spelling: it may be torn, or a link or a FIFO that the new file must
    // not go through. The new one is made afresh.
    std::error_code ec;
    const QStringList stale = NamesLike(out.tempName, ec);
    if (ec)
        return FileResult::Failure(fileName, CannotBeListed(DataFolderPath(), ec));
    for (const QString &name : stale)
        if (const int err = data.RemoveIfThere(name); err != 0)
            return FileResult::Failure(fileName, data.InTheWay(name, err));

    OpenedFile old; // the bytes beyond content come from the file as it is now
    if (change.keepTail)
        if (FileResult r = OpenForReading(fileName, old, calls); !r)
            return r;

    const QByteArray tempPath = data.NativePath(out.tempName);
    UniqueFd fd(calls.Open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666), &calls);
    if (!fd.Valid())
        return FileResult::Failure(fileName, data.InTheWay(out.tempName, errno));
    auto fail = [&](int err) {
        (void)fd.Close();
        calls.Unlink(tempPath.constData());
        return FileResult::Failure(fileName, SystemErrorText(err));
    };
    // The new file gets the old one's mode (a link was refused above, so this is the file itself). A file
    // system that keeps no modes refuses to change one: the write goes on without it.
    if (hadFile && S_ISREG(target.st_mode))
        (void)calls.Fchmod(fd.Get(), target.st_mode & 07777);
    const std::span<const uint8_t> content = change.content;
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = calls.Write(fd.Get(), content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    if (change.keepTail && !old.missing && old.size > content.size()) {
        const FileTail tail{old.fd.Get(), off_t(content.size()), off_t(old.size)};
        if (const int err = CopyTail(calls, tail, fd.Get(), off_t(content.size())); err != 0)
            return fail(err);
    }
    if (calls.Fsync(fd.Get()) != 0)
        return fail(errno);
    if (const int err = fd.Close(); err != 0)
        return fail(err);
    return FileResult::Success();
}

// Renames one prepared file over its data file and makes the rename durable. The data file as it was is
// kept under a second name (a hard link; on a file system without them, its own name moved aside) until
// the folder has been flushed, so that a failed flush can put it back: the data file is then as it was, as
// the failure says. When it cannot be put back, the failure says so.
FileResult RenameIntoPlace(const ChangeFolder &data, const PreparedFile &file)
{
    FileCalls &calls = *data.calls;
    const QString keptName = KeptFileName(file.targetName);
    const QByteArray keptPath = data.NativePath(keptName);
    const QByteArray targetPath = data.NativePath(file.targetName);
    const QByteArray tempPath = data.NativePath(file.tempName);
    auto fail = [&](const QString &reason) {
        calls.Unlink(tempPath.constData());
        return FileResult::Failure(file.fileName, reason);
    };
    if (const int err = data.RemoveIfThere(keptName); err != 0)
        return fail(data.InTheWay(keptName, err));
    // Only "no such file" says that there is no old file to keep: a look that fails otherwise leaves the
    // data file as it is, and the write is refused before the new file takes its name.
    struct stat st {};
    bool hadFile = true;
    if (calls.Lstat(targetPath.constData(), &st) != 0) {
        if (errno != ENOENT)
            return fail(CannotBeRead(file.targetName, SystemErrorText(errno)));
        hadFile = false;
    }
    bool kept = hadFile && calls.Link(targetPath.constData(), keptPath.constData()) == 0;
    bool movedAside = false; // the data file's own name is gone until it is put back
    if (hadFile && !kept) {  // no hard links here: the file is set aside by its name, the next start puts it back
        if (calls.Rename(targetPath.constData(), keptPath.constData()) != 0)
            return fail(data.InTheWay(file.targetName, errno));
        kept = movedAside = true;
    }
    if (calls.Rename(tempPath.constData(), targetPath.constData()) != 0) {
        const QString reason = data.InTheWay(file.targetName, errno);
        const bool putBack = !movedAside || calls.Rename(keptPath.constData(), targetPath.constData()) == 0;
        FileResult r = fail(reason);
        if (!putBack)
            r.setAsideAs = keptName;
        return r;
    }
    if (const int err = data.Flush(); err != 0) {
        // The old file goes back in place of the new one, and is made durable so; a new file goes.
        const bool putBack = kept ? calls.Rename(keptPath.constData(), targetPath.constData()) == 0
                                  : calls.Unlink(targetPath.constData()) == 0;
        FileResult r = FileResult::Failure(file.fileName, data.FlushFailed(err));
        r.changed = !putBack || data.Flush() != 0;
        return r;
    }
    if (kept)
        calls.Unlink(keptPath.constData()); // a leftover is removed at the next start
    return FileResult::Success();
}

// The failure of a write that could not begin because the folder could not be looked at for a change left
// unfinished: named by the file to be written, with what failed. A change that was found and could not be
// finished is reported as it is.
FileResult NotBegun(const FileResult &pending, const QString &fileName)
{
    if (pending.unfinished)
        return pending;
    return FileResult::Failure(fileName, pending.reason);
}

FileResult CommitChanges(std::span<const FileChange> changes, FileCalls &calls = SystemFileCalls())
{
    if (changes.empty())
        return FileResult::Success();
    const ChangeFolder data = DataChangeFolder(calls);
    // A change left unfinished is finished first, and what writes that never ended left behind goes (a data
    // file a stop left set aside alone is put back before anything reads the folder again).
    if (FileResult r = RecoverFolder(data); !r)
        return NotBegun(r, changes.front().fileName);
    std::vector<PreparedFile> files(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (FileResult r = NameFile(data, changes[i], files[i]); !r)
            return r;
    std::vector<ChangeLine> lines;
    lines.reserve(files.size());
    for (const PreparedFile &f : files)
        lines.push_back({f.tempName, f.targetName});
    // Nothing is written of a change that the recovery would not carry out from its record.
    if (files.size() > 1)
        if (const FileResult accepted = AcceptChange(data, lines); !accepted)
            return FileResult::Failure(changes.front().fileName, accepted.reason);
    auto discard = [&](std::size_t upTo) {
        for (std::size_t i = 0; i < upTo; ++i)
            data.calls->Unlink(data.NativePath(files[i].tempName).constData());
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (FileResult r = PrepareFile(data, changes[i], files[i]); !r) {
            discard(i);
            return r;
        }
    }
    if (files.size() == 1)
        return RenameIntoPlace(data, files.front());
    const CommitOutcome outcome = CommitChange(data, lines);
    if (!outcome.made) {
        discard(files.size());
        return outcome.result;
    }
    // The change is made. What its renames left undone (an error of the disk) the next start finishes
    // from the record, before anything is read; every write before then finishes it too.
    return FileResult::Success();
}

} // namespace

FileResult RecoverDataFolder()
{
    return RecoverFolder(DataChangeFolder(SystemFileCalls()));
}

FileResult CommitRecordFiles(std::span<const RecordFileWrite> writes, FileCalls &calls)
{
    std::vector<FileChange> changes;
    changes.reserve(writes.size());
    FileResult result = FileResult::Success();
    for (const RecordFileWrite &w : writes) {
        if (!w.check) {
            result = w.check;
            break;
        }
        changes.push_back({w.fileName, w.tempFileName, w.records, w.keepSlotsBeyond});
    }
    if (result)
        result = CommitChanges(changes, calls);
    // A change of several files that failed before it was made left every one of them as it was.
    if (!result && !result.unfinished && writes.size() > 1)
        for (const RecordFileWrite &w : writes)
            result.changeFiles.append(w.fileName);
    return result;
}

namespace {

// The room of the largest encoded records that went, for the next write.
std::vector<uint8_t> &KeptEncodingRoom()
{
    static std::vector<uint8_t> kept;
    return kept;
}

// Deletes encoded records that no write holds any longer; the larger room is kept.
void KeepEncodingRoom(std::vector<uint8_t> *bytes)
{
    std::vector<uint8_t> &kept = KeptEncodingRoom();
    if (bytes->capacity() > kept.capacity())
        bytes->swap(kept);
    delete bytes;
}

} // namespace

EncodedRecords::EncodedRecords(std::size_t size)
{
    std::vector<uint8_t> room;
    std::vector<uint8_t> &kept = KeptEncodingRoom();
    if (kept.capacity() >= size && kept.capacity() <= 2 * size + 4096)
        room.swap(kept);
    room.resize(size); // bytes of the kept room are not cleared again: the caller writes every one
    m_bytes = std::shared_ptr<std::vector<uint8_t>>(new std::vector<uint8_t>(std::move(room)), KeepEncodingRoom);
}

QString CorruptedFileMessage(const QString &fileName)
{
    return QStringLiteral("Your ") + fileName + QStringLiteral(" file has been corrupted, please contact ") +
           kSupportContact + QStringLiteral(" for assistance");
}

QString RestoredFileCorruptedMessage(const QString &fileName)
{
    return QStringLiteral("Your ") + fileName + QStringLiteral(" file has been corrupted, please email ") +
           kSupportContact + QStringLiteral(" for assistance");
}

namespace {
// "a", "a and b", "a, b and c".
QString NameList(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.back();
}
} // namespace

QString WriteFailureMessage(const FileResult &failure, const QString &notDone)
{
    const QString first = notDone.isEmpty() ? QString() : notDone + QLatin1Char('\n');
    if (failure.unfinished) // the write itself was not begun
        return first + UnfinishedChangeMessage(failure) +
               (first.isEmpty() ? QStringLiteral("\nYour change has not been saved.") : QString());
    QString text = first + QStringLiteral("Could not save to the file ") + failure.fileName;
    if (!failure.reason.isEmpty())
        text += QStringLiteral(" (") + failure.reason + QStringLiteral(")");
    if (failure.changeFiles.size() > 1)
        return text + QStringLiteral(".\nThe files ") + NameList(failure.changeFiles) +
               (failure.changeFiles.size() == 2 ? QStringLiteral(" have both") : QStringLiteral(" have all")) +
               QStringLiteral(" been left as they were.");
    if (failure.changed)
        return text + QStringLiteral(".\nThe file could not be put back as it was: it may hold the change.");
    if (!failure.setAsideAs.isEmpty())
        return text + QStringLiteral(".\nThe file has been set aside as ") + failure.setAsideAs +
               QStringLiteral(" and will be put back as it was when Parvane is started again.");
    return text + QStringLiteral(".\nThe file has been left as it was.");
}

QString UnfinishedChangeMessage(const FileResult &failure)
{
    const QString files = failure.changeFiles.isEmpty() ? QStringLiteral("your files")
                                                        : QStringLiteral("the files ") + NameList(failure.changeFiles);
    const QString change =
        failure.ofACopy
            ? QStringLiteral("A restore or backup of ") + files + QStringLiteral(" that was under way earlier")
            : QStringLiteral("A change to ") + files + QStringLiteral(" that was saved earlier");
    return change + QStringLiteral(" could not be finished: ") + failure.reason + QLatin1Char('.');
}

QString StartupFailureMessage(const FileResult &failure)
{
    if (failure.unfinished)
        return UnfinishedChangeMessage(failure);
    // The folder could not be looked in for a change under way, or a data file is a link to nothing.
    if (failure.fileName == kCommitFileName || failure.danglingLink)
        return QStringLiteral("Your data folder ") + DataFolderPath() + QStringLiteral(" cannot be used: ") +
               failure.reason + QLatin1Char('.');
    // A data file set aside by a write that stopped, which stays because it could not be put back, or because
    // its data file could not be looked at: what failed, and where the file is. Nothing says it is damaged.
    if (!failure.setAsideAs.isEmpty())
        return QStringLiteral("Your data folder ") + DataFolderPath() + QStringLiteral(" cannot be used: ") +
               failure.reason + QStringLiteral(".\nThe file ") + failure.fileName + QStringLiteral(" set aside as ") +
               failure.setAsideAs + QStringLiteral(" has been left as it was.");
    return CorruptedFileMessage(failure.fileName);
}

bool RecordCountFits(int newCount, int limit)
{
    return newCount >= 0 && newCount <= limit;
}

QString TooManyRecordsMessage(const QString &fileName, int limit)
{
    return QStringLiteral("The file ") + fileName + QStringLiteral(" is full: it can hold no more than ") +
           QString::number(limit) + QStringLiteral(" records.");
}

FileResult FindDataFile(const QString &fileName, QString &path, FileCalls &calls)
{
    const QString dir = DataFolderPath();
    const FoundName found = FindFileInFolder(dir, fileName, calls);
    path = dir + QLatin1Char('/') + (found.name.isEmpty() ? fileName : found.name);
    if (!found.failure.isEmpty())
        return FileResult::Failure(fileName, found.failure);
    return FileResult::Success();
}

QString DataFilePath(const QString &fileName)
{
    QString path;
    (void)FindDataFile(fileName, path); // the exact name when the folder cannot be listed
    return path;
}

namespace {

// For a data file (at path) that a loader finds missing: when it is a symbolic link, which then points to
// nothing, the reason that says so and names where it points; else nothing.
QString LinkToNothing(const QString &path)
{
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(EncodedPath(path).toStdString(), ec);
    if (ec) // not a link (or gone since)
        return {};
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral(" is a symbolic link to ") +
           QFile::decodeName(QByteArray::fromStdString(target.string())) + QStringLiteral(", which does not exist");
}

} // namespace

FileResult EnsureDataFileExists(const QString &fileName, FileCalls &calls)
{
    QString path;
    if (FileResult r = FindDataFile(fileName, path, calls); !r)
        return r;
    const QByteArray native = EncodedPath(path);
    // Only a name that nothing holds is created: a link there, even one to nothing, is never followed by
    // the creation, so that no file is made where the link points.
    UniqueFd fd(calls.Open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666),
                &calls);
    if (fd.Valid())
        return FileResult::Success();
    if (errno != EEXIST)
        return FileResult::Failure(fileName, SystemErrorText(errno));
    // Something is there already: looked at as the loaders read it, through a link. Never waits on a FIFO.
    fd = UniqueFd(calls.Open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0), &calls);
    if (!fd.Valid()) {
        const int err = errno;
        FileResult r = FileResult::Failure(fileName, SystemErrorText(err));
        if (err == ENOENT)
            if (const QString link = LinkToNothing(path); !link.isEmpty()) {
                r.reason = link;
                r.danglingLink = true;
            }
        return r;
    }
    struct stat st {};
    if (calls.Fstat(fd.Get(), &st) != 0)
        return FileResult::Failure(fileName, SystemErrorText(errno));
    if (!S_ISREG(st.st_mode))
        return FileResult::Failure(fileName, kNotARegularFile);
    return FileResult::Success();
}

FileResult LoadSettings()
{
    SettingsData s;
    if (FileResult r = ReadSettings(s); !r)
        return r;
    CommitSettings(s);
    return FileResult::Success();
}

FileResult LoadCourses()
{
    CheckedFile<CourseRecord> courses;
    if (FileResult r = ReadChecked(kCourseFileName, kMaxCourses, courses); !r)
        return r;
    StoreCourses(courses);
    return FileResult::Success();
}

FileResult LoadGolfers()
{
    GolferData g;
    if (FileResult r = ReadGolfers(g); !r)
        return r;
    CommitGolfers(g);
    return FileResult::Success();
}

FileResult LoadRounds()
{
    CheckedFile<RoundRecord> rounds;
    if (FileResult r = ReadChecked(CurrentRoundFileName(), kMaxRounds, rounds); !r)
        return r;
    StoreRounds(rounds);
    return FileResult::Success();
}

FileResult LoadRangeVisits()
{
    CheckedFile<RangeRecord> range;
    if (FileResult r = ReadChecked(CurrentRangeFileName(), kMaxRangeVisits, range); !r)
        return r;
    StoreRangeVisits(range);
    return FileResult::Success();
}

FileResult LoadHoleNotes()
{
    CheckedFile<HoleNoteRecord> notes;
    if (FileResult r = ReadChecked(CurrentNoteFileName(), kMaxHoleNotes, notes); !r)
        return r;
    StoreHoleNotes(notes);
    return FileResult::Success();
}

FileResult SaveSettings()
{
    std::array<uint8_t, kOwnerSettingsRecordLength> buffer{};
    Encode(gOwnerSettings[1], buffer);
    if (FileResult r = RewriteRecordBytes(kSettingsFileName, kOwnerSettingsRecordLength, buffer); !r)
        return r;
    gOwnerSettingsBuffer = buffer;
    return FileResult::Success();
}

FileResult RewriteRecordBytes(const QString &fileName, int recordLength, std::span<const uint8_t> records)
{
    if (recordLength <= 0 || records.size() % std::size_t(recordLength) != 0)
        return FileResult::Failure(fileName, QStringLiteral("not whole records"));
    // The old file's bytes after the records written are kept: they are copied from the old file.
    const FileChange change{fileName, QString(), records, true};
    return CommitChanges(std::span<const FileChange>(&change, 1));
}

FileResult ReplaceRecordBytes(const QString &fileName, const QString &tempFileName, int recordLength,
                              std::span<const uint8_t> records)
{
    if (recordLength <= 0 || records.size() % std::size_t(recordLength) != 0)
        return FileResult::Failure(fileName, QStringLiteral("not whole records"));
    const FileChange change{fileName, tempFileName, records, false};
    return CommitChanges(std::span<const FileChange>(&change, 1));
}

FileResult LoadAllDataAtStartup()
{
    if (FileResult r = RecoverDataFolder(); !r)
        return r;
    SettingsData settings;
    if (FileResult r = ReadSettings(settings); !r)
        return r;
    CheckedFile<CourseRecord> courses;
    if (FileResult r = ReadChecked(kCourseFileName, kMaxCourses, courses); !r)
        return r;
    GolferData golfers;
    if (FileResult r = ReadGolfers(golfers); !r)
        return r;
    GolferFiles files;
    if (FileResult r = ReadGolferFiles(OwnerStems(), files); !r)
        return r;

    SetFileStems(OwnerStems());
    gHandicapEnabled = 1;
    gEscOption = 1;
    CommitSettings(settings);
    gEnteredIndex = gOwnerSettings[1].EnteredIndex;
    StoreCourses(courses);
    CommitGolfers(golfers);
    StoreGolferFiles(files);
    const int16_t sex = gOwnerSettings[1].SexCode;
    if (sex == kSexMale || sex == kSexFemale)
        gGolferSexCode = sex;
    gHolesMode = gOwnerSettings[1].HolesMode;
    return FileResult::Success();
}

FileResult ReloadCurrentGolferFiles()
{
    if (FileResult r = RecoverDataFolder(); !r)
        return r;
    GolferFiles files;
    const GolferStems stems{gRoundFileBase.toString(), gNoteFileBase.toString(), gRangeFileBase};
    if (FileResult r = ReadGolferFiles(stems, files); !r)
        return r;
    StoreGolferFiles(files);
    return FileResult::Success();
}
