// The round history rebuild and the index at the limit of the round file (32,765 rounds), on the one thread the
// program has, beside the load of that file: the rebuild must cost at most 8 times the load. The round file is
// generated in a temporary folder; the figures are printed side by side at the end.
#include "summary_reporter.h"

#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/record_files.h"
#include "model/records.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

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

// A Save rebuilds the history after a change; the work is the same whatever the change.
void BM_RebuildRoundHistory18(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        RebuildRoundHistory18();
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

// The rebuild over the first n rounds of the file: it grows linearly with n.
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
BENCHMARK(BM_CalcHandicapIndex18)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.ms["BM_LoadRounds"];
    const double rebuild = reporter.ms["BM_RebuildRoundHistory18"];
    const double index = reporter.ms["BM_CalcHandicapIndex18"];
    constexpr double kMostRebuildPerLoad = 8;
    const double ratio = load > 0 ? rebuild / load : 0.0;
    std::printf("\n%d rounds:  load %.3f ms   rebuild %.3f ms   index %.3f ms\n", kRounds, load, rebuild, index);
    std::printf("rebuild / load %.2f (at most %.0f) -> %s\n", ratio, kMostRebuildPerLoad,
                ratio <= kMostRebuildPerLoad ? "within" : "TOO SLOW");
    benchmark::Shutdown();
    return 0;
}
