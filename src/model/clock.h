#pragma once
// The one source of "today" and "now" for the whole program. Date-dependent behaviour reads the
// clock through these functions, so that tests can pin the time.
#include <QDate>
#include <QDateTime>

namespace Clock {

// The current local date and time: the system clock, or the fixed time a test has set.
QDateTime Now();
QDate Today();

// Pins the clock at a fixed moment (it does not move on by itself) ...
void SetFixed(const QDateTime &moment);
// ... and gives the system clock back.
void UseSystem();
bool IsFixed();

} // namespace Clock

// Pins the clock for the life of the object (a test fixture's helper).
class FixedClock {
public:
    explicit FixedClock(const QDateTime &moment) { Clock::SetFixed(moment); }
    ~FixedClock() { Clock::UseSystem(); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};
