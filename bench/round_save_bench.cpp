// Save and Delete on the round window for a golfer at the limits (32,765 rounds, 32,767 hole notes), against
// writing that golfer's round file once; and the round history rebuild against loading the round file.
//
// Save adds the golfer's 32,765th round (a golfer holds no more): once dated before every stored round,
// so that every record moves in the date sort and the round's left-over notes are dropped from the front of
// the note file, and once dated after them all, the usual case. Delete removes the oldest round, whose gap
// the newest fills and which then passes every other round in the sort, and the newest round. Each is
// timed from the button's handler to its return, the answers of its message boxes given at once; the
// window is opened and the card typed beforehand, and the tables put back afterwards, outside the timing.
// A summary prints the figures side by side, the mean and the best of each: Save and Delete are each to cost
// at most twice the write, the rebuild at most 8 times the load. Each figure is taken over kRuns timed runs after one
// run that is not timed: the first run of a handler meets its tables and buffers for the first time (memory
// handed out and cleared page by page, files not yet in the cache) and alone costs several times a later one.
#include "make_data.h"
#include "summary_reporter.h"

#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/record_files.h"
#include "pickers/frmCal.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "round_card/frmRound.h"
#include "session/app_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// The golfer's tables as the data folder holds them, put back after every timed step.
struct Tables {
    OneBasedArray<RoundRecord> rounds;
    int16_t roundCount = 0;
    OneBasedArray<HoleNoteRecord> notes;
    int16_t noteCount = 0;
    int16_t lastRoundId = 0;
};
Tables gStored;

void Keep()
{
    gStored = {gRounds, gRoundCount, gHoleNoteRecords, gHoleNoteCount, gLastRoundId};
}
void PutBack()
{
    gRounds = gStored.rounds;
    gRoundCount = gStored.roundCount;
    gHoleNoteRecords = gStored.notes;
    gHoleNoteCount = gStored.noteCount;
    gLastRoundId = gStored.lastRoundId;
    gHandicapIndex = 12.3;
    gDataChanged = 0;
    gCalendarClosed = 0;
}

void Check(const FileResult &r)
{
    if (!r) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(r.fileName), qPrintable(r.reason));
        std::abort();
    }
}

// The files as the tables were, for the load and for the next start.
void WriteFilesBack()
{
    Check(RewriteRecordFile(CurrentRoundFileName(), kRoundRecordLength, gRounds, gRoundCount));
    Check(ReplaceRecordFile(CurrentNoteFileName(), kNoteTempFileName, kHoleNoteRecordLength, gHoleNoteRecords,
                            gHoleNoteCount));
}

