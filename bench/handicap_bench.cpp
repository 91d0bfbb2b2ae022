// Rebuilding the round history of a full round file and computing the index must each cost
// less than loading that file. A round file of 32,765 rounds is generated in a temporary
// folder; the figures are printed side by side at the end, with the cores the rebuild had.
// The rebuild is timed as a Save runs it, on a history rebuilt before, and where no stored
// index holds (after a change of the golfer's settings), which it walks round by round.
#include "summary_reporter.h"

#include "handicap/handicap_procedures.h"
#include "handicap/round_history.h"
#include "model/app_state.h"
#include "model/record_files.h"
#include "model/records.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include <sched.h>

namespace {

constexpr int kRounds = 32765;

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void WriteBytes(const std::vector<uint8_t> &bytes)
{
    QFile f(Folder().path() + QStringLiteral("/round.dat"));
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        std::fprintf(stderr, "cannot write the round file\n");
}

// The rounds in memory, written as the round file.
void WriteRoundsBack()
{
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(kRounds) * kRoundRecordLength);
    for (int i = 1; i <= gRoundCount; ++i) {
        const auto slot = EncodeRecord(gRounds[i]);
        bytes.insert(bytes.end(), slot.begin(), slot.end());
    }
    WriteBytes(bytes);
}

// A golfer's whole history: one round every few days, every eighth a tournament round.
void WriteRoundFile()
{
    std::mt19937 rng(2024);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(kRounds) * kRoundRecordLength);
    double date = 20000; // OLE date in 1954
    for (int i = 1; i <= kRounds; ++i) {
        RoundRecord r;
        r.Id = int16_t(i);
        date += double(rng() % 3);
        r.Date = TaggedValue::Date(date);
        int total = 0;
        int srp = 0;
        for (int g = 1; g <= 19; ++g) {
            if (g == 10)
                continue;
            const int par = 3 + int(rng() % 3);
            const int strokes = par - 1 + int(rng() % 5);
            r.Par[g] = int16_t(par);
            r.Strokes[g] = int16_t(strokes);
            r.Srp[g - 1] = int16_t(strokes - par);
            total += strokes;
            srp += strokes - par;
        }
        r.TotalStrokes = int16_t(total);
        r.TotalSrp = int16_t(srp);
        r.Rating = float(680 + int(rng() % 60)) / 10.0f;
        r.Slope = float(105 + int(rng() % 36));
        r.Tournament = rng() % 8 == 0 ? 1.0f : 0.0f;
        r.CourseHoles = 18;
        r.HolesPlayed = 18;
        const auto slot = EncodeRecord(r);
        bytes.insert(bytes.end(), slot.begin(), slot.end());
    }
    WriteBytes(bytes);
}

void Prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ResetAppState();
    gDataFolder = Folder().path();
    gRoundFileBase = QStringLiteral("round");
    gNoteFileBase = QStringLiteral("note");
    gGolferSexCode = kSexMale;
    gHolesMode = 18;
    gHandicapEnabled = 1;
    gEscOption = 1;
    WriteRoundFile();
    // The file as the program keeps it: every Save rebuilds the history before writing it.
    if (!LoadRounds())
        std::abort();
    RebuildRoundHistory18();
    WriteRoundsBack();
    if (!LoadRounds())
        std::abort();
}

void BM_LoadRounds(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadRounds());
    state.counters["rounds"] = gRoundCount;
}

// Loading the round file, then rebuilding the history, as the program does on starting: each rebuild is timed
// against the load just before it, so that both meet the machine in the same state.
void BM_LoadThenRebuild(benchmark::State &state)
{
    Prepare();
    using Clock = std::chrono::steady_clock;
    double ratios = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(LoadRounds());
        const auto loaded = Clock::now();
        RebuildRoundHistory18();
        const auto rebuilt = Clock::now();
        const std::chrono::duration<double> load = loaded - start;
        const std::chrono::duration<double> rebuild = rebuilt - loaded;
        ratios += rebuild / load;
        state.SetIterationTime(rebuild.count());
    }
    state.counters["rebuild_per_load"] = ratios / double(state.iterations());
}

void BM_RebuildRoundHistory18(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        RebuildRoundHistory18();
    state.counters["rounds"] = gRoundCount;
}

// No stored index holds any more, as after a change of the golfer's settings (outside the time measured).
void SpoilStoredIndexes(benchmark::State &state)
{
    state.PauseTiming();
    for (int i = 1; i <= gRoundCount; ++i)
        gRounds[i].IndexAtRound = -1.0f;
    state.ResumeTiming();
}

void BM_RebuildStaleHistory18(benchmark::State &state)
{
    Prepare();
    for (auto _ : state) {
        SpoilStoredIndexes(state);
        RebuildRoundHistory18();
    }
    state.counters["rounds"] = gRoundCount;
}

// The same two on one core: the rebuild without worker threads.
void BM_RebuildAlone(benchmark::State &state)
{
    Prepare();
    const bool stale = state.range(0) != 0;
    for (auto _ : state) {
        if (stale)
            SpoilStoredIndexes(state);
        handicap::RebuildRounds(handicap::HolesType::Eighteen, gRoundCount, {0, 0});
    }
    state.counters["rounds"] = gRoundCount;
}

void BM_CalcHandicapIndex18(benchmark::State &state)
{
    Prepare();
    RebuildRoundHistory18();
    for (auto _ : state)
        CalcHandicapIndex18();
    state.counters["rounds"] = gRoundCount;
}

// The rebuild over the first n rounds of the file: it must grow linearly with n (a round window
// save runs it every time).
void BM_RebuildScaling(benchmark::State &state)
{
    Prepare();
    if (!LoadRounds())
        std::abort();
    const int16_t all = gRoundCount;
    gRoundCount = int16_t(state.range(0));
    for (auto _ : state)
        RebuildRoundHistory18();
    state.SetComplexityN(state.range(0));
    gRoundCount = all;
}

BENCHMARK(BM_LoadRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildScaling)
    ->Arg(2048)
    ->Arg(8192)
    ->Arg(32765)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildRoundHistory18)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadThenRebuild)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildStaleHistory18)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcHandicapIndex18)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.ms["BM_LoadRounds"];
    const double rebuild = reporter.ms["BM_RebuildRoundHistory18"];
    const double stale = reporter.ms["BM_RebuildStaleHistory18"];
    const double index = reporter.ms["BM_CalcHandicapIndex18"];
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int available = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    std::printf("\n%d rounds, %d cores:  load %.3f ms   rebuild %.3f ms   index %.3f ms   -> %s\n", kRounds, available,
                load, rebuild, index,
                rebuild < load && index < load ? "both cheaper than loading" : "SLOWER THAN LOADING");
    std::printf("rebuild / load %.2f (at most 1, aimed at 0.5)   index / load %.2f\n", load > 0 ? rebuild / load : 0.0,
                load > 0 ? index / load : 0.0);
    std::printf("each rebuild after the load just before it: rebuild / load %.2f\n",
                reporter.counters["BM_LoadThenRebuild"]["rebuild_per_load"]);
    std::printf("rebuild where no stored index holds %.3f ms: / load %.2f\n", stale, load > 0 ? stale / load : 0.0);
    const double alone = reporter.ms["BM_RebuildAlone/0"];
    const double staleAlone = reporter.ms["BM_RebuildAlone/1"];
    std::printf("on one core: rebuild %.3f ms (/ load %.2f), where no stored index holds %.3f ms (/ load %.2f)\n",
                alone, load > 0 ? alone / load : 0.0, staleAlone, load > 0 ? staleAlone / load : 0.0);
    benchmark::Shutdown();
    return 0;
}
