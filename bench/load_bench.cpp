// Loading a data folder at the loaders' limits, against a plain read of the same bytes, and
// writing the round file back. After the benchmarks a summary prints the load / plain-read
// ratio (kept within 3) and the memory of the loaded tables against the files' size (within 2).
#include "make_data.h"

#include "model/app_state.h"
#include "model/record_files.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using make_data::BestMs;

const QStringList kFiles{QStringLiteral("licence.dat"), QStringLiteral("Course.dat"), QStringLiteral("Golfer.dat"),
                         QStringLiteral("round.dat"),   QStringLiteral("range.dat"),  QStringLiteral("note.dat")};

QTemporaryDir *gFolder = nullptr;

// Every file read whole into memory: the least any loader has to do.
std::size_t PlainRead()
{
    std::size_t total = 0;
    for (const QString &name : kFiles) {
        const QByteArray path = QFile::encodeName(gFolder->filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        ::fstat(fd, &st);
        std::unique_ptr<uint8_t[]> buffer(new uint8_t[std::size_t(st.st_size) + 1]);
        std::size_t done = 0;
        while (done < std::size_t(st.st_size)) {
            const ssize_t n = ::read(fd, buffer.get() + done, std::size_t(st.st_size) - done);
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
        total += done;
    }
    return total;
}

void LoadAll()
{
    const FileResult r = LoadAllDataAtStartup();
    if (!r) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(r.fileName));
        std::abort();
    }
}

void BM_PlainRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainRead());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_LoadAllData(benchmark::State &state)
{
    for (auto _ : state)
        LoadAll();
    state.counters["rounds"] = gRoundCount;
}
BENCHMARK(BM_LoadAllData)->Unit(benchmark::kMillisecond);

void BM_RewriteRoundFile(benchmark::State &state)
{
    LoadAll();
    for (auto _ : state) {
        if (!RewriteRecordFile(CurrentRoundFileName(), kRoundRecordLength, gRounds, gRoundCount))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_RewriteRoundFile)->Unit(benchmark::kMillisecond);

void BM_ReplaceRoundFile(benchmark::State &state)
{
    LoadAll();
    for (auto _ : state) {
        if (!ReplaceRecordFile(CurrentRoundFileName(), kRoundTempFileName, kRoundRecordLength, gRounds, gRoundCount))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_ReplaceRoundFile)->Unit(benchmark::kMillisecond);

template <typename T>
std::size_t HeapBytes(const OneBasedArray<T> &a)
{
    return a.vec().capacity() * sizeof(T);
}

void Summary()
{
    const double readMs = BestMs([] { PlainRead(); });
    const double loadMs = BestMs(LoadAll);
    const double ratio = loadMs / readMs;

    std::size_t fileBytes = 0;
    for (const QString &name : kFiles)
        fileBytes += std::size_t(QFileInfo(gFolder->filePath(name)).size());
    const std::size_t memoryBytes = HeapBytes(gCourses) + HeapBytes(gRounds) + HeapBytes(gRangeVisits) +
                                    HeapBytes(gHoleNoteRecords) + sizeof(gGolfers) + sizeof(gOwnerSettings) +
                                    sizeof(gOwnerSettingsBuffer);
    const double memRatio = double(memoryBytes) / double(fileBytes);

    std::printf("\nData folder: %d courses, %d golfers, %d rounds, %d range visits, %d hole notes\n", gCourseCount,
                gGolferCount, gRoundCount, gRangeCount, gHoleNoteCount);
    std::printf("plain read of the files: %8.2f ms\n", readMs);
    std::printf("loading all data:        %8.2f ms\n", loadMs);
    std::printf("ratio load / read:       %8.2f  (limit 3)  %s\n", ratio, ratio <= 3.0 ? "ok" : "OVER");
    std::printf("files: %zu bytes, loaded tables: %zu bytes, ratio %.2f  (limit 2)  %s\n", fileBytes, memoryBytes,
                memRatio, memRatio <= 2.0 ? "ok" : "OVER");
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (!make_data::UseDataFolder(folder, false))
        return 1;
    gFolder = &folder;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    return 0;
}
