#include "statistics/current_course_averages.h"

#include "handicap/exact.h"
#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/legacy_sign.h"
#include "model/legacy_text.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace statistics {

namespace {

// The stored name as the key of its course: all 25 bytes, viewed where the round holds them.
std::string_view StoredKey(const RoundRecord &round)
{
    const auto &bytes = round.CourseName.bytes();
    return std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

} // namespace

QString CourseAverageLineText(const QString &name, int32_t rounds, int32_t average)
{
    return QStringLiteral("   ") + Format(name, QStringLiteral("!@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@")) +
           QStringLiteral("      ") + Format(Str(rounds), QStringLiteral("!@@@@")) + QStringLiteral("      ") +
           Format(SignText(average) + CStr(std::abs(average)), QStringLiteral("!@@@@"));
}

CurrentCourseAverages ComputeCurrentCourseAverages(std::span<const RoundRecord> rounds)
{
    // The courses by stored name in the order first played, with their number of rounds, and the course of
    // every round.
    struct Course {
        QString name;
        int32_t rounds = 0;
        size_t group = 0; // the courses whose names are equal once trimmed share a group
    };
    std::vector<Course> courses;
    std::vector<size_t> courseOfRound(rounds.size());
    std::unordered_map<std::string_view, size_t> courseOfKey;
    for (size_t i = 0; i < rounds.size(); ++i) {
        const auto [it, added] = courseOfKey.try_emplace(StoredKey(rounds[i]), courses.size());
        if (added)
            courses.push_back(Course{rounds[i].CourseName.str(), 0, 0});
        ++courses[it->second].rounds;
        courseOfRound[i] = it->second;
    }
    std::unordered_map<QString, size_t> groupOfTrimmed;
    for (Course &c : courses)
        c.group = groupOfTrimmed.try_emplace(Trim(c.name), groupOfTrimmed.size()).first->second;

    // The newest rounds of each group, at most kCurrentAverageRounds, from the newest back.
    std::vector<int64_t> sums(groupOfTrimmed.size());
    std::vector<int32_t> counts(groupOfTrimmed.size());
    for (size_t i = rounds.size(); i-- > 0;) {
        const size_t group = courses[courseOfRound[i]].group;
        if (counts[group] == kCurrentAverageRounds)
            continue;
        sums[group] += rounds[i].TotalSrp;
        ++counts[group];
    }

    CurrentCourseAverages result;
    for (const Course &c : courses) {
        CourseAverageLine line;
        line.name = c.name;
        line.rounds = c.rounds;
        line.average = int32_t(handicap::DivHalfEven(sums[c.group], counts[c.group]));
        line.line = CourseAverageLineText(line.name, line.rounds, line.average);
        result.courses.push_back(line);
    }

    QStringList firstPlayed;
    for (const CourseAverageLine &line : result.courses)
        firstPlayed << line.line;
    result.screenLines = firstPlayed;
    std::stable_sort(result.screenLines.begin(), result.screenLines.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    result.reportLines = ReportOrderOfCourseLines(firstPlayed);
    return result;
}

QStringList ReportOrderOfCourseLines(QStringList lines)
{
    const qsizetype n = lines.size();
    std::vector<QString> keys;
    keys.reserve(size_t(n));
    for (const QString &line : lines)
        keys.push_back(UCase(line));

    // When no two lines are equal in upper case, the exchange leaves them in the one ascending order there
    // is, which any sort finds.
    std::vector<qsizetype> order(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
    bool tied = false;
    for (size_t i = 1; i < order.size() && !tied; ++i)
        tied = keys[size_t(order[i - 1])] == keys[size_t(order[i])];
    if (!tied) {
        QStringList sorted;
        sorted.reserve(n);
        for (qsizetype i : order)
            sorted << lines[i];
        return sorted;
    }

    // Lines equal in upper case: the exchange itself decides their order.
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            if (keys[size_t(i)] > keys[size_t(j)]) {
                std::swap(keys[size_t(i)], keys[size_t(j)]);
                lines.swapItemsAt(i, j);
            }
    return lines;
}

std::optional<QString> CourseAveragesDateLine(std::span<const RoundRecord> rounds)
{
    if (rounds.empty())
        return std::nullopt;
    return QStringLiteral("      CURRENT COURSE AVERAGES AS OF ") +
           FormatOleDate(rounds.back().Date.toDouble(), QStringLiteral("dddd, mmmm d, yyyy"));
}

QString CourseAveragesReportLine(const QString &line)
{
    return QStringLiteral("  ") + line;
}

double CourseAveragesProgressBefore(int lineNumber, int lineCount)
{
    return lineCount > 0 ? double(lineNumber) / lineCount : 0;
}

} // namespace statistics
