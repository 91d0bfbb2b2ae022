// The round window on a golfer with 32,765 rounds: opening it in mode 12 (filling the round list and
// showing the newest round) and moving to the next round with Next, against loading that golfer's round
// file. As in the program, the window's controls are built ahead at idle moments; what that costs is
// printed beside the rest. After the benchmarks a summary prints the figures side by side; each of the two
// window figures is to stay below the load.
#include "make_data.h"
#include "round_file_baseline.h"

#include "model/app_state.h"
#include "model/record_files.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "round_card/frmRound.h"
#include "session/app_events.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

using make_data::BestMs;
using make_data::LoadRoundFile;

// The window as View > Round opens it; its first activation selects the newest round.
frmRound &OpenWindow()
{
    gFormMode = kModeStoredRound;
    gCurrentRound = 0;
    gDataChanged = 0;
    frmRound &f = Forms::Get<frmRound>();
    f.Form_Activate();
    return f;
}

// Closes the window and lets the event loop catch up, as it does between two openings in the program.
void CloseWindow()
{
    Forms::Unload<frmRound>();
    Forms::FlushDeleted();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_OpenRoundWindow(benchmark::State &state)
{
    for (auto _ : state) {
        frmRound &f = OpenWindow();
        benchmark::DoNotOptimize(f.rndlst->ListCount());
        state.PauseTiming();
        CloseWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRoundWindow)->Unit(benchmark::kMillisecond);

void BM_NextRound(benchmark::State &state)
{
    frmRound &f = OpenWindow();
    f.rndlst->SetListIndex(0);
    for (auto _ : state) {
        if (f.rndlst->ListIndex() >= f.rndlst->ListCount() - 1) {
            state.PauseTiming();
            f.rndlst->SetListIndex(0);
            state.ResumeTiming();
        }
        f.Command4_Click();
    }
    CloseWindow();
}
BENCHMARK(BM_NextRound)->Unit(benchmark::kMicrosecond);

void Summary()
{
    const double loadMs = BestMs(LoadRoundFile, 5);
    double openMs = 1e300;
    for (int i = 0; i < 5; ++i) {
        openMs = std::min(openMs, BestMs([] { OpenWindow(); }, 1));
        CloseWindow();
    }
    frmRound &f = OpenWindow();
    f.rndlst->SetListIndex(0);
    const double nextMs = BestMs([&f] { f.Command4_Click(); }, 50);
    CloseWindow();
    // What the program does ahead, at an idle moment after an opening: building the next window's controls.
    const double aheadMs = BestMs([] { delete new frmRound(); }, 5);

    std::printf("\nGolfer with %d rounds\n", gRoundCount);
    std::printf("%-24s %-36s %-12s %-36s\n", "loading the round file", "opening the round window (mode 12)", "Next",
                "building the next window, when idle");
    std::printf("%-24.3f %-36.3f %-12.3f %-36.3f (ms)\n", loadMs, openMs, nextMs, aheadMs);
    std::printf("opening below loading: %s; Next below loading: %s\n", openMs < loadMs ? "yes" : "NO",
                nextMs < loadMs ? "yes" : "NO");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!make_data::UseDataFolder(folder, true))
        return 1;
    gHolesMode = 18;
    gHandicapEnabled = 1;
    gHandicapIndex = 12.3;
    AppEvents::instance().setGolferName(QStringLiteral("Owner"));

    // As the program does from its start: the round window's controls are built ahead, at idle moments.
    Forms::KeepWarm<frmRound>();
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    Forms::DropSpares();
    return 0;
}
