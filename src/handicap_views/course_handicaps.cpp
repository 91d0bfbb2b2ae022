/*
 * Turns an index and a course's SLOPE into text for the window, the printout and the calculator.
 * The three share CourseHandicapOf for the figure and HandicapText for the wording, and differ in
 * the sign function they pass in and in how they choose and pad courses. A missing figure travels
 * through as an empty optional and ends as empty text.
 */
#include "handicap_views/course_handicaps.h"

#include "handicap/exact.h"
#include "handicap/handicap_procedures.h"
#include "handicap/round_rules.h"
#include "model/legacy_format.h"
#include "model/legacy_text.h"
#include "model/tagged_value.h"

#include <cstdlib>

namespace {

// The "!" fills the places from the left, so a short name gets its blanks behind it.
const QString kNameMask = QStringLiteral("!") + QString(30, QLatin1Char('@'));

// Sign texts of the three places a course handicap is shown.
QString WindowSign(int ch)
{
    // Str puts a blank before a number that is not negative, so 12 becomes two blanks and " 12",
    // filling the five places of the window's column.
    return ch < 0 ? QStringLiteral("+") : QStringLiteral("  ");
}

QString ReportSign(int ch)
{
    if (ch >= 1)
        return QStringLiteral(" ");
    return ch == 0 ? QStringLiteral("  ") : QStringLiteral("+ ");
}

QString CalculatorSign(int ch)
{
    if (ch >= 1)
        return QStringLiteral(" ");
    return ch == 0 ? QStringLiteral("  ") : QStringLiteral("+");
}

// The sign text and the size of the course handicap; empty when there is none.
template <class Sign>
QString HandicapText(std::optional<int16_t> ch, Sign sign)
{
    if (!ch)
        return QString();
    // The size is taken as an int because 32768, the size of the lowest 16-bit value, would not
    // fit in 16 bits.
    return sign(*ch) + Str(std::abs(int(*ch)));
}

} // namespace

namespace {

// Both public overloads end here once their SLOPE is converted. An index of 18.4 on SLOPE 131
// gives 18.4 x 131 / 113 = 21.33, so 21.
std::optional<int16_t> CourseHandicapOf(const TaggedValue &index, std::optional<handicap::Fixed> slope)
{
    const auto figure = IndexFigure(index);
    if (!figure || !slope)
        return std::nullopt;
    return handicap::CourseHandicap(*figure, *slope);
}

} // namespace

std::optional<int16_t> CourseHandicapOf(const TaggedValue &index, double slope)
{
    return CourseHandicapOf(index, handicap::FromDouble(slope));
}

std::optional<int16_t> CourseHandicapOf(const TaggedValue &index, float slope)
{
    return CourseHandicapOf(index, handicap::FromSingle(slope));
}

QString CourseHandicapsCaption(int holesMode)
{
    return holesMode == 18 ? QStringLiteral("Course Handicaps - 18 Hole") : QStringLiteral("Course Handicaps - 9 Hole");
}

QStringList CourseHandicapWindowLines(const OneBasedArray<CourseRecord> &courses, int courseCount,
                                      const TaggedValue &index, int holesMode)
{
    QStringList lines;
    const bool eighteen = holesMode == 18;
    for (int i = 1; i <= courseCount; ++i) {
        const CourseRecord &course = courses[i];
        // An 18-hole golfer sees the 18-hole courses only; their scale of holes / 18 is 1.
        if (eighteen && course.HoleCount != 18)
            continue;
        // Without a figure the text is empty, but the course keeps its line with a blank handicap
        // column.
        const QString text = HandicapText(CourseHandicapOf(index, course.Slope), WindowSign);
        // The hole text follows the golfer's mode and not the course, so a 9-hole golfer reads "
        // 9" beside an 18-hole course too.
        lines << QStringLiteral("   ") + Format(course.Name.str(), kNameMask) +
                     (eighteen ? QStringLiteral("18       ") : QStringLiteral(" 9       ")) +
                     Format(text, QStringLiteral("!@@@@@"));
    }
    return lines;
}

QStringList CourseHandicapReportLines(const OneBasedArray<CourseRecord> &courses, int courseCount,
                                      const TaggedValue &index, int holesMode)
{
    QStringList lines;
    for (int i = 1; i <= courseCount; ++i) {
        const CourseRecord &course = courses[i];
        // The hole count matters for an 18-hole golfer alone; in the other mode the first test
        // fails and the course is kept.
        if (holesMode == 18 && course.HoleCount < 10)
            continue;
        const QString text = HandicapText(CourseHandicapOf(index, course.Slope), ReportSign);
        lines << Format(course.Name.str(), kNameMask) + Format(text, QStringLiteral("!@@@"));
    }
    return lines;
}

QString CourseHandicapReportTitle(int holesMode)
{
    return QString(20, QLatin1Char(' ')) + (holesMode == 18 ? QStringLiteral("COURSE HANDICAPS - 18 Holes")
                                                            : QStringLiteral("COURSE HANDICAPS - 9 Holes"));
}

QString CalculatorResultText(const TaggedValue &index, double slope)
{
    return HandicapText(CourseHandicapOf(index, slope), CalculatorSign);
}
