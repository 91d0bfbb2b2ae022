#pragma once
// The names of the data files and of the writers' named temporary files, and the most records each file
// may hold: shared by the loaders and writers (record_files.h), the check of a file (record_check.h) and the
// commit record of a change (file_commit.h).
#include <QString>

// File names.
inline const QString kSettingsFileName = QStringLiteral("licence.dat");
inline const QString kCourseFileName = QStringLiteral("Course.dat");
inline const QString kGolferFileName = QStringLiteral("Golfer.dat");
// Temporary files of ReplaceRecordFile.
inline const QString kCourseTempFileName = QStringLiteral("Cx1.dat");
inline const QString kGolferTempFileName = QStringLiteral("gox1.dat");
inline const QString kRoundTempFileName = QStringLiteral("ROUND2.DAT");
inline const QString kNoteTempFileName = QStringLiteral("Nx1.dat");
inline const QString kRangeTempFileName = QStringLiteral("Range1.dat");

// The most records a file may hold: the course, round and range arrays are two elements longer
// than their 16-bit count, the note array is not; eight golfers besides the owner.
inline constexpr int kMaxCourses = 32765;
inline constexpr int kMaxRounds = 32765;
inline constexpr int kMaxRangeVisits = 32765;
inline constexpr int kMaxHoleNotes = 32767;
inline constexpr int kMaxGolfers = 8;
