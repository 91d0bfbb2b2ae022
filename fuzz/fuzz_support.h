/*
 * Builds fixed sample records from a small number i, turns records and loaded tables into byte
 * vectors, and aborts the run when a check fails. A sample depends only on its argument, so a seed
 * file or a starting state comes out the same on every run. Records pass through EncodeRecord on
 * the way to bytes, so comparing two vectors compares the encoded form. A caller takes StateBytes
 * before a load and again after a failed one, and equal vectors mean that nothing it covers has
 * changed.
 */
#pragma once
// What the fuzz targets and the seed writer share: sample records made with the program's own types
// and encoders, a snapshot of the loaded tables, and a check that stops the run with a message.
#include "model/app_state.h"
#include "model/record_files.h"
#include "model/records.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

// The condition is evaluated exactly once and is not removed by NDEBUG, so callers may put calls
// with effects in it, such as Decode. The do/while wrapper makes it a single statement, usable in
// an unbraced if.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace fuzz {

using Bytes = std::vector<uint8_t>;

// The two arguments must be different vectors, since insert may not take its range from the vector
// it grows.
inline void Append(Bytes &to, const Bytes &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Slots follow each other with no header or separator, so record k, counted from 0, starts at k *
// RecordLength<R>; an empty list gives an empty file.
template <typename R>
Bytes SlotBytes(const std::vector<R> &records)
{
    Bytes out;
    for (const R &r : records)
        Append(out, EncodeRecord(r));
    return out;
}

inline CourseRecord SampleCourse(int i)
{
    CourseRecord c;
    c.Name.set(QStringLiteral("Course %1 \u00e9t\u00e9").arg(i));
    c.PhoneMain.set(QStringLiteral("(555)123-4567 Ext.%1").arg(i));
    c.Notes.set(QStringLiteral("Water on the left of %1").arg(i));
    c.City.set(QStringLiteral("Springfield"));
    c.Fee = 35.5f + float(i);
    for (int h = 1; h <= 19; ++h) {
        c.Par[h] = int16_t(h == 10 ? 36 : 3 + h % 3);
        c.Yards[h] = int16_t(120 + 17 * h);
        c.HoleHandicap[h] = int16_t(h);
    }
    c.Slope = 113;
    c.Rating = 71.7f;
    c.TotalPar = 72;
    c.TotalYards = 6400;
    c.HoleCount = int16_t(i % 2 ? 18 : 9);
    return c;
}

inline GolferRecord SampleGolfer(int i)
{
    GolferRecord g;
    g.Name.set(QStringLiteral("Golfer %1").arg(i));
    g.Number = int16_t(i + 1);
    g.HandicapEnabled = 1;
    // The variant changes with i: 1 gives male, 2 female, and 3 a default-constructed value.
    g.SexCode = i % 3 == 0 ? TaggedValue() : TaggedValue::Integer(i % 2 ? kSexMale : kSexFemale);
    g.HolesMode = int16_t(i % 2 ? 18 : 9);
    g.EnteredIndex = -1.5f + float(i);
    return g;
}

inline RoundRecord SampleRound(int i)
{
    RoundRecord r;
    r.Id = int16_t(i);
    r.Differential = i % 4 == 0 ? kNoDifferential : 10.5f + float(i);
    r.CourseName.set(QStringLiteral("Course %1").arg(i % 3));
    for (int h = 0; h <= 19; ++h) {
        r.Strokes[h] = int16_t(3 + (h + i) % 4);
        r.Putts[h] = int16_t(1 + h % 3);
    }
    r.Notes.set(QStringLiteral("Round %1: windy").arg(i));
    // For i = 4 or 9 the date is left default-constructed. The codec accepts that but the round
    // loader refuses it, so round files meant to load need another date there.
    r.Date = i % 5 == 4 ? TaggedValue() : TaggedValue::Date(45000.0 + i);
    r.ScoreTypeCounts[-1] = 2;
    r.ScoreTypeCounts[2] = 1;
    r.HolesPlayed = 18;
    return r;
}

inline RangeRecord SampleRange(int i)
{
    RangeRecord v;
    // The tag varies too: i = 1 gives the date 45101, i = 2 the integer 2.
    v.Date = i % 3 == 2 ? TaggedValue::Integer(int16_t(i)) : TaggedValue::Date(45100.0 + i);
    v.Drives = int16_t(40 + i);
    v.Irons = int16_t(20 + i);
    v.Total = int16_t(60 + 2 * i);
    v.Cost = 8.5f;
    return v;
}

inline HoleNoteRecord SampleNote(int i)
{
    HoleNoteRecord n;
    n.RoundId = int16_t(i);
    n.GridIndex = int16_t(i % 2 ? 3 : 12);
    n.Text.set(QStringLiteral("Hole note %1").arg(i));
    return n;
}

inline OwnerSettingsRecord SampleSettings()
{
    OwnerSettingsRecord s;
    s.HandicapEnabled = 1;
    s.SexCode = kSexFemale;
    s.EnteredIndex = 12.4f;
    s.HolesMode = 18;
    return s;
}

template <typename R>
void AppendTable(Bytes &to, const OneBasedArray<R> &table)
{
    // The low 16 bits of the upper bound go first, low byte first, so a resized table shows up as
    // well as changed records.
    to.push_back(uint8_t(table.UBound()));
    to.push_back(uint8_t(table.UBound() >> 8));
    for (const R &r : table)
        Append(to, EncodeRecord(r));
}

inline void AppendNumber(Bytes &to, int64_t n)
{
    // Low byte first, always eight bytes: 258 becomes 2, 1 and six zeros, and -1 becomes eight
    // 0xFF bytes.
    for (int b = 0; b < 8; ++b)
        to.push_back(uint8_t(n >> (8 * b)));
}

// Every table and count a loader may change, as bytes.
inline Bytes StateBytes()
{
    Bytes s;
    AppendTable(s, gCourses);
    AppendTable(s, gRounds);
    AppendTable(s, gRangeVisits);
    AppendTable(s, gHoleNoteRecords);
    for (int i = 1; i <= 8; ++i)
        Append(s, EncodeRecord(gGolfers[i]));
    // Settings are held both decoded and as raw bytes, and a load sets both, so both are captured.
    Append(s, EncodeRecord(gOwnerSettings[1]));
    s.insert(s.end(), gOwnerSettingsBuffer.begin(), gOwnerSettingsBuffer.end());
    for (int64_t n : {int64_t(gCourseCount), int64_t(gCourseLoadCount), int64_t(gRoundCount), int64_t(gRoundLoadCount),
                      int64_t(gLastRoundId), int64_t(gRangeCount), int64_t(gHoleNoteCount), int64_t(gGolferCount),
                      int64_t(gLastGolferNumber)})
        AppendNumber(s, n);
    return s;
}

} // namespace fuzz
