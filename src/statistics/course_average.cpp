#include "statistics/course_average.h"

#include "handicap/exact.h"
#include "model/app_state.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace statistics {

namespace {

// The stored name as the key of its course: all 25 bytes, viewed where the round holds them.
std::string_view CourseKey(const RoundRecord &round)
{
    const auto &bytes = round.CourseName.bytes();
    return std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

// The total SRPs of the latest rounds at one course, at most kCourseAverageWindow of them, and their sum.
struct RecentTotals {
    std::array<int32_t, kCourseAverageWindow> totals{};
    int count = 0; // rounds held (up to the window)
    int next = 0;  // where the next total goes, replacing the oldest once the window is full
    int64_t sum = 0;

    void Add(int32_t total)
    {
        if (count == kCourseAverageWindow)
            sum -= totals[size_t(next)];
        else
            ++count;
        totals[size_t(next)] = total;
        sum += total;
        next = (next + 1) % kCourseAverageWindow;
    }
};

} // namespace

std::vector<float> CourseAverageSrpValues(std::span<const RoundRecord> rounds)
{
    std::vector<float> values;
    values.reserve(rounds.size());
    std::unordered_map<std::string_view, RecentTotals> courses;
    for (const RoundRecord &round : rounds) {
        RecentTotals &recent = courses[CourseKey(round)];
        if (recent.count == 0)
            values.push_back(float(round.TotalSrp)); // the first round at the course
        else
            values.push_back(float(handicap::DivHalfEven(recent.sum, recent.count)));
        recent.Add(round.TotalSrp);
    }
    return values;
}

void StoreCourseAverageSrp(std::span<RoundRecord> rounds)
{
    const std::vector<float> values = CourseAverageSrpValues(rounds);
    for (size_t i = 0; i < rounds.size(); ++i)
        rounds[i].CourseAverageSrp = values[i];
}

void CalcCourseAverageSrp()
{
    const int count = std::clamp(int(gRoundCount), 0, gRounds.UBound());
    if (count == 0)
        return;
    StoreCourseAverageSrp(std::span<RoundRecord>(gRounds.vec().data(), size_t(count)));
}

} // namespace statistics
