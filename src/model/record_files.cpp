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

// Reads the whole data file, creating it empty when it does not exist.
FileResult readDataFile(const QString &fileName, FileBytes &out)
{
    if (FileResult r = EnsureDataFileExists(fileName); !r)
        return r;
    const QByteArray path = nativePath(DataFilePath(fileName));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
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
    while (done < out.size) {
        const ssize_t n = ::read(fd, out.data.get() + done, out.size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            return FileResult::Failure(fileName, systemError(err));
        }
        done += std::size_t(n);
    }
    ::close(fd);
    return FileResult::Success();
}

// Decodes every whole slot of a file into elements 1 to N of out, which gets N + extra elements
// (no element at all when the file is empty and emptyHasNone is set).
template <typename R>
FileResult readRecords(const QString &fileName, int limit, int extra, bool emptyHasNone, OneBasedArray<R> &out,
                       int &count)
{
    FileBytes file;
    if (FileResult r = readDataFile(fileName, file); !r)
        return r;
    const std::size_t n = file.size / RecordLength<R>;
    if (n > std::size_t(limit))
        return FileResult::Failure(fileName, QStringLiteral("more than %1 records").arg(limit));
    count = int(n);
    out.Redim(n == 0 && emptyHasNone ? 0 : count + extra);
    std::vector<R> &items = out.vec();
    const uint8_t *p = file.data.get();
    for (std::size_t i = 0; i < n; ++i, p += RecordLength<R>) {
        if (!Decode(std::span<const uint8_t>(p, RecordLength<R>), items[i]))
            return FileResult::Failure(fileName, QStringLiteral("record %1 cannot be read").arg(i + 1));
    }
    return FileResult::Success();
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
    OneBasedArray<GolferRecord> read;
    int count = 0;
    if (FileResult r = readRecords(kGolferFileName, kMaxGolfers, 0, true, read, count); !r)
        return r;
    out.count = count;
    out.lastNumber = 1;
    for (int i = 1; i <= count; ++i) {
        out.golfers[i] = read[i];
        out.lastNumber = std::max<int32_t>(out.lastNumber, read[i].Number);
    }
    return FileResult::Success();
}

struct RoundData {
    OneBasedArray<RoundRecord> rounds;
    int count = 0;
    int16_t lastId = 0;
};

FileResult readRounds(const QString &fileName, int16_t lastIdBefore, RoundData &out)
{
    if (FileResult r = readRecords(fileName, kMaxRounds, 2, false, out.rounds, out.count); !r)
        return r;
    out.lastId = lastIdBefore;
    for (int i = 1; i <= out.count; ++i)
        out.lastId = std::max(out.lastId, out.rounds[i].Id);
    if (out.count == 0)
        out.lastId = 1;
    return FileResult::Success();
}

struct GolferFiles {
    RoundData rounds;
    OneBasedArray<RangeRecord> range;
    int rangeCount = 0;
    OneBasedArray<HoleNoteRecord> notes;
    int noteCount = 0;
};

FileResult readGolferFiles(const GolferStems &stems, GolferFiles &out)
{
    if (FileResult r = readRounds(stems.round + QStringLiteral(".dat"), gLastRoundId, out.rounds); !r)
        return r;
    if (FileResult r = readRecords(stems.range + QStringLiteral(".dat"), kMaxRangeVisits, 2, true, out.range,
                                   out.rangeCount);
        !r)
        return r;
    return readRecords(stems.note + QStringLiteral(".dat"), kMaxHoleNotes, 0, true, out.notes, out.noteCount);
}

void commitSettings(const SettingsData &s)
{
    gOwnerSettingsBuffer = s.buffer;
    gOwnerSettings[1] = s.record;
}

void commitCourses(OneBasedArray<CourseRecord> &courses, int count)
{
    gCourses.swap(courses);
    gCourseLoadCount = int16_t(count);
    gCourseCount = gCourseLoadCount;
}

void commitGolfers(const GolferData &g)
{
    gGolfers = g.golfers;
    gGolferCount = int16_t(g.count);
    gLastGolferNumber = g.lastNumber;
}

void commitGolferFiles(GolferFiles &f)
{
    gRounds.swap(f.rounds.rounds);
    gRoundLoadCount = int16_t(f.rounds.count);
    gRoundCount = gRoundLoadCount;
    gLastRoundId = f.rounds.lastId;
    gRangeVisits.swap(f.range);
    gRangeCount = int16_t(f.rangeCount);
    gHoleNoteRecords.swap(f.notes);
    gHoleNoteCount = int16_t(f.noteCount);
}

// Writes content to a temporary file in the data folder, flushes it and renames it over the data
// file. tempFileName empty: a hidden temporary name of our own.
FileResult writeAtomically(const QString &fileName, const QString &tempFileName, std::span<const uint8_t> content)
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
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += std::size_t(n);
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
    OneBasedArray<CourseRecord> courses;
    int count = 0;
    if (FileResult r = readRecords(kCourseFileName, kMaxCourses, 2, false, courses, count); !r)
        return r;
    commitCourses(courses, count);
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
    RoundData d;
    if (FileResult r = readRounds(CurrentRoundFileName(), gLastRoundId, d); !r)
        return r;
    gRounds.swap(d.rounds);
    gRoundLoadCount = int16_t(d.count);
    gRoundCount = gRoundLoadCount;
    gLastRoundId = d.lastId;
    return FileResult::Success();
}

FileResult LoadRangeVisits()
{
    OneBasedArray<RangeRecord> visits;
    int count = 0;
    if (FileResult r = readRecords(CurrentRangeFileName(), kMaxRangeVisits, 2, true, visits, count); !r)
        return r;
    gRangeVisits.swap(visits);
    gRangeCount = int16_t(count);
    return FileResult::Success();
}

FileResult LoadHoleNotes()
{
    OneBasedArray<HoleNoteRecord> notes;
    int count = 0;
    if (FileResult r = readRecords(CurrentNoteFileName(), kMaxHoleNotes, 0, true, notes, count); !r)
        return r;
    gHoleNoteRecords.swap(notes);
    gHoleNoteCount = int16_t(count);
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
    FileBytes old;
    if (FileResult r = readDataFile(fileName, old); !r)
        return r;
    std::vector<uint8_t> content(std::max(old.size, records.size()));
    if (old.size > 0)
        std::memcpy(content.data(), old.data.get(), old.size);
    std::copy(records.begin(), records.end(), content.begin());
    return writeAtomically(fileName, QString(), content);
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
    OneBasedArray<CourseRecord> courses;
    int courseCount = 0;
    if (FileResult r = readRecords(kCourseFileName, kMaxCourses, 2, false, courses, courseCount); !r)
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
    commitCourses(courses, courseCount);
    commitGolfers(golfers);
    commitGolferFiles(files);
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
    commitGolferFiles(files);
    return FileResult::Success();
}
