#pragma once
// The course handicap of the current Tracking Handicap Index on each course: the lines of the Course Handicaps
// window and of its printout, and the handicap calculator's figure.
//
// The course handicap is index x SLOPE / 113 rounded once, exact halves away from zero (12.5 on SLOPE 113
// gives 13, -0.5 gives a plus handicap of 1); its sign text is taken from the rounded value.
//
// The window and the printout choose and scale differently, and on purpose: for an 18-hole golfer the window
// lists only the courses of exactly 18 holes (scaled by holes / 18, which for them is 1), while the printout
// lists every course of 10 or more holes, unscaled. A 9-hole golfer gets every course in both.
#include "model/one_based_array.h"
#include "model/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TaggedValue;

// The course handicap of an index (as the index computation leaves it in a variant) on a SLOPE; nothing when
// the index holds no figure or the result leaves the 16-bit range.
// A SLOPE typed as a number (a Double) or stored with a course (a Single, read as the decimal it was made from).
std::optional<int16_t> CourseHandicapOf(const TaggedValue &index, double slope);
std::optional<int16_t> CourseHandicapOf(const TaggedValue &index, float slope);

// "Course Handicaps - 18 Hole" for an 18-hole golfer, else "Course Handicaps - 9 Hole".
QString CourseHandicapsCaption(int holesMode);

// The window's lines, one per listed course in stored order:
// "   " & name left-aligned in 30 & "18       " (" 9       " for a 9-hole golfer) & the handicap text
// left-aligned in 5, where the handicap text is "+" for a plus handicap, two blanks otherwise, then Str of its
// size ("   12", "+ 2  ").
QStringList CourseHandicapWindowLines(const OneBasedArray<CourseRecord> &courses, int courseCount,
                                      const TaggedValue &index, int holesMode);

// The printout's lines (printed from print column 12): name left-aligned in 30 & the handicap text
// left-aligned in 3, the handicap text being " " for 1 and more, two blanks for 0, "+ " for a plus handicap,
// then Str of its size (" 12", "  0", "+  2").
QStringList CourseHandicapReportLines(const OneBasedArray<CourseRecord> &courses, int courseCount,
                                      const TaggedValue &index, int holesMode);

// "                    COURSE HANDICAPS - 18 Holes" (or "- 9 Holes").
QString CourseHandicapReportTitle(int holesMode);

// The handicap calculator's result for the typed SLOPE: " " for 1 and more, two blanks for 0, "+" for a plus
// handicap, then Str of its size ("  14", "   0", "+ 2"); empty when the index holds no figure.
QString CalculatorResultText(const TaggedValue &index, double slope);
