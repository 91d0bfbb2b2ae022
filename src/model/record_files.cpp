#include "model/record_files.h"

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

QString folder() { return gDataFolder.isEmpty() ? QStringLiteral(".") : gDataFolder; }

QString systemError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

// The bytes of one whole file.
struct FileBytes {
    std::unique_ptr<uint8_t[]> data;
    std::size_t size = 0;
    std::span<const uint8_t> span() const { return {data.get(), size}; }
};

// Reads the whole data file, creating it empty when it does not exist. The file is read in pieces
// of a few hundred kilobytes; after each piece checkPiece(from, to) sees the newly read bytes while they
// are still in the processor's cache, and may stop the read by returning false.
template <typename CheckPiece>
FileResult readDataFile(const QString &fileName, FileBytes &out, std::size_t pieceLength, CheckPiece checkPiece)
{
    const QByteArray path = nativePath(DataFilePath(fileName));
    int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) { // a missing file is created empty
        if (FileResult r = EnsureDataFileExists(fileName); !r)
            return r;
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0)
        return FileResult::Failure(fileName, systemError(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        return FileResult::Failure(fileName, S_ISREG(st.st_mode) ? systemError(err) : QStringLiteral("not a file"));
    }
    out.size = std::size_t(st.st_size);
    out.data.reset(new uint8_t[std::max<std::size_t>(out.size, 1)]);
    std::size_t done = 0;
    std::size_t checked = 0;
    while (done < out.size) {
        const std::size_t want = std::min(out.size - done, pieceLength - (done - checked));
        const ssize_t n = ::read(fd, out.data.get() + done, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            return FileResult::Failure(fileName, systemError(err));
        }
        done += std::size_t(n);
        if (done - checked == pieceLength || done == out.size) {
            if (!checkPiece(checked, done)) {
                ::close(fd);
                return FileResult::Failure(fileName, QStringLiteral("a record cannot be read"));
            }
            checked = done;
        }
    }
    ::close(fd);
    return FileResult::Success();
}

FileResult readDataFile(const QString &fileName, FileBytes &out)
{
    return readDataFile(fileName, out, std::size_t(1) << 20, [](std::size_t, std::size_t) { return true; });
}

// A record file read whole and checked: every slot can be decoded, the count is within its limit.
// Nothing of the shared state changes until it is stored with storeRecords, which cannot fail.
template <typename R>
struct CheckedFile {
    FileBytes file;
    int count = 0;
    int16_t highestId = INT16_MIN; // of a round file: the highest RoundRecord.Id
};

template <typename R>
FileResult readChecked(const QString &fileName, int limit, CheckedFile<R> &out)
{
    constexpr std::size_t L = RecordLength<R>;
    const std::size_t piece = ((std::size_t(1) << 18) / L) * L; // whole slots only
    // Checks the slots that lie wholly in the piece (pieces are whole slots, but for the last).
    auto checkPiece = [&](std::size_t from, std::size_t to) {
        if (to / L > std::size_t(limit))
            return false;
        for (std::size_t off = from; off + L <= to; off += L) {
            const uint8_t *slot = out.file.data.get() + off;
            if (!SlotDecodable<R>(std::span<const uint8_t>(slot, L)))
                return false;
            if constexpr (std::is_same_v<R, RoundRecord>)
                out.highestId = std::max(out.highestId, int16_t(uint16_t(slot[0] | (slot[1] << 8))));
        }
        return true;
    };
    FileResult r = readDataFile(fileName, out.file, piece, checkPiece);
    if (!r && out.file.size / L > std::size_t(limit))
        r.reason = QStringLiteral("more than %1 records").arg(limit);
    if (!r)
        return r;
    out.count = int(out.file.size / L); // a short final slot is ignored
    return FileResult::Success();
}

// Stores the records as elements 1 to count of the array, which gets count + extra elements (none
// at all for an empty file when emptyHasNone). The elements after the records are new ones.
// The array's storage is reused: a reload of a file of about the same size allocates nothing.
template <typename R>
void storeRecords(const CheckedFile<R> &checked, int extra, bool emptyHasNone, OneBasedArray<R> &array)
{
    const int n = checked.count;
    const std::size_t upper = n == 0 && emptyHasNone ? 0 : std::size_t(n + extra);
    std::vector<R> &items = array.vec();
    if (items.capacity() > 2 * upper + 64)
        std::vector<R>().swap(items); // give back the room of a much longer earlier file
    items.resize(upper);
    const uint8_t *p = checked.file.data.get();
    for (int i = 0; i < n; ++i, p += RecordLength<R>)
        Decode(std::span<const uint8_t>(p, RecordLength<R>), items[std::size_t(i)]);
    for (std::size_t i = std::size_t(n); i < upper; ++i)
        items[i] = R();
}

struct SettingsData {
    std::array<uint8_t, kOwnerSettingsRecordLength> buffer{};
    OwnerSettingsRecord record;
};