void CloseWindows()
{
    Forms::Unload<frmRound>();
    Forms::Unload<frmCal>();
    Forms::FlushDeleted();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The fastest iteration of each benchmark: a disk that is busy for a moment slows single writes a lot, so the
// summary sets the best of each beside the best of the others as well as the means.
std::map<std::string, double> gBestMs;
void NoteBest(const std::string &name, double ms)
{
    const auto it = gBestMs.find(name);
    if (it == gBestMs.end() || ms < it->second)
        gBestMs[name] = ms;
}

template <typename F>
double Ms(F f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Timed runs of each benchmark, after one that is not timed.
constexpr int kRuns = 12;

void WriteRoundFile()
{
    Check(RewriteRecordFile(CurrentRoundFileName(), kRoundRecordLength, gRounds, gRoundCount));
}

void BM_WriteRoundFile(benchmark::State &state)
{
    WriteRoundFile();
    for (auto _ : state) {
        const double ms = Ms(WriteRoundFile);
        state.SetIterationTime(ms / 1000.0);
        NoteBest("BM_WriteRoundFile", ms);
    }
    state.counters["rounds"] = gRoundCount;
}
BENCHMARK(BM_WriteRoundFile)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void BM_LoadRoundFile(benchmark::State &state)
{
    for (auto _ : state)
        NoteBest("BM_LoadRoundFile", Ms([] { make_data::LoadRoundFile(); }));
    state.counters["rounds"] = gRoundCount;
}
BENCHMARK(BM_LoadRoundFile)->Unit(benchmark::kMillisecond);

void BM_RebuildRoundHistory(benchmark::State &state)
{
    for (auto _ : state)
        NoteBest("BM_RebuildRoundHistory", Ms([] { RebuildRoundHistory18(); }));
    state.counters["rounds"] = gRoundCount;
    PutBack();
}
BENCHMARK(BM_RebuildRoundHistory)->Unit(benchmark::kMillisecond);

// The window of a new round with its card typed: the first course with a rating at its par, the day
// picked, the strokes of every hole typed (4, 5 and 3 by turns).
frmRound &TypeNewRound(double day)
{
    gFormMode = kModeAddRound;
    gDataChanged = 0;
    gSkipHolesCheck = 1;
    frmRound::OpenForNewRound();
    frmRound &f = Forms::Get<frmRound>();
    if (!QTest::qWaitForWindowActive(&f))
        std::fprintf(stderr, "the round window is not active\n");
    f.cboCourse->SetListIndex(0);
    f.txtRating->setText(f.par[21]->text() + QStringLiteral(".0")); // a rating the course's par allows
    gCalendarDate = TaggedValue::Date(day);
    emit AppEvents::instance().datePicked(kModeAddRound, day, 0);
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    for (int hole = 1; hole <= 18; ++hole)
        QTest::keyClick(QApplication::focusWidget(), char('3' + hole % 3));
    if (f.Card().pnldif.isEmpty())
        std::fprintf(stderr, "the card has no differential\n");
    return f;
}

// Saves a new round dated before every stored one (first) or after them all: the time of the handler, or a
// negative figure when the round was not saved.
double SaveNewRound(MsgBoxScript &boxes, bool first)
{
    // The round that the save adds again, taken out of the tables: the oldest, given its id again (its two
    // notes are left over and dropped), or the newest.
    if (first) {
        gRounds.vec().erase(gRounds.vec().begin());
        gRounds.RedimPreserve(gRounds.UBound() + 1);
        gLastRoundId = 0;
    } else {
        gLastRoundId = int16_t(gRounds[gRoundCount].Id - 1);
    }
    gRoundCount = int16_t(gRoundCount - 1);
    const double day = first ? gStored.rounds[1].Date.toDouble() : gStored.rounds[gStored.roundCount].Date.toDouble();
    frmRound &f = TypeNewRound(day);
    boxes.Clear();
    boxes.Answer(MsgAnswer::Yes); // "Add Another?": the window stays, the round list is made again
    bool saved = false;
    const double ms = Ms([&] { saved = f.Command5_Click(); });
    const bool ok = saved && gRoundCount == gStored.roundCount && boxes.Count() == 1;
    CloseWindows();
    PutBack();
    return ok ? ms : -1;
}

void SaveNewRound(benchmark::State &state, bool first)
{
    MsgBoxScript boxes;
    const bool ok = SaveNewRound(boxes, first) >= 0; // the run that is not timed
    for (auto _ : state) {
        const double ms = ok ? SaveNewRound(boxes, first) : -1;
        if (ms < 0) {
            state.SkipWithError("the round was not saved");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        NoteBest(first ? "BM_SaveNewRoundBeforeAll" : "BM_SaveNewRoundAfterAll", ms);
    }
    CloseWindows();
    PutBack();
}
void BM_SaveNewRoundBeforeAll(benchmark::State &state)
{
    SaveNewRound(state, true);
}
void BM_SaveNewRoundAfterAll(benchmark::State &state)
{
    SaveNewRound(state, false);
}
BENCHMARK(BM_SaveNewRoundBeforeAll)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewRoundAfterAll)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

// Deletes the oldest (first) or the newest round, selected in the round list: the time of the handler, or a
// negative figure when the round was not deleted.
double DeleteRound(MsgBoxScript &boxes, bool first)
{
    gFormMode = kModeStoredRound;
    gCurrentRound = 0;
    gDataChanged = 0;
    frmRound &f = Forms::Get<frmRound>();
    f.Form_Activate();
    f.rndlst->SetListIndex(first ? 0 : gRoundCount - 1);
    boxes.Clear();
    boxes.Answer(MsgAnswer::Yes); // "DELETE Current Round ?"
    const double ms = Ms([&] { f.Command3d1_Click(); });
    const bool ok = gRoundCount == gStored.roundCount - 1;
    CloseWindows();
    PutBack();
    return ok ? ms : -1;
}

void DeleteRound(benchmark::State &state, bool first)
{
    MsgBoxScript boxes;
    const bool ok = DeleteRound(boxes, first) >= 0; // the run that is not timed
    for (auto _ : state) {
        const double ms = ok ? DeleteRound(boxes, first) : -1;
        if (ms < 0) {
            state.SkipWithError("the round was not deleted");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        NoteBest(first ? "BM_DeleteOldestRound" : "BM_DeleteNewestRound", ms);
    }
    CloseWindows();
    PutBack();
}
void BM_DeleteOldestRound(benchmark::State &state)
{
    DeleteRound(state, true);
}
void BM_DeleteNewestRound(benchmark::State &state)
{
    DeleteRound(state, false);
}
BENCHMARK(BM_DeleteOldestRound)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteNewestRound)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

// One line of the summary: the write and the four handlers, and each handler as a multiple of the write.
bool SummaryLines(const char *what, std::map<std::string, double> &ms)
{
    const double write = ms["BM_WriteRoundFile"];
    const double figures[] = {ms["BM_SaveNewRoundBeforeAll"], ms["BM_SaveNewRoundAfterAll"], ms["BM_DeleteOldestRound"],
                              ms["BM_DeleteNewestRound"]};
    std::printf("%-6s %-12.2f", what, write);
    for (double f : figures)
        std::printf(" %-14.2f", f);
    std::printf("\n%-6s %-12s", "", "x write");
    bool within = write > 0;
    for (double f : figures) {
        std::printf(" %-14.2f", write > 0 ? f / write : 0.0);
        within = within && f > 0 && f <= 2 * write;
    }
    std::printf("\n");
    return within;
}

void Summary(std::map<std::string, double> mean)
{
    std::printf("\nGolfer with %d rounds and %d hole notes (ms)\n", int(gStored.roundCount), int(gStored.noteCount));
    std::printf("%-6s %-12s %-14s %-14s %-14s %-14s\n", "", "write", "Save before", "Save after", "Delete oldest",
                "Delete newest");
    const bool meanWithin = SummaryLines("mean", mean);
    const bool bestWithin = SummaryLines("best", gBestMs);
    std::printf("Save and Delete within twice the write: %s by the means, %s by the best\n", meanWithin ? "yes" : "NO",
                bestWithin ? "yes" : "NO");
    std::printf("%-6s %-12s %-14s\n", "", "load", "rebuild");
    for (auto *figures : {&mean, &gBestMs})
        std::printf("%-6s %-12.2f %-14.2f\n", figures == &mean ? "mean" : "best", (*figures)["BM_LoadRoundFile"],
                    (*figures)["BM_RebuildRoundHistory"]);
    constexpr double kMostRebuildPerLoad = 8;
    std::printf("rebuild within %.0f times the load: %s by the means, %s by the best\n", kMostRebuildPerLoad,
                mean["BM_RebuildRoundHistory"] <= kMostRebuildPerLoad * mean["BM_LoadRoundFile"] ? "yes" : "NO",
                gBestMs["BM_RebuildRoundHistory"] <= kMostRebuildPerLoad * gBestMs["BM_LoadRoundFile"] ? "yes" : "NO");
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
    gGolferSexCode = kSexMale;
    gHandicapEnabled = 1;
    gHandicapIndex = 12.3;
    AppEvents::instance().setGolferName(QStringLiteral("Owner"));
    // The history as the program keeps it: rebuilt, with the course averages of every round.
    RebuildRoundHistory18();
    Keep();
    WriteFilesBack();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    WriteFilesBack();
    Summary(reporter.ms);
    return 0;
}
