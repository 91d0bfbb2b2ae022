// The windows a golfer switch updates or closes, as the running program has them.
#pragma once

#include "golfers_courses/golfer_switch.h"

#include <functional>

class frmgolfer;

// Steps of a golfer switch on windows that other parts of the program build: they fill these in (in
// their own source file); an entry left empty means that the window does not exist yet.
struct GolferSwitchTargets {
    std::function<void()> reloadFilter;     // closes the filter dialog and loads it again (whole history)
    std::function<void()> closeRoundWindow; // closes the round window when it is open
};
GolferSwitchTargets &golferSwitchTargets();

class GolferSwitchWindowsOfProgram : public GolferSwitchWindows {
public:
    explicit GolferSwitchWindowsOfProgram(frmgolfer *golfers) : m_golfers(golfers) {}
    void SetIndexText(const QString &text) override;
    void SetGolferName(const QString &name) override;
    void SetHolesText(const QString &text) override;
    void EnableHandicapMenus() override;
    void ShowIndexLabels() override;
    void SetIndexTextBlack() override;
    void RecomputeIndex18() override;
    void RecomputeIndex9() override;
    void CloseCalendar() override;
    void ReloadFilter() override;
    void CloseRoundWindow() override;
    void EnableMain() override;
    void CloseGolfersWindow() override;

private:
    frmgolfer *m_golfers;
};

// A file of the golfer could not be read: the corrupted-file message names it and the program ends,
// as it does when a file cannot be read at start-up, rather than going on with half of his records.
void ReportUnreadableGolferFile(const QString &fileName);