FileResult readSettings(SettingsData &out)
{
    FileBytes file;
    if (FileResult r = readDataFile(kSettingsFileName, file); !r)
        return r;
    out.buffer.fill(0);
    std::memcpy(out.buffer.data(), file.data.get(), std::min<std::size_t>(file.size, out.buffer.size()));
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

void storeRounds(const CheckedFile<RoundRecord> &rounds)
{
    storeRecords(rounds, 2, false, gRounds);
    gRoundLoadCount = int16_t(rounds.count);
    gRoundCount = gRoundLoadCount;
    // The highest identifier on file; never lowered, and 1 when the file holds no round.
    if (gRoundCount > 0)
        gLastRoundId = std::max(gLastRoundId, rounds.highestId);
    else
        gLastRoundId = 1;
}

void storeRangeVisits(const CheckedFile<RangeRecord> &range)
{
    storeRecords(range, 2, true, gRangeVisits);
    gRangeCount = int16_t(range.count);
}

void storeHoleNotes(const CheckedFile<HoleNoteRecord> &notes)
{
    storeRecords(notes, 0, true, gHoleNoteRecords);
    gHoleNoteCount = int16_t(notes.count);
}

void storeGolferFiles(const GolferFiles &f)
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

void storeCourses(const CheckedFile<CourseRecord> &courses)
{
    storeRecords(courses, 2, false, gCourses);
    gCourseLoadCount = int16_t(courses.count);
    gCourseCount = gCourseLoadCount;
}

void commitGolfers(const GolferData &g)
{
    gGolfers = g.golfers;
    gGolferCount = int16_t(g.count);
    gLastGolferNumber = g.lastNumber;
}

// Writes content to a temporary file in the data folder, flushes it and renames it over the data
// file. tempFileName empty: a hidden temporary name of our own.
FileResult writeAtomically(const QString &fileName, const QString &tempFileName, std::span<const uint8_t> content,
                           std::span<const uint8_t> more = {})
{
    const QString target = DataFilePath(fileName);
    const QString targetName = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    const QString temp = tempFileName.isEmpty()
                             ? folder() + QStringLiteral("/.") + targetName + QStringLiteral(".new")
                             : DataFilePath(tempFileName);
    const QByteArray targetPath = nativePath(target);
    const QByteArray tempPath = nativePath(temp);

    const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileResult::Failure(fileName, systemError(errno));
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tempPath.constData());
        return FileResult::Failure(fileName, systemError(err));
    };
    struct stat st {};
    if (::stat(targetPath.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, st.st_mode & 07777);
    for (std::span<const uint8_t> part : {content, more}) {
        std::size_t done = 0;
        while (done < part.size()) {
            const ssize_t n = ::write(fd, part.data() + done, part.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail(n < 0 ? errno : EIO);
            done += std::size_t(n);
        }
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempPath.constData());
        return FileResult::Failure(fileName, systemError(err));
    }
    if (::rename(tempPath.constData(), targetPath.constData()) != 0) {
        const int err = errno;
        ::unlink(tempPath.constData());
        return FileResult::Failure(fileName, systemError(err));
    }
    // Make the rename itself durable.
    const int dir = ::open(nativePath(folder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return FileResult::Success();
}

} // namespace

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

QString WriteFailureMessage(const FileResult &failure)
{
    QString text = QStringLiteral("Could not save to the file ") + failure.fileName;
    if (!failure.reason.isEmpty())
        text += QStringLiteral(" (") + failure.reason + QStringLiteral(")");
    return text + QStringLiteral(".\nThe file has been left as it was.");
}

bool RecordCountFits(int newCount, int limit) { return newCount >= 0 && newCount <= limit; }

QString TooManyRecordsMessage(const QString &fileName, int limit)
{
    return QStringLiteral("The file ") + fileName + QStringLiteral(" is full: it can hold no more than ") +
           QString::number(limit) + QStringLiteral(" records.");
}

QString DataFilePath(const QString &fileName)
{
    const QString dir = folder();
    const QString exact = dir + QLatin1Char('/') + fileName;
    struct stat st {};
    if (::lstat(nativePath(exact).constData(), &st) == 0)
        return exact;
    std::error_code ec;
    QString best;
    for (const auto &entry : std::filesystem::directory_iterator(nativePath(dir).toStdString(), ec)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(entry.path().filename().string()));
        if (name.compare(fileName, Qt::CaseInsensitive) == 0 && (best.isEmpty() || name < best))
            best = name;
    }
    return best.isEmpty() ? exact : dir + QLatin1Char('/') + best;
}

FileResult EnsureDataFileExists(const QString &fileName)
{
    const QByteArray path = nativePath(DataFilePath(fileName));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileResult::Failure(fileName, systemError(errno));
    ::close(fd);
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
    // The old file's bytes after the records written are kept: read just those.
    std::vector<uint8_t> tail;
    const QByteArray path = nativePath(DataFilePath(fileName));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT)
        return FileResult::Failure(fileName, systemError(errno));
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            const int err = errno;
            ::close(fd);
            return FileResult::Failure(fileName, systemError(err));
        }
        if (std::size_t(st.st_size) > records.size()) {
            tail.resize(std::size_t(st.st_size) - records.size());
            std::size_t done = 0;
            while (done < tail.size()) {
                const ssize_t n = ::pread(fd, tail.data() + done, tail.size() - done, off_t(records.size() + done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    const int err = n < 0 ? errno : EIO;
                    ::close(fd);
                    return FileResult::Failure(fileName, systemError(err));
                }
                done += std::size_t(n);
            }
        }
        ::close(fd);
    }
    return writeAtomically(fileName, QString(), records, tail);
}

FileResult ReplaceRecordBytes(const QString &fileName, const QString &tempFileName, int recordLength,
                              std::span<const uint8_t> records)
{
    if (recordLength <= 0 || records.size() % std::size_t(recordLength) != 0)
        return FileResult::Failure(fileName, QStringLiteral("not whole records"));
    return writeAtomically(fileName, tempFileName, records);
}

FileResult LoadAllDataAtStartup()
{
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
    gCalendarClosed = 0;
    gHandicapEnabled = 1;
    gEscOption = 1;
    gShowIndexLabels = 1;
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
    GolferFiles files;
    const GolferStems stems{gRoundFileBase.toString(), gNoteFileBase.toString(), gRangeFileBase};
    if (FileResult r = readGolferFiles(stems, files); !r)
        return r;
    storeGolferFiles(files);
    return FileResult::Success();
}
