// One loader on any file. PARVANE_FUZZ_FILE picks it: 0 licence.dat, 1 Course.dat, 2 Golfer.dat,
// 3 round.dat, 4 range.dat, 5 note.dat. The input is the whole file. A file the loader takes must hold
// only whole slots that SlotLoadable takes (decodable, and a round dated a real day) within the limit,
// and they are stored exactly; any other file fails, names the file, and leaves every table and count as
// it was.
#include "fuzz_support.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using fuzz::Bytes;

namespace {

struct Loader {
    QString file;
    int recordLength;
    int limit;
    FileResult (*load)();
};

#if PARVANE_FUZZ_FILE == 0
using Record = OwnerSettingsRecord;
const Loader kLoader{kSettingsFileName, kOwnerSettingsRecordLength, 0, LoadSettings};
#elif PARVANE_FUZZ_FILE == 1
using Record = CourseRecord;
const Loader kLoader{kCourseFileName, kCourseRecordLength, kMaxCourses, LoadCourses};
#elif PARVANE_FUZZ_FILE == 2
using Record = GolferRecord;
const Loader kLoader{kGolferFileName, kGolferRecordLength, kMaxGolfers, LoadGolfers};
#elif PARVANE_FUZZ_FILE == 3
using Record = RoundRecord;
const Loader kLoader{QStringLiteral("round.dat"), kRoundRecordLength, kMaxRounds, LoadRounds};
#elif PARVANE_FUZZ_FILE == 4
using Record = RangeRecord;
const Loader kLoader{QStringLiteral("range.dat"), kRangeRecordLength, kMaxRangeVisits, LoadRangeVisits};
#elif PARVANE_FUZZ_FILE == 5
using Record = HoleNoteRecord;
const Loader kLoader{QStringLiteral("note.dat"), kHoleNoteRecordLength, kMaxHoleNotes, LoadHoleNotes};
#else
#error "PARVANE_FUZZ_FILE must be 0 to 5"
#endif

QByteArray gFilePath;

void writeFile(const uint8_t *data, std::size_t size)
{
    const int fd = ::open(gFilePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        FUZZ_CHECK(n > 0);
        done += std::size_t(n);
    }
    ::close(fd);
}

// The records of a table as the loader stores them: elements 1 to count.
template <typename R>
const R &element(int i)
{
    if constexpr (std::is_same_v<R, CourseRecord>)
        return gCourses[i];
    else if constexpr (std::is_same_v<R, GolferRecord>)
        return gGolfers[i];
    else if constexpr (std::is_same_v<R, RoundRecord>)
        return gRounds[i];
    else if constexpr (std::is_same_v<R, RangeRecord>)
        return gRangeVisits[i];
    else
        return gHoleNoteRecords[i];
}

int storedCount()
{
    switch (PARVANE_FUZZ_FILE) {
    case 1:
        return gCourseCount;
    case 2:
        return gGolferCount;
    case 3:
        return gRoundCount;
    case 4:
        return gRangeCount;
    default:
        return gHoleNoteCount;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A folder in memory where there is one: a file rewritten at every input costs little there.
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp";
    QByteArray folder = base + "/parvane-fuzz-XXXXXX";
    FUZZ_CHECK(::mkdtemp(folder.data()) != nullptr);
    std::atexit([] { QDir(gDataFolder).removeRecursively(); });
    ResetAppState();
    gDataFolder = QFile::decodeName(folder);
    SetFileStems(OwnerStems());
    gFilePath = folder + "/" + QFile::encodeName(kLoader.file);
    // Something loaded already, so that a failed load has a state to keep.
    Bytes seed;
    if constexpr (std::is_same_v<Record, OwnerSettingsRecord>)
        seed = EncodeRecord(fuzz::SampleSettings());
    else if constexpr (std::is_same_v<Record, CourseRecord>)
        seed = fuzz::SlotBytes<CourseRecord>({fuzz::SampleCourse(1), fuzz::SampleCourse(2)});
    else if constexpr (std::is_same_v<Record, GolferRecord>)
        seed = fuzz::SlotBytes<GolferRecord>({fuzz::SampleGolfer(1), fuzz::SampleGolfer(2)});
    else if constexpr (std::is_same_v<Record, RoundRecord>)
        seed = fuzz::SlotBytes<RoundRecord>({fuzz::SampleRound(1), fuzz::SampleRound(2)});
    else if constexpr (std::is_same_v<Record, RangeRecord>)
        seed = fuzz::SlotBytes<RangeRecord>({fuzz::SampleRange(1), fuzz::SampleRange(2)});
    else
        seed = fuzz::SlotBytes<HoleNoteRecord>({fuzz::SampleNote(1), fuzz::SampleNote(2)});
    writeFile(seed.data(), seed.size());
    FUZZ_CHECK(kLoader.load());
    return 0;
}

namespace {

template <typename R>
void loadOne(const uint8_t *data, std::size_t size)
{
    writeFile(data, size);
    const Bytes before = fuzz::StateBytes();
    const int16_t lastRoundIdBefore = gLastRoundId;
    const FileResult r = kLoader.load();

    if constexpr (std::is_same_v<R, OwnerSettingsRecord>) {
        // Only the first fourteen bytes count; fewer read as zeros.
        FUZZ_CHECK(r);
        std::array<uint8_t, kOwnerSettingsRecordLength> expected{};
        std::copy_n(data, std::min<std::size_t>(size, expected.size()), expected.begin());
        FUZZ_CHECK(gOwnerSettingsBuffer == expected);
        OwnerSettingsRecord decoded;
        FUZZ_CHECK(Decode(expected, decoded));
        FUZZ_CHECK(EncodeRecord(gOwnerSettings[1]) == EncodeRecord(decoded));
        return;
    } else {
        constexpr std::size_t L = RecordLength<R>;
        const std::size_t count = size / L; // a short final slot is ignored
        bool readable = count <= std::size_t(kLoader.limit);
        for (std::size_t i = 0; readable && i < count; ++i)
            readable = SlotLoadable<R>(std::span<const uint8_t>(data + i * L, L));
        FUZZ_CHECK(bool(r) == readable);
        if (!r) {
            FUZZ_CHECK(r.fileName == kLoader.file);
            FUZZ_CHECK(CorruptedFileMessage(r.fileName).contains(kLoader.file));
            FUZZ_CHECK(fuzz::StateBytes() == before);
            return;
        }
        FUZZ_CHECK(storedCount() == int(count));
        int16_t highestId = INT16_MIN;
        for (std::size_t i = 0; i < count; ++i) {
            const Bytes stored = EncodeRecord(element<R>(int(i) + 1));
            FUZZ_CHECK(std::equal(stored.begin(), stored.end(), data + i * L));
            if constexpr (std::is_same_v<R, RoundRecord>)
                highestId = std::max(highestId, element<R>(int(i) + 1).Id);
        }
        if constexpr (std::is_same_v<R, RoundRecord>)
            FUZZ_CHECK(gLastRoundId == (count == 0 ? int16_t(1) : std::max(lastRoundIdBefore, highestId)));
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    loadOne<Record>(data, size);
    return 0;
}
