// What opening the trend window and the Tracking Handicap Index window costs over a full round file of
// 32,765 rounds, against loading that file: the trend's selection and figures with its four graphs filled,
// drawn and painted once, and the index recomputed with the index window's lines. Likewise the computation of
// each other statistics window over the whole history (score distribution, differentials, one hole, the
// course averages at each round, the tracking average, the current course averages). The figures are printed
// side by side at the end.
#include "make_data.h"
#include "summary_reporter.h"

#include "handicap/handicap_procedures.h"
#include "handicap_views/index_window_lines.h"
#include "model/app_state.h"
#include "model/legacy_text.h"
#include "model/record_files.h"
#include "platform/graph.h"
#include "statistics/course_average.h"
#include "statistics/current_course_averages.h"
#include "statistics/differential_figures.h"
#include "statistics/hole_analysis.h"
#include "statistics/score_distribution.h"
#include "statistics/tracking_average.h"
#include "statistics/trend_figures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <span>
#include <string>

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void Prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    make_data::Sizes sizes;
    sizes.courses = 200;
    sizes.golfers = 0;
    sizes.rangeVisits = 1;
    sizes.holeNotes = 1;
    if (!make_data::MakeDataFolder(Folder().path(), sizes))
        std::fprintf(stderr, "cannot write the data folder\n");
    ResetAppState();
    gDataFolder = Folder().path();
    SetFileStems(OwnerStems());
    gGolferSexCode = kSexMale;
    gHolesMode = 18;
    gHandicapEnabled = 1;
    gEscOption = 1;
    if (!LoadRounds())
        std::fprintf(stderr, "cannot load the round file\n");
}

void BM_LoadRounds(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadRounds());
    state.counters["rounds"] = gRoundCount;
}

// The trend window's computation: the filter's selection (whole history, all courses), the figures and
// texts, the four graphs filled and drawn, each painted once at its size on the window.
void BM_TrendWindow(benchmark::State &state)
{
    Prepare();
    const std::span<const RoundRecord> rounds(gRounds.vec().data(), size_t(gRoundCount));
    const double from = rounds.front().Date.toDouble(), to = rounds.back().Date.toDouble();
    std::array<Graph, 4> graphs;
    const std::array<QSize, 4> sizes = {QSize(617, 125), QSize(617, 105), QSize(617, 125), QSize(617, 313)};
    QImage canvas(617, 313, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const auto trend = statistics::ComputeTrend(rounds, [&](const RoundRecord &r) {
            const double d = r.Date.toDouble();
            return d >= from && d <= to;
        });
        benchmark::DoNotOptimize(statistics::TrendWindowTexts(*trend));
        for (auto g : {statistics::TrendGraph::Greens, statistics::TrendGraph::Putts, statistics::TrendGraph::Fairway,
                       statistics::TrendGraph::Score}) {
            Graph &graph = graphs[size_t(g)];
            graph.Reset();
            graph.SetPointCount(gRoundCount);
            const std::vector<float> &values = trend->Series(g);
            for (size_t k = 0; k < values.size(); ++k) {
                graph.SetCurrentPoint(int(k + 1));
                graph.SetValue(values[k]);
            }
            graph.SetPointCount(statistics::TrendPointCount(trend->rounds));
            graph.Draw();
            QPainter painter(&canvas);
            graph.Render(painter, QRectF(QPointF(0, 0), QSizeF(sizes[size_t(g)])));
        }
    }
    state.counters["rounds"] = gRoundCount;
}

// The index window's opening: the index recomputed, then its lines, marks and texts.
void BM_IndexWindow(benchmark::State &state)
{
    Prepare();
    for (auto _ : state) {
        CalcHandicapIndex18();
        benchmark::DoNotOptimize(handicap_views::BuildIndexWindow(handicap_views::IndexWindowStateFromApp(" 12.3")));
    }
    state.counters["rounds"] = gRoundCount;
}

std::span<const RoundRecord> RoundsOnFile()
{
    return std::span<const RoundRecord>(gRounds.vec().data(), size_t(gRoundCount));
}

// The filter's rule with the whole history and all courses: every round is selected, each after the date,
// course and tournament tests a window makes.
statistics::RoundSelector WholeHistory()
{
    const double from = gRounds[1].Date.toDouble();
    const double to = gRounds[gRoundCount].Date.toDouble();
    const QString course = QStringLiteral("ALL COURSES");
    return [from, to, course](const RoundRecord &r) {
        const double date = r.Date.toDouble();
        if (date < from || date > to)
            return false;
        if (course != QStringLiteral("ALL COURSES") && Trim(r.CourseName.str()) != course)
            return false;
        return gFilterTournamentOnly != 1 || r.Tournament == 1.0f;
    };
}

void BM_ScoreDistribution(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(statistics::ComputeScoreDistribution(RoundsOnFile(), WholeHistory()));
}

void BM_DifferentialPerformance(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(statistics::ComputeDifferentialPerformance(RoundsOnFile(), WholeHistory()));
}

void BM_HoleStats(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(statistics::ComputeHoleStats(RoundsOnFile(), WholeHistory(), 12));
}

void BM_CalcCourseAverageSrp(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        statistics::CalcCourseAverageSrp();
}

void BM_TrackingAverage(benchmark::State &state)
{
    Prepare();
    statistics::CalcCourseAverageSrp();
    for (auto _ : state)
        benchmark::DoNotOptimize(statistics::ComputeTrackingAverage(RoundsOnFile(), WholeHistory()));
}

void BM_CurrentCourseAverages(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(statistics::ComputeCurrentCourseAverages(RoundsOnFile()));
}

BENCHMARK(BM_LoadRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreDistribution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DifferentialPerformance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoleStats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcCourseAverageSrp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackingAverage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurrentCourseAverages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.ms["BM_LoadRounds"];
    const double trend = reporter.ms["BM_TrendWindow"];
    const double index = reporter.ms["BM_IndexWindow"];
    std::printf("\n%d rounds:  load %.3f ms   trend window %.3f ms   index window %.3f ms   -> %s\n", int(gRoundCount),
                load, trend, index, trend < load && index < load ? "both cheaper than loading" : "SLOWER THAN LOADING");
    std::printf("beside loading the round file (%.3f ms):\n", load);
    bool cheaper = true;
    for (const auto &[name, ms] : reporter.ms) {
        if (name == "BM_LoadRounds")
            continue;
        const bool ok = ms < load;
        cheaper = cheaper && ok;
        std::printf("  %-28s %9.3f ms  %5.2f x loading  %s\n", name.c_str(), ms, load > 0 ? ms / load : 0.0,
                    ok ? "ok" : "SLOWER THAN LOADING");
    }
    std::printf("%s\n", cheaper ? "every computation is cheaper than loading" : "SOME COMPUTATION IS SLOWER");
    benchmark::Shutdown();
    return 0;
}
