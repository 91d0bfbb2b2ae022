// Loading a data folder at the loaders' limits, against a plain read of the same bytes, and
// writing the round file back. After the benchmarks a summary prints the load / plain-read
// ratio (kept within 1.5; the share of the load that the look for an unfinished change takes,
// RecoverDataFolder, beside it) and the memory of the loaded tables against the files' size
// (within 2), with the resident memory of the whole program.
#include "make_data.h"

#include "model/app_state.h"
#include "model/record_files.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// The resident memory of this program, in bytes.
std::size_t ResidentBytes()
{
    std::FILE *f = std::fopen("/proc/self/statm", "r");
    unsigned long size = 0;
    unsigned long resident = 0;
    if (f) {
        if (std::fscanf(f, "%lu %lu", &size, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return std::size_t(resident) * std::size_t(::sysconf(_SC_PAGESIZE));
}

void Summary()
{
    // The three by turns, the best of many of each: on a busy machine a figure taken in one stretch of time
    // may be slowed by others where the one it is set against was not.
    double readMs = 1e300;
    double loadMs = 1e300;
    double recoverMs = 1e300;
    for (int i = 0; i < 25; ++i) {
        readMs = std::min(readMs, BestMs([] { PlainRead(); }, 1));
        loadMs = std::min(loadMs, BestMs(LoadAll, 1));
        recoverMs = std::min(recoverMs, BestMs([] { (void)RecoverDataFolder(); }, 1));
    }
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
    std::printf("plain read of the files:     %8.2f ms\n", readMs);
    std::printf("loading all data:            %8.2f ms\n", loadMs);
    std::printf("  of it RecoverDataFolder:   %8.3f ms (%.1f %%)\n", recoverMs, 100.0 * recoverMs / loadMs);
    std::printf("ratio load / read:           %8.2f  (limit 1.5)  %s\n", ratio, ratio <= 1.5 ? "ok" : "OVER");
    std::printf("files: %zu bytes, loaded tables: %zu bytes, ratio %.2f  (limit 2)  %s\n", fileBytes, memoryBytes,
                memRatio, memRatio <= 2.0 ? "ok" : "OVER");
    std::printf("resident memory of the program: %zu bytes (the tables, the loaders' spare tables, the rest)\n",
                ResidentBytes());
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
