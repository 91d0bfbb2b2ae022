// The current course averages: every course the golfer has played, with the number of his rounds there and
// his current average there, the mean total SRP of his newest rounds there (at most 20), rounded to a whole
// number with halves to the even one; the list lines in the window's order and in the printed report's
// order, and the report's own lines. All rounds on file count; there is no filter.
//
// Courses are told apart by their stored 25-character names, byte for byte, in the order each was first
// played: names that differ in letter case or in a leading blank are listed separately, and as the field is
// padded with blanks, names that differ only in trailing blanks are one course. The number of rounds counts
// the rounds with exactly that stored name; the average takes the newest rounds whose name, trimmed of
// blanks at both ends, equals the listed name trimmed.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace statistics {

// How many of the newest rounds at a course its current average takes at most.
inline constexpr int kCurrentAverageRounds = 20;

struct CourseAverageLine {
    QString name;        // the stored name, its trailing blanks included
    int32_t rounds = 0;  // rounds with exactly this stored name
    int32_t average = 0; // the current average
    QString line;        // the list line

    bool operator==(const CourseAverageLine &) const = default;
};

struct CurrentCourseAverages {
    std::vector<CourseAverageLine> courses; // in the order the courses were first played
    QStringList screenLines;                // List1: by line, letter case ignored
    QStringList reportLines;                // CourseLines 1 to CourseLineCount: the printed report's order
};

// The courses of rounds (ascending by date). One pass over the rounds; no course without a round is listed.
CurrentCourseAverages ComputeCurrentCourseAverages(std::span<const RoundRecord> rounds);

// A list line: three blanks, the name left-aligned in 30 characters, six blanks, Str of the rounds left-aligned
// in 4, six blanks, and the average's sign text ("+ ", "- ", " ") and absolute value left-aligned in 4.
QString CourseAverageLineText(const QString &name, int32_t rounds, int32_t average);

// The printed order: the lines sorted ascending by their upper-case forms, each compared with every later one
// and the two exchanged when the earlier is greater (lines equal in upper case stay as that exchange leaves
// them).
QStringList ReportOrderOfCourseLines(QStringList lines);

// The caption of Frame1 over the list: the column headings.
inline const QString kCourseAveragesFrameCaption = QString(11, QLatin1Char(' ')) + QStringLiteral("Course") +
                                                   QString(65, QLatin1Char(' ')) + QStringLiteral("# of Rnds.") +
                                                   QString(10, QLatin1Char(' ')) + QStringLiteral("Current Average");

// ---- The printed report ----

// The date line (Arial 12, after three empty lines): "      CURRENT COURSE AVERAGES AS OF " and the date of
// the golfer's newest round (the last of rounds), "dddd, mmmm d, yyyy". None without rounds.
std::optional<QString> CourseAveragesDateLine(std::span<const RoundRecord> rounds);

// The column headings (Courier New 11 bold), then one empty line.
inline const QString kCourseAveragesHeading =
    QStringLiteral("     Course                        # of Rnds.  Current Average");

// A course line as printed: two blanks and the list line.
QString CourseAveragesReportLine(const QString &line);

// The "Printing" bar before line number n (1 to count) is n / count of its full width; 0.1 at the end.
double CourseAveragesProgressBefore(int lineNumber, int lineCount);
inline constexpr double kCourseAveragesProgressEnd = 0.1;

} // namespace statistics
