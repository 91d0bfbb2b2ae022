// Rounds and courses that the statistics tests build by hand.
#pragma once

#include "model/ole_date.h"
#include "model/records.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace stat_fixtures {

// The grid index of a hole number: 1 to 9 stay, 10 to 18 move up by one past the Out cell.
inline int Grid(int hole)
{
    return hole <= 9 ? hole : hole + 1;
}

// One hole of a round; strokes 0 = not played. The SRP is strokes - par unless given.
struct Hole {
    int hole = 1;
    int par = 4;
    int strokes = 0;
    int putts = 0;
    int fairway = 0;
    int green = 0;
    int sand = 0;
    int penalties = 0;
    std::optional<int> srp = std::nullopt;
};

inline RoundRecord Round(const QString &course, std::initializer_list<Hole> holes, int totalSrp = 0,
                         QDate date = QDate(2024, 5, 1))
{
    RoundRecord r;
    r.CourseName = course;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.TotalSrp = int16_t(totalSrp);
    for (const Hole &h : holes) {
        const int g = Grid(h.hole);
        r.Par[g] = int16_t(h.par);
        r.Strokes[g] = int16_t(h.strokes);
        r.Srp[g - 1] = int16_t(h.srp ? *h.srp : (h.strokes ? h.strokes - h.par : 0));
        r.Putts[g] = int16_t(h.putts);
        r.FairwayHit[g] = int16_t(h.fairway);
        r.GreenInRegulation[g] = int16_t(h.green);
        r.Sand[g] = int16_t(h.sand);
        r.Penalties[g] = int16_t(h.penalties);
    }
    return r;
}

// A round known only by its course and total SRP (course averages).
inline RoundRecord Total(const QString &course, int totalSrp)
{
    return Round(course, {}, totalSrp);
}

inline auto All()
{
    return [](const RoundRecord &) { return true; };
}
inline auto None()
{
    return [](const RoundRecord &) { return false; };
}
inline auto AtCourse(const QString &name)
{
    return [name](const RoundRecord &r) { return r.CourseName.str().trimmed() == name; };
}

} // namespace stat_fixtures
