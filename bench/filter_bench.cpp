// Applying the round filter over the golfer's 32,765 rounds and filling the rounds list with all of them,
// against loading the round file. After the benchmarks a summary prints both figures and whether the filter
// and the list cost less than the load.
#include "make_data.h"
#include "round_file_baseline.h"

#include "model/app_state.h"
#include "model/record_files.h"
#include "pickers/frmFilter.h"
#include "platform/list_box.h"
#include "round_list/frmRList.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using make_data::BestMs;
using make_data::LoadRoundFile;

// The filter the rounds list starts with (the whole history), applied and the list filled with every round.
void FilterAndFill()
{
    frmRList &list = Forms::Get<frmRList>();
    list.dibble();
    if (list.lstLRound->ListCount() != gRoundCount)
        std::abort();
}

void BM_FilterAndFillRoundsList(benchmark::State &state)
{
    for (auto _ : state)
        FilterAndFill();
    state.counters["lines"] = Forms::Get<frmRList>().lstLRound->ListCount();
}
BENCHMARK(BM_FilterAndFillRoundsList)->Unit(benchmark::kMillisecond);

void Summary()
{
    const double loadMs = BestMs(LoadRoundFile);
    const double listMs = BestMs(FilterAndFill);
    std::printf("\n%d rounds on file\n", gRoundCount);
    std::printf("loading the round file:                  %8.2f ms\n", loadMs);
    std::printf("filter applied and rounds list filled:   %8.2f ms  %s\n", listMs,
                listMs < loadMs ? "ok (less than the load)" : "OVER (not less than the load)");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!make_data::UseDataFolder(folder, false))
        return 1;
    SetFileStems(OwnerStems());
    LoadRoundFile();
    if (const FileResult r = LoadRangeVisits(); !r)
        return 1;
    gHandicapEnabled = 1;
    Forms::Get<frmRList>(); // loads the filter with the whole history and fills the list once

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    Forms::UnloadAll();
    return 0;
}
