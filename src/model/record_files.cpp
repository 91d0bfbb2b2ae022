#include "model/record_files.h"

#include "model/record_check.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString folder()
{
    return gDataFolder.isEmpty() ? QStringLiteral(".") : gDataFolder;
}

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// Every entry of the data folder whose name equals fileName without regard to case, in code-point
// order. A folder that cannot be listed to its end sets ec.
QStringList namesLike(const QString &fileName, std::error_code &ec)
{
    QStringList found;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(nativePath(folder()).toStdString(), ec), end; !ec && it != end; it.increment(ec)) {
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
    int fd = -1;
    std::size_t size = 0;
    bool missing = false; // no file of that name (fd -1, no failure)
    ~OpenedFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

FileResult openForReading(const QString &fileName, OpenedFile &out)
{
    QString path;
    if (FileResult r = FindDataFile(fileName, path); !r)
        return r;
    out.fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (out.fd < 0) {
        if (errno == ENOENT) {
            out.missing = true;
            return FileResult::Success();
        }
        return FileResult::Failure(fileName, systemError(errno));
    }
    struct stat st {};
    if (::fstat(out.fd, &st) != 0)
        return FileResult::Failure(fileName, systemError(errno));
    if (!S_ISREG(st.st_mode))
        return FileResult::Failure(fileName, QStringLiteral("not a regular file"));
    ::fcntl(out.fd, F_SETFL, ::fcntl(out.fd, F_GETFL) & ~O_NONBLOCK);
    out.size = std::size_t(st.st_size);
    return FileResult::Success();
}

// As openForReading; a missing file is created empty first.
FileResult openOrCreate(const QString &fileName, OpenedFile &out)
{
    if (FileResult r = openForReading(fileName, out); !r || !out.missing)
        return r;
    if (FileResult r = EnsureDataFileExists(fileName); !r)
        return r;
    out = {};
    if (FileResult r = openForReading(fileName, out); !r || !out.missing)
        return r;
    return FileResult::Failure(fileName, systemError(ENOENT));
}

// Reads up to length bytes from offset; fewer only at the end of the file. -1 with errno on an error.
ssize_t readAt(int fd, uint8_t *to, std::size_t length, off_t offset)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, to + done, length - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    return ssize_t(done);
}

