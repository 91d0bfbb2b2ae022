/*
 * Builds test data by arithmetic on each record's number, with no random source, so every run gets
 * the same bytes and timings can be compared between runs. MakeDataFolder passes one small
 * function per table to records, which encodes the results into one buffer that writeFile stores.
 * UseDataFolder does this in a temporary folder and sets gDataFolder to it, so a benchmark calls
 * it before LoadRoundFile. BestMs is the stopwatch that the printed summaries share.
 */
#pragma once
// Writes a data folder whose owner's files are at the loaders' limits: 32,765 rounds,
// 32,765 range visits, 32,767 hole notes, 8 golfers and 200 courses, with varied contents.

#include "model/app_state.h"
#include "model/record_files.h"
#include "model/records.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace make_data {

// The golfers counted here are those besides the owner, who has files of his own. A caller may
// pass smaller counts, but round numbers and note references are stored as int16_t, so larger ones
// would not fit.
struct Sizes {
    int courses = 200;
    int golfers = kMaxGolfers;
    int rounds = kMaxRounds;
    int rangeVisits = kMaxRangeVisits;
    int holeNotes = kMaxHoleNotes;
};

// A short write counts as a failure, since the written length is compared with the whole size. An
// empty vector is valid input and leaves an empty file.
inline bool writeFile(const QString &path, const std::vector<uint8_t> &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// Calls make with numbers from 1 to count and encodes record i into its own slice at offset (i -
// 1) * RecordLength<R>, so record 3 starts after two full lengths. The buffer has its final size
// from the start and is never regrown; a count of 0 gives an empty one.
template <typename R, typename Make>
std::vector<uint8_t> records(int count, Make make)
{
    std::vector<uint8_t> out(std::size_t(count) * RecordLength<R>);
    for (int i = 1; i <= count; ++i)
        Encode(make(i), std::span<uint8_t>(out).subspan(std::size_t(i - 1) * RecordLength<R>, RecordLength<R>));
    return out;
}

// A par from 3 to 6 that varies with record i and slot g: i = 1, g = 2 gives 7 + 26 = 33, 33 % 4 =
// 1, so par 4.
inline int16_t hole(int i, int g)
{
    return int16_t(3 + (i * 7 + g * 13) % 4);
}

// Returns false when a file cannot be written.
inline bool MakeDataFolder(const QString &folder, const Sizes &n = Sizes())
{
    if (!QDir().mkpath(folder))
        return false;
    auto path = [&](const QString &name) { return folder + QLatin1Char('/') + name; };

    OwnerSettingsRecord settings;
    settings.HandicapEnabled = 1;
    settings.SexCode = kSexMale;
    settings.EnteredIndex = 14.2f;
    settings.HolesMode = 18;
    bool ok = writeFile(path(kSettingsFileName), EncodeRecord(settings));

    // Each table is guarded by ok, so after a failure the later ones are neither generated nor
    // written.
    ok = ok && writeFile(path(kCourseFileName), records<CourseRecord>(n.courses, [](int i) {
                             CourseRecord c;
                             c.Name.set(QStringLiteral("Course %1").arg(i, 3, 10, QLatin1Char('0')));
                             c.PhoneMain.set(QStringLiteral("(555)555-%1 Ext.").arg(1000 + i));
                             c.Notes.set(QStringLiteral("Notes on course %1, with a lake and a caf\u00e9.").arg(i));
                             c.City.set(QStringLiteral("Springfield"));
                             c.Fee = 20.0f + float(i % 40);
                             // Slots 1 to 9 hold the first nine holes and 11 to 19 the last nine;
                             // slot 10 is no hole and keeps its default.
                             for (int g = 1; g <= 19; ++g) {
                                 if (g == 10)
                                     continue;
                                 c.Par[g] = hole(i, g);
                                 c.Yards[g] = int16_t(150 + (i * 31 + g * 17) % 380);
                                 // Closes the gap at slot 10: slot 9 gives 9, slot 11 gives 10 and
                                 // slot 19 gives 18, so each value from 1 to 18 occurs once.
                                 c.HoleHandicap[g] = int16_t(g < 10 ? g : g - 1);
                             }
                             c.Slope = float(113 + i % 30);
                             c.Rating = 68.0f + float(i % 50) / 10.0f;
                             c.TotalPar = 72;
                             c.TotalYards = 6400;
                             c.HoleCount = 18;
                             return c;
                         }));

    ok = ok && writeFile(path(kGolferFileName), records<GolferRecord>(n.golfers, [](int i) {
                             GolferRecord g;
                             g.Name.set(QStringLiteral("Golfer %1").arg(i));
                             // Numbering starts at 2, matching the numbers given to
                             // GolferStemsByNumber in the loop at the end.
                             g.Number = int16_t(i + 1);
                             g.HandicapEnabled = 1;
                             g.SexCode = TaggedValue::Integer(i % 2 ? kSexMale : kSexFemale);
                             g.HolesMode = 18;
                             g.EnteredIndex = float(i);
                             return g;
                         }));

    ok = ok && writeFile(path(QStringLiteral("round.dat")), records<RoundRecord>(n.rounds, [](int i) {
                             RoundRecord r;
                             r.Id = int16_t(i);
                             r.Differential = 10.0f + float(i % 90) / 10.0f;
                             // Same three-digit form as the course names above, so with 200
                             // courses each round names a stored one: round 1 has Course 002,
                             // round 200 has Course 001.
                             r.CourseName.set(QStringLiteral("Course %1").arg(i % 200 + 1, 3, 10, QLatin1Char('0')));
                             r.Fee = 35.0f;
                             int total = 0;
                             for (int g = 0; g <= 19; ++g) {
                                 if (g >= 1 && g != 10) {
                                     r.Par[g] = hole(i, g);
                                     r.Yards[g] = int16_t(150 + (i + g * 17) % 380);
                                     r.HoleHandicap[g] = int16_t(g < 10 ? g : g - 1);
                                     r.Strokes[g] = int16_t(r.Par[g] + (i + g) % 3);
                                     // Uses the same remainder as the strokes, so strokes less
                                     // putts is always par - 1 and putts stay below strokes.
                                     r.Putts[g] = int16_t(1 + (i + g) % 3);
                                     r.FairwayHit[g] = int16_t((i + g) % 2);
                                     r.GreenInRegulation[g] = int16_t((i * g) % 2);
                                     r.Sand[g] = int16_t((i + 2 * g) % 3);
                                     // Srp is stored one slot lower than the other arrays: slot 1
                                     // goes to Srp[0], slot 11 to Srp[10], and Srp[9] stays unset.
                                     r.Srp[g - 1] = int16_t(r.Strokes[g] - r.Par[g]);
                                     total += r.Strokes[g];
                                 }
                             }
                             r.TotalStrokes = int16_t(total);
                             r.TotalSrp = int16_t(total - 72);
                             r.IndexAtRound = 12.3f;
                             r.CourseHandicap = 14;
                             r.Slope = 125;
                             r.Rating = 71.2f;
                             r.Notes.set(QStringLiteral("Round %1: windy, greens were quick.").arg(i));
                             // Dates rise with the number, so the file is already in date order
                             // and no two rounds share a day.
                             r.Date = TaggedValue::Date(29221.0 + i); // from 1 January 1980, one a day
                             // The three counts add up to the 18 holes; they are fixed, not
                             // counted from the strokes.
                             r.ScoreTypeCounts[0] = 6;
                             r.ScoreTypeCounts[1] = 8;
                             r.ScoreTypeCounts[2] = 4;
                             r.PuttsPerHole = 1.9f;
                             r.CourseHoles = 18;
                             r.HolesPlayed = 18;
                             r.Tournament = float(i % 7 == 0);
                             r.CourseAverageSrp = 9.5f;
                             return r;
                         }));

    ok = ok && writeFile(path(QStringLiteral("range.dat")), records<RangeRecord>(n.rangeVisits, [](int i) {
                             RangeRecord v;
                             v.Date = TaggedValue::Date(29221.0 + i);
                             v.Drives = int16_t(20 + i % 30);
                             v.Irons = int16_t(40 + i % 60);
                             v.Total = int16_t(v.Drives + v.Irons);
                             v.Cost = 7.5f;
                             return v;
                         }));

    ok = ok && writeFile(path(QStringLiteral("note.dat")), records<HoleNoteRecord>(n.holeNotes, [](int i) {
                             HoleNoteRecord h;
                             // Integer division gives notes 1 and 2 to round 1, notes 3 and 4 to
                             // round 2. The two differ in GridIndex, 3 for the odd note and 14 for
                             // the even one.
                             h.RoundId = int16_t((i + 1) / 2);
                             h.GridIndex = int16_t(i % 2 ? 3 : 14);
                             h.Text.set(QStringLiteral("Note %1: drove into the left rough, chipped out.").arg(i));
                             return h;
                         }));

    // The other golfers, numbers 2 to 9 by default, get empty round, note and range files; only
    // the owner has records.
    for (int g = 2; ok && g <= n.golfers + 1; ++g) {
        const GolferStems s = GolferStemsByNumber(g);
        for (const QString &stem : {s.round, s.note, s.range})
            ok = writeFile(path(stem + QStringLiteral(".dat")), {});
    }
    return ok;
}

// Loads the current round file as the program does; a benchmark cannot go on without it.
inline void LoadRoundFile()
{
    gRoundLoadCount = 0;
    const FileResult r = LoadRounds();
    if (!r) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(r.fileName));
        std::abort();
    }
}

// The fastest of `runs` runs of f, in milliseconds (for the summaries printed after the benchmarks).
template <typename F>
double BestMs(F f, int runs = 7)
{
    // Starts above any real time, so the first run always replaces it; with runs at 0 this value
    // itself is returned. The minimum is kept because interruptions can only lengthen a run.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

// Makes the data folder in `folder` and points the program at it; with `load`, loads it as the program does
// at start-up. False, with a message, when it cannot.
inline bool UseDataFolder(const QTemporaryDir &folder, bool load)
{
    if (!folder.isValid() || !MakeDataFolder(folder.path())) {
        std::fprintf(stderr, "could not make the data folder\n");
        return false;
    }
    // Only the path is kept here. The caller's QTemporaryDir deletes the folder when destroyed, so
    // it must outlive every later load and save.
    gDataFolder = folder.path();
    // Callers that time the load themselves, or set the file stems first, pass false and load
    // afterwards.
    if (load && !LoadAllDataAtStartup()) {
        std::fprintf(stderr, "could not load the data folder\n");
        return false;
    }
    return true;
}

} // namespace make_data
