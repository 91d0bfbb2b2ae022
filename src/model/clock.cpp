/*
 * Keeps one optional pinned moment for the whole process; Now returns it while set, otherwise
 * system time, and Today follows Now.
 */
#include "model/clock.h"

#include <optional>

namespace {
std::optional<QDateTime> gFixedMoment;
}

namespace Clock {

QDateTime Now()
{
    return gFixedMoment ? *gFixedMoment : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

void SetFixed(const QDateTime &moment)
{
    gFixedMoment = moment;
}

void UseSystem()
{
    gFixedMoment.reset();
}

bool IsFixed()
{
    return gFixedMoment.has_value();
}

} // namespace Clock