// Reads the whole data file, creating it empty when it does not exist, in pieces of whole slots into a
// buffer of a few hundred kilobytes: each piece is handed to takePiece(bytes) while it is still in the
// processor's cache, which may stop the read by returning false. A file longer than maxSize is refused
// (tooLong names why) before anything is read: a huge or sparse file cannot exhaust the memory. The size
// of the file is given to start(size) first.
template <typename Start, typename TakePiece>
FileResult readDataFile(const QString &fileName, std::size_t maxSize, const QString &tooLong, std::size_t pieceLength,
                        Start start, TakePiece takePiece)
{
    OpenedFile file;
    if (FileResult r = openOrCreate(fileName, file); !r)
        return r;
    if (file.size > maxSize)
        return FileResult::Failure(fileName, tooLong);
    start(file.size);
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[std::max<std::size_t>(std::min(file.size, pieceLength), 1)]);
    std::size_t done = 0;
    std::size_t filled = 0; // bytes of the piece in hand
    while (done < file.size) {
        const std::size_t want = std::min(file.size - done, pieceLength - filled);
        const ssize_t n = ::read(file.fd, buffer.get() + filled, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return FileResult::Failure(fileName, systemError(n < 0 ? errno : EIO));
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
std::vector<R> &spareTable()
{
    static std::vector<R> spare;
    return spare;
}

// A record file read whole and decoded: every slot could be decoded, the count is within its limit.
// Nothing of the shared state changes until it is stored with storeRecords, which cannot fail.
template <typename R>
struct CheckedFile {
    std::vector<R> records; // the records decoded (and after them, until the read ends, those of the spare table)
    int count = 0;
    int16_t highestId = INT16_MIN; // of a round file: the highest RoundRecord.Id

    CheckedFile() = default;
    CheckedFile(const CheckedFile &) = delete;
    CheckedFile &operator=(const CheckedFile &) = delete;
    // The table that storeRecords replaced (or the records of a file that failed) becomes the spare table.
    ~CheckedFile()
    {
        if (records.capacity() > spareTable<R>().capacity())
            records.swap(spareTable<R>());
    }

    // Room for n records: the spare table when it has room for them and is not much larger (the room of a
    // much longer earlier file is given back).
    void takeSpareTable(std::size_t n)
    {
        std::vector<R> &spare = spareTable<R>();
        if (spare.capacity() >= n && spare.capacity() <= 2 * n + 64)
            records.swap(spare);
        std::vector<R>().swap(spare);
        records.reserve(n);
    }
    // The record that the next slot is decoded into: the spare table's next one, else a new one.
    R &next()
    {
        const std::size_t i = std::size_t(count++);
        return i < records.size() ? records[i] : records.emplace_back();
    }
};

// Elements after the records that the loaders' tables get (storeRecords): room for them is taken with the
// records, so that nothing moves when they are added.
constexpr int kExtraElements = 2;

template <typename R>
FileResult readChecked(const QString &fileName, int limit, CheckedFile<R> &out)
{
    constexpr std::size_t L = RecordLength<R>;
    const std::size_t piece = ((std::size_t(1) << 18) / L) * L; // whole slots only
    auto start = [&](std::size_t size) { out.takeSpareTable(size / L + kExtraElements); };
    // Decodes the slots that lie wholly in the piece (pieces are whole slots, but for the last, whose short
    // final slot is ignored) straight into the new table: the file's bytes are read from memory once.
    auto takePiece = [&](std::span<const uint8_t> bytes) {
        for (std::size_t off = 0; off + L <= bytes.size(); off += L) {
            const std::span<const uint8_t> slot = bytes.subspan(off, L);
            R &r = out.next();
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
            readDataFile(fileName, maxSize, QStringLiteral("more than %1 records").arg(limit), piece, start, takePiece);
        !r)
        return r;
    out.records.resize(std::size_t(out.count)); // the spare table's records beyond go
    return FileResult::Success();
}

// Stores the records as elements 1 to count of the array, which gets count + extra elements (none at all for
// an empty file when emptyHasNone; extra at most kExtraElements). The elements after the records are new ones.
template <typename R>
void storeRecords(CheckedFile<R> &checked, int extra, bool emptyHasNone, OneBasedArray<R> &array)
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

FileResult readSettings(SettingsData &out)
{
    // Only the first record of licence.dat is used: just its bytes are read.
    OpenedFile file;
    if (FileResult r = openOrCreate(kSettingsFileName, file); !r)
        return r;
    out.buffer.fill(0);
    if (readAt(file.fd, out.buffer.data(), out.buffer.size(), 0) < 0)
        return FileResult::Failure(kSettingsFileName, systemError(errno));
    Decode(out.buffer, out.record);
    return FileResult::Success();
}

struct GolferData {
    IndexedArray<GolferRecord, 1, 8> golfers;
    int count = 0;
    int32_t lastNumber = 1;
};

FileResult readGolfers(GolferData &out)
{
    CheckedFile<GolferRecord> checked;
    if (FileResult r = readChecked(kGolferFileName, kMaxGolfers, checked); !r)
        return r;
    OneBasedArray<GolferRecord> read;
    storeRecords(checked, 0, true, read);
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

FileResult readGolferFiles(const GolferStems &stems, GolferFiles &out)
{
    if (FileResult r = readChecked(stems.round + QStringLiteral(".dat"), kMaxRounds, out.rounds); !r)
        return r;
    if (FileResult r = readChecked(stems.range + QStringLiteral(".dat"), kMaxRangeVisits, out.range); !r)
        return r;
    return readChecked(stems.note + QStringLiteral(".dat"), kMaxHoleNotes, out.notes);
}

void storeRounds(CheckedFile<RoundRecord> &rounds)
{
    storeRecords(rounds, kExtraElements, false, gRounds);
    gRoundLoadCount = int16_t(rounds.count);
    gRoundCount = gRoundLoadCount;
    // The highest identifier on file; never lowered, and 1 when the file holds no round.
    if (gRoundCount > 0)
        gLastRoundId = std::max(gLastRoundId, rounds.highestId);
    else
        gLastRoundId = 1;
}

void storeRangeVisits(CheckedFile<RangeRecord> &range)
{
    storeRecords(range, kExtraElements, true, gRangeVisits);
    gRangeCount = int16_t(range.count);
}

void storeHoleNotes(CheckedFile<HoleNoteRecord> &notes)
{
    storeRecords(notes, 0, true, gHoleNoteRecords);
    gHoleNoteCount = int16_t(notes.count);
}

void storeGolferFiles(GolferFiles &f)
{
    storeRounds(f.rounds);
    storeRangeVisits(f.range);
    storeHoleNotes(f.notes);
}

void commitSettings(const SettingsData &s)
{
    gOwnerSettingsBuffer = s.buffer;
    gOwnerSettings[1] = s.record;
}

void storeCourses(CheckedFile<CourseRecord> &courses)
{
    storeRecords(courses, kExtraElements, false, gCourses);
    gCourseLoadCount = int16_t(courses.count);
    gCourseCount = gCourseLoadCount;
}

void commitGolfers(const GolferData &g)
{
    gGolfers = g.golfers;
    gGolferCount = int16_t(g.count);
    gLastGolferNumber = g.lastNumber;
}

// Bytes of an open file, from one offset to another, to be copied after the new records.
struct FileTail {
    int fd = -1;
    off_t from = 0;
    off_t to = 0;
};

// Copies the tail into out at outOffset, piece by piece, skipping the holes of a sparse file (they
// stay holes), and makes out end where the tail ends. Returns 0 or an errno value.
int copyTail(const FileTail &tail, int out, off_t outOffset)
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
            const ssize_t got = readAt(tail.fd, buffer.data(), want, pos);
            if (got < 0)
                return errno;
            if (got == 0)
                return EIO; // the file became shorter while it was copied
            for (ssize_t put = 0; put < got;) {
                const ssize_t n =
                    ::pwrite(out, buffer.data() + put, std::size_t(got - put), outOffset + (pos - tail.from) + put);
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
    if (::ftruncate(out, outOffset + (tail.to - tail.from)) != 0)
        return errno;
    return 0;
}

// A new version of a data file, written in full under its temporary name and flushed, not yet renamed
// over the data file.
struct PreparedFile {
    QString fileName;      // the data file, as the program names it
    QByteArray targetPath; // the data file in its existing spelling
    QByteArray tempPath;
    QString targetName; // the last parts of the two paths
    QString tempName;
};

QString pathIn(const QString &name)
{
    return folder() + QLatin1Char('/') + name;
}

// Removes the file of that name if it is there; 0 or an errno value.
int removeIfThere(const QByteArray &path)
{
    return ::unlink(path.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

// Why the entry name of the data folder could not be removed or replaced (err): a folder or a link of that
// name in the way, else the system's error.
QString inTheWay(const QString &name, int err)
{
    struct stat st {};
    if (::lstat(nativePath(pathIn(name)).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return QStringLiteral("the folder ") + name + QStringLiteral(" is in the way");
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("the link ") + name + QStringLiteral(" is in the way");
    }
    return name + QStringLiteral(": ") + systemError(err);
}

// Flushes the data folder itself, so that the renames and removals in it are on the disk. A file system
// that cannot flush a folder says so with EINVAL; that is no failure.
int flushFolder()
{
    const int dir = ::open(nativePath(folder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno;
    int err = 0;
    if (::fsync(dir) != 0 && errno != EINVAL)
        err = errno;
    ::close(dir);
    return err;
}

// Writes content to a temporary file in the data folder, then (keepTail) the old file's bytes beyond
// content, and flushes it. tempFileName empty: a hidden temporary name of our own. On a failure nothing is
// left behind.
FileResult prepareFile(const QString &fileName, const QString &tempFileName, std::span<const uint8_t> content,
                       bool keepTail, PreparedFile &out)
{
    QString target;
    if (FileResult r = FindDataFile(fileName, target); !r)
        return r;
    out.fileName = fileName;
    out.targetName = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    out.tempName =
        tempFileName.isEmpty() ? QStringLiteral(".") + out.targetName + QStringLiteral(".new") : tempFileName;
    // A folder of the data file's name would refuse the rename, after the change is made: it is refused now.
    if (struct stat st{}; ::lstat(nativePath(target).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return FileResult::Failure(fileName, inTheWay(out.targetName, EISDIR));
    // A temporary file left by a write that never ended (the program killed, the machine off) is
    // removed first, in whatever spelling: it may be torn, or a link or a FIFO that the new file must
    // not go through. The new one is made afresh.
    std::error_code ec;
    const QStringList stale = namesLike(out.tempName, ec);
    if (ec)
        return FileResult::Failure(fileName, QStringLiteral("the folder %1 cannot be listed: %2")
                                                 .arg(folder(), QString::fromLocal8Bit(ec.message().c_str())));
    for (const QString &name : stale)
        if (const int err = removeIfThere(nativePath(pathIn(name))); err != 0)
            return FileResult::Failure(fileName, inTheWay(name, err));
    out.targetPath = nativePath(target);
    out.tempPath = nativePath(pathIn(out.tempName));

    OpenedFile old; // the bytes beyond content come from the file as it is now
    if (keepTail)
        if (FileResult r = openForReading(fileName, old); !r)
            return r;

    const int fd = ::open(out.tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileResult::Failure(fileName, systemError(errno));
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(out.tempPath.constData());
        return FileResult::Failure(fileName, systemError(err));
    };
    struct stat st {};
    if (::stat(out.targetPath.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, st.st_mode & 07777);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    if (keepTail && !old.missing && old.size > content.size()) {
        const FileTail tail{old.fd, off_t(content.size()), off_t(old.size)};
        if (const int err = copyTail(tail, fd, off_t(content.size())); err != 0)
            return fail(err);
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(out.tempPath.constData());
        return FileResult::Failure(fileName, systemError(err));
    }
    return FileResult::Success();
}

// Renames one prepared file over its data file and makes the rename durable. The data file as it was is
// kept under a second name until the folder has been flushed, so that a failed flush can put it back: the
// data file is then as it was, as the failure says.
FileResult renameIntoPlace(const PreparedFile &file)
{
    const QByteArray keptPath = nativePath(pathIn(QStringLiteral(".") + file.targetName + QStringLiteral(".old")));
    auto fail = [&](int err) {
        ::unlink(file.tempPath.constData());
        return FileResult::Failure(file.fileName, systemError(err));
    };
    if (const int err = removeIfThere(keptPath); err != 0)
        return fail(err);
    // Without a second name (a file system without hard links) the write goes on; only a failed flush of
    // the folder can then not be undone.
    const bool kept = ::link(file.targetPath.constData(), keptPath.constData()) == 0;
    if (::rename(file.tempPath.constData(), file.targetPath.constData()) != 0) {
        const int err = errno;
        if (kept)
            ::unlink(keptPath.constData());
        return fail(err);
    }
    if (const int err = flushFolder(); err != 0) {
        if (kept)
            ::rename(keptPath.constData(), file.targetPath.constData());
        return FileResult::Failure(file.fileName, systemError(err));
    }
    if (kept)
        ::unlink(keptPath.constData()); // a leftover is removed at the next start
    return FileResult::Success();
}

// ---- Changes of several files ----
// A change of several data files is committed by a small record in the data folder: every new file is
// first written and flushed under its temporary name; then the record naming each temporary file and its
// data file is written under a temporary name, flushed and renamed into place (the moment the change is
// made); then the temporary files are renamed over their data files, the folder flushed, and the record
// removed. Whatever moment the program or the machine stops, the next start finds either no record (the
// data files are the old ones, and temporary files left over are removed) or a whole record, which it
// finishes before anything is read: every data file is then the new one.
const QString kCommitMagic = QStringLiteral("parvane commit 1");
const QString kCommitEnd = QStringLiteral("end");

QByteArray commitPath()
{
    return nativePath(pathIn(kCommitFileName));
}

// A name that stays in the data folder.
bool plainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..") && !name.contains(QChar(0));
}

// The pairs (temporary file, data file) of a commit record; false when the record is not whole.
using CommitPairs = std::vector<std::pair<QString, QString>>;

bool parseCommitRecord(const QByteArray &bytes, CommitPairs &pairs)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // magic, at least one pair, end, and the empty remainder after the last line break
    if (lines.size() < 4 || lines.front() != kCommitMagic || lines.back() != QString() ||
        lines[lines.size() - 2] != kCommitEnd)
        return false;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QStringList parts = lines[i].split(QLatin1Char('\t'));
        if (parts.size() != 2 || !plainName(parts[0]) || !plainName(parts[1]))
            return false;
        pairs.emplace_back(parts[0], parts[1]);
    }
    return true;
}

// A failure of a change made earlier, with the data files of its record.
FileResult unfinishedFailure(const CommitPairs &pairs, const QString &fileName, const QString &reason)
{
    FileResult r = FileResult::Failure(fileName, reason);
    r.unfinished = true;
    for (const auto &pair : pairs)
        r.changeFiles.append(pair.second);
    return r;
}

// True when temp is the name a writer gives the new version of the data file target: the hidden
// ".<target>.new", or the named temporary file of target's kind.
bool writtenFor(const QString &temp, const QString &target)
{
    const DataFileKind kind = DataFileKindOf(target);
    if (kind == DataFileKind::Other)
        return false;
    return temp == QStringLiteral(".") + target + QStringLiteral(".new") || temp == NamedTemporaryFileOf(kind);
}

// Each data file and each temporary name once, in any case, and each temporary name written for its data file.
bool ownNames(const CommitPairs &pairs)
{
    QStringList seen;
    for (const auto &[temp, target] : pairs) {
        if (!writtenFor(temp, target) || seen.contains(temp, Qt::CaseInsensitive) ||
            seen.contains(target, Qt::CaseInsensitive))
            return false;
        seen << temp << target;
    }
    return true;
}

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// True when the temporary file (open as fd, size bytes) ends in tail bytes that are the short final slot of the
// data file target: a rewrite keeps the data file's bytes beyond the records it writes, to its very end.
bool sameShortFinalSlot(int fd, std::size_t size, std::size_t tail, const QString &target)
{
    const int data = ::open(nativePath(pathIn(target)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (data < 0)
        return false;
    const FdCloser closer{data};
    struct stat st {};
    if (::fstat(data, &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) != size)
        return false;
    std::vector<uint8_t> ours(tail), theirs(tail);
    const off_t at = off_t(size - tail);
    return readAt(fd, ours.data(), tail, at) == ssize_t(tail) &&
           readAt(data, theirs.data(), tail, at) == ssize_t(tail) && ours == theirs;
}

enum class TempState { Missing, Whole, NotWhole };

// What the temporary file of a record's line holds: missing (renamed into place already), whole records its
// data file's loader takes, or anything else. A file that cannot be read is a failure.
FileResult checkTemporaryFile(const CommitPairs &pairs, const QString &temp, const QString &target, TempState &state)
{
    state = TempState::NotWhole;
    // Not through a link, and not waiting on a FIFO.
    const int fd = ::open(nativePath(pathIn(temp)).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            state = TempState::Missing;
        if (errno == ENOENT || errno == ELOOP)
            return FileResult::Success();
        return unfinishedFailure(pairs, target,
                                 temp + QStringLiteral(" cannot be read (") + systemError(errno) + QLatin1Char(')'));
    }
    const FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return unfinishedFailure(pairs, target,
                                 temp + QStringLiteral(" cannot be read (") + systemError(errno) + QLatin1Char(')'));
    if (!S_ISREG(st.st_mode))
        return FileResult::Success();
    const DataFileKind kind = DataFileKindOf(target);
    const std::size_t size = std::size_t(st.st_size);
    const std::size_t tail = size % std::size_t(RecordLengthOf(kind));
    if (tail != 0 && !sameShortFinalSlot(fd, size, tail, target))
        return FileResult::Success();
    const DataFileCheck check = CheckOpenDataFile(fd, size - tail, kind);
    if (check.problem == DataFileProblem::CannotRead)
        return unfinishedFailure(pairs, target,
                                 temp + QStringLiteral(" cannot be read (") + check.reason + QLatin1Char(')'));
    if (check)
        state = TempState::Whole;
    return FileResult::Success();
}

// True when the record is this program's own, whole (FinishInterruptedCommit); a file that cannot be read is a
// failure.
FileResult checkCommitRecord(const CommitPairs &pairs, bool &whole)
{
    whole = ownNames(pairs);
    bool present = false; // a temporary file still there: every one after it must be there too
    for (std::size_t i = 0; whole && i < pairs.size(); ++i) {
        TempState state = TempState::NotWhole;
        if (FileResult r = checkTemporaryFile(pairs, pairs[i].first, pairs[i].second, state); !r)
            return r;
        whole = state == TempState::Whole || (state == TempState::Missing && !present);
        present = state == TempState::Whole;
    }
    return FileResult::Success();
}

// Renames every temporary file of a whole record that is still there over its data file (one already
// renamed is gone), flushes the folder and removes the record.
FileResult finishCommit(const CommitPairs &pairs)
{
    for (const auto &[temp, target] : pairs) {
        const QByteArray tempPath = nativePath(pathIn(temp));
        struct stat st {};
        if (::lstat(tempPath.constData(), &st) != 0) {
            if (errno == ENOENT)
                continue;
            return unfinishedFailure(pairs, target, inTheWay(temp, errno));
        }
        if (::rename(tempPath.constData(), nativePath(pathIn(target)).constData()) != 0)
            return unfinishedFailure(pairs, target, inTheWay(target, errno));
    }
    const QString &first = pairs.front().second;
    if (const int err = flushFolder(); err != 0)
        return unfinishedFailure(pairs, first,
                                 QStringLiteral("the data folder could not be flushed to the disk (") +
                                     systemError(err) + QLatin1Char(')'));
    if (const int err = removeIfThere(commitPath()); err != 0)
        return unfinishedFailure(pairs, first, inTheWay(kCommitFileName, err));
    if (const int err = flushFolder(); err != 0)
        return unfinishedFailure(pairs, first,
                                 QStringLiteral("the data folder could not be flushed to the disk (") +
                                     systemError(err) + QLatin1Char(')'));
    return FileResult::Success();
}

// Writes and flushes the commit record under a temporary name, then renames it into place and flushes the
// folder. A failure removes whatever was written of it.
FileResult writeCommitRecord(const std::vector<PreparedFile> &files)
{
    QByteArray text = kCommitMagic.toUtf8() + '\n';
    for (const PreparedFile &f : files)
        text += f.tempName.toUtf8() + '\t' + f.targetName.toUtf8() + '\n';
    text += kCommitEnd.toUtf8() + '\n';
    const QString &first = files.front().fileName;
    const QByteArray tempPath = nativePath(pathIn(kCommitFileName + QStringLiteral(".new")));
    if (const int err = removeIfThere(tempPath); err != 0)
        return FileResult::Failure(first, systemError(err));
    const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileResult::Failure(first, systemError(errno));
    const ssize_t n = ::write(fd, text.constData(), std::size_t(text.size()));
    int err = n == text.size() ? 0 : (n < 0 ? errno : EIO);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(tempPath.constData(), commitPath().constData()) != 0)
        err = errno;
    if (err == 0 && (err = flushFolder()) == 0)
        return FileResult::Success();
    ::unlink(tempPath.constData());
    ::unlink(commitPath().constData());
    (void)flushFolder();
    return FileResult::Failure(first, systemError(err));
}

} // namespace

FileResult FinishInterruptedCommit()
{
    const QByteArray path = commitPath();
    const CommitPairs none;
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        if (errno == ENOENT)
            return FileResult::Success();
        return unfinishedFailure(none, kCommitFileName, inTheWay(kCommitFileName, errno));
    }
    if (S_ISDIR(st.st_mode)) // never removed: it is not ours
        return unfinishedFailure(none, kCommitFileName, inTheWay(kCommitFileName, EISDIR));
    CommitPairs pairs;
    bool whole = false;
    if (S_ISREG(st.st_mode) && st.st_size < (1 << 16)) {
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno != ELOOP && errno != ENOENT)
            return unfinishedFailure(none, kCommitFileName,
                                     kCommitFileName + QStringLiteral(" cannot be read (") + systemError(errno) +
                                         QLatin1Char(')'));
        if (fd >= 0) {
            const FdCloser closer{fd};
            QByteArray bytes(qsizetype(st.st_size), '\0');
            if (readAt(fd, reinterpret_cast<uint8_t *>(bytes.data()), std::size_t(bytes.size()), 0) != st.st_size)
                return unfinishedFailure(none, kCommitFileName,
                                         kCommitFileName + QStringLiteral(" cannot be read (") + systemError(errno) +
                                             QLatin1Char(')'));
            whole = parseCommitRecord(bytes, pairs);
        }
    }
    if (whole)
        if (FileResult r = checkCommitRecord(pairs, whole); !r)
            return r;
    if (whole)
        return finishCommit(pairs);
    // Not a record of this program's own files, whole: it is no commit, and it is removed.
    if (const int err = removeIfThere(path); err != 0)
        return unfinishedFailure(none, kCommitFileName, inTheWay(kCommitFileName, err));
    return FileResult::Success();
}

FileResult RecoverDataFolder()
{
    if (FileResult r = FinishInterruptedCommit(); !r)
        return r;
    // With no commit under way, every temporary file is a leftover of a write that never ended.
    std::error_code ec;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(nativePath(folder()).toStdString(), ec), end; !ec && it != end; it.increment(ec)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        const bool kept = name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".old"));
        if (IsWriterTemporaryFile(name) || kept)
            ::unlink(nativePath(pathIn(name)).constData()); // a leftover that stays is removed by the next write
    }
    return FileResult::Success();
}

namespace {

// One file of a change, its new bytes where they are.
struct FileChange {
    QString fileName;
    QString tempFileName;
    std::span<const uint8_t> content;
    bool keepTail = false;
};

FileResult commitChanges(std::span<const FileChange> changes)
{
    if (changes.empty())
        return FileResult::Success();
    if (FileResult r = FinishInterruptedCommit(); !r)
        return r;
    std::vector<PreparedFile> files(changes.size());
    auto discard = [&](std::size_t upTo) {
        for (std::size_t i = 0; i < upTo; ++i)
            ::unlink(files[i].tempPath.constData());
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const FileChange &c = changes[i];
        if (FileResult r = prepareFile(c.fileName, c.tempFileName, c.content, c.keepTail, files[i]); !r) {
            discard(i);
            return r;
        }
    }
    if (files.size() == 1)
        return renameIntoPlace(files.front());
    if (FileResult r = writeCommitRecord(files); !r) {
        discard(files.size());
        return r;
    }
    // The change is made. What the renames leave undone (an error of the disk) the next start finishes
    // from the record, before anything is read; every write before then finishes it too.
    CommitPairs pairs;
    pairs.reserve(files.size());
    for (const PreparedFile &f : files)
        pairs.emplace_back(f.tempName, f.targetName);
    (void)finishCommit(pairs);
    return FileResult::Success();
}

} // namespace

FileResult CommitRecordFiles(std::span<const RecordFileWrite> writes)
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
        result = commitChanges(changes);
    // A change of several files that failed before it was made left every one of them as it was.
    if (!result && !result.unfinished && writes.size() > 1)
        for (const RecordFileWrite &w : writes)
            result.changeFiles.append(w.fileName);
    return result;
}

namespace {

// The room of the largest encoded records that went, for the next write.
std::vector<uint8_t> &keptEncodingRoom()
{
    static std::vector<uint8_t> kept;
    return kept;
}

// Deletes encoded records that no write holds any longer; the larger room is kept.
void keepEncodingRoom(std::vector<uint8_t> *bytes)
{
    std::vector<uint8_t> &kept = keptEncodingRoom();
    if (bytes->capacity() > kept.capacity())
        bytes->swap(kept);
    delete bytes;
}

} // namespace

EncodedRecords::EncodedRecords(std::size_t size)
{
    std::vector<uint8_t> room;
    std::vector<uint8_t> &kept = keptEncodingRoom();
    if (kept.capacity() >= size && kept.capacity() <= 2 * size + 4096)
        room.swap(kept);
    room.resize(size); // bytes of the kept room are not cleared again: the caller writes every one
    m_bytes = std::shared_ptr<std::vector<uint8_t>>(new std::vector<uint8_t>(std::move(room)), keepEncodingRoom);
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
    const QString first = notDone.isEmpty() || (!failure.unfinished && failure.changeFiles.size() < 2)
                              ? QString()
                              : notDone + QLatin1Char('\n');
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
    return text + QStringLiteral(".\nThe file has been left as it was.");
}

QString UnfinishedChangeMessage(const FileResult &failure)
{
    const QString files = failure.changeFiles.isEmpty() ? QStringLiteral("your files")
                                                        : QStringLiteral("the files ") + NameList(failure.changeFiles);
    return QStringLiteral("A change to ") + files + QStringLiteral(" that was saved earlier could not be finished: ") +
           failure.reason + QLatin1Char('.');
}

QString StartupFailureMessage(const FileResult &failure)
{
    return failure.unfinished ? UnfinishedChangeMessage(failure) : CorruptedFileMessage(failure.fileName);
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

FileResult FindDataFile(const QString &fileName, QString &path)
{
    const QString dir = folder();
    const QString exact = dir + QLatin1Char('/') + fileName;
    path = exact;
    struct stat st {};
    if (::lstat(nativePath(exact).constData(), &st) == 0)
        return FileResult::Success();
    std::error_code ec;
    const QStringList names = namesLike(fileName, ec);
    if (ec)
        return FileResult::Failure(fileName, QStringLiteral("the folder %1 cannot be listed: %2")
                                                 .arg(dir, QString::fromLocal8Bit(ec.message().c_str())));
    if (!names.isEmpty())
        path = dir + QLatin1Char('/') + names.first();
    return FileResult::Success();
}

QString DataFilePath(const QString &fileName)
{
    QString path;
    (void)FindDataFile(fileName, path); // the exact name when the folder cannot be listed
    return path;
}

FileResult EnsureDataFileExists(const QString &fileName)
{
    QString path;
    if (FileResult r = FindDataFile(fileName, path); !r)
        return r;
    // Never waits on a FIFO (an ordinary open for writing would, until a reader came).
    const int fd = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileResult::Failure(fileName, systemError(errno));
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular)
        return FileResult::Failure(fileName, QStringLiteral("not a regular file"));
    return FileResult::Success();
}

FileResult LoadSettings()
{
    SettingsData s;
    if (FileResult r = readSettings(s); !r)
        return r;
    commitSettings(s);
    return FileResult::Success();
}

FileResult LoadCourses()
{
    CheckedFile<CourseRecord> courses;
    if (FileResult r = readChecked(kCourseFileName, kMaxCourses, courses); !r)
        return r;
    storeCourses(courses);
    return FileResult::Success();
}

FileResult LoadGolfers()
{
    GolferData g;
    if (FileResult r = readGolfers(g); !r)
        return r;
    commitGolfers(g);
    return FileResult::Success();
}

FileResult LoadRounds()
{
    CheckedFile<RoundRecord> rounds;
    if (FileResult r = readChecked(CurrentRoundFileName(), kMaxRounds, rounds); !r)
        return r;
    storeRounds(rounds);
    return FileResult::Success();
}

FileResult LoadRangeVisits()
{
    CheckedFile<RangeRecord> range;
    if (FileResult r = readChecked(CurrentRangeFileName(), kMaxRangeVisits, range); !r)
        return r;
    storeRangeVisits(range);
    return FileResult::Success();
}

FileResult LoadHoleNotes()
{
    CheckedFile<HoleNoteRecord> notes;
    if (FileResult r = readChecked(CurrentNoteFileName(), kMaxHoleNotes, notes); !r)
        return r;
    storeHoleNotes(notes);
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
    return commitChanges(std::span<const FileChange>(&change, 1));
}

FileResult ReplaceRecordBytes(const QString &fileName, const QString &tempFileName, int recordLength,
                              std::span<const uint8_t> records)
{
    if (recordLength <= 0 || records.size() % std::size_t(recordLength) != 0)
        return FileResult::Failure(fileName, QStringLiteral("not whole records"));
    const FileChange change{fileName, tempFileName, records, false};
    return commitChanges(std::span<const FileChange>(&change, 1));
}

FileResult LoadAllDataAtStartup()
{
    if (FileResult r = RecoverDataFolder(); !r)
        return r;
    SettingsData settings;
    if (FileResult r = readSettings(settings); !r)
        return r;
    CheckedFile<CourseRecord> courses;
    if (FileResult r = readChecked(kCourseFileName, kMaxCourses, courses); !r)
        return r;
    GolferData golfers;
    if (FileResult r = readGolfers(golfers); !r)
        return r;
    GolferFiles files;
    if (FileResult r = readGolferFiles(OwnerStems(), files); !r)
        return r;

    SetFileStems(OwnerStems());
    gHandicapEnabled = 1;
    gEscOption = 1;
    commitSettings(settings);
    gEnteredIndex = gOwnerSettings[1].EnteredIndex;
    storeCourses(courses);
    commitGolfers(golfers);
    storeGolferFiles(files);
    const int16_t sex = gOwnerSettings[1].SexCode;
    if (sex == kSexMale || sex == kSexFemale)
        gGolferSexCode = sex;
    gHolesMode = gOwnerSettings[1].HolesMode;
    return FileResult::Success();
}

FileResult ReloadCurrentGolferFiles()
{
    if (FileResult r = FinishInterruptedCommit(); !r)
        return r;
    GolferFiles files;
    const GolferStems stems{gRoundFileBase.toString(), gNoteFileBase.toString(), gRangeFileBase};
    if (FileResult r = readGolferFiles(stems, files); !r)
        return r;
    storeGolferFiles(files);
    return FileResult::Success();
}
