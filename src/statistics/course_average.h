// The course average at the time of each round: the mean total SRP of the at most 21 nearest earlier rounds
// the golfer played at the same course, rounded to a whole number (halves to the even one); the first round
// at a course takes its own total SRP. Two rounds are at the same course when their stored 25-character
// course names are equal byte for byte: letter case and leading blanks count, and as the field is padded
// with blanks, names that differ only in trailing blanks are the same course.
//
// The main window's Tracking Average command runs CalcCourseAverageSrp before it opens its window, and the
// round card's Delete runs it after removing the round and before the round file is rewritten. Saving a round
// does not run it.
#pragma once

#include "model/records.h"

#include <span>
#include <vector>

namespace statistics {

// How many earlier rounds at a course a round's course average takes at most.
inline constexpr int kCourseAverageWindow = 21;

// The course average of every round of rounds (ascending by date), in the same order. Each value depends
// only on the total SRPs of the earlier rounds at the round's course; one pass over the rounds.
std::vector<float> CourseAverageSrpValues(std::span<const RoundRecord> rounds);

// Stores CourseAverageSrpValues in RoundRecord.CourseAverageSrp of every round of rounds.
void StoreCourseAverageSrp(std::span<RoundRecord> rounds);

// The same for the current golfer's rounds: gRounds 1 to gRoundCount. Nothing else changes and no file is
// written. No rounds: nothing is changed.
void CalcCourseAverageSrp();

} // namespace statistics
