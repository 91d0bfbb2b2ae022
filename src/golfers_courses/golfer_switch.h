// Making another golfer the golfer in use: his file stems, sex, holes type and entered index go into the
// shared state, his round, range and hole-note files are read, his index is computed, and the windows
// that show data of the previous golfer are brought up to date or closed.
#pragma once

#include <QString>

// What the switch does on windows; the golfers window gives the real ones, tests a recording one.
class GolferSwitchWindows {
public:
    virtual ~GolferSwitchWindows() = default;
    virtual void SetIndexText(const QString &text) = 0;   // the main window's index label
    virtual void SetGolferName(const QString &name) = 0;  // the main window's golfer label
    virtual void SetHolesText(const QString &text) = 0;   // the main window's holes label
    virtual void EnableHandicapMenus() = 0;               // the four handicap menu items
    virtual void ShowIndexLabels() = 0;                   // the index label and its title
    virtual void SetIndexTextBlack() = 0;
    virtual void RecomputeIndex18() = 0;                  // the Tracking Handicap Index, 18 holes
    virtual void RecomputeIndex9() = 0;                   // ... and its 9-hole twin
    virtual void CloseCalendar() = 0;
    virtual void ReloadFilter() = 0;                      // the filter dialog back to the whole history
    virtual void CloseRoundWindow() = 0;
    virtual void EnableMain() = 0;
    virtual void CloseGolfersWindow() = 0;
};

struct GolferSwitchResult {
    bool ok = true;
    QString unreadableFile; // the name of the file that could not be read when ok is false
};

// Switches to golfer `golferIndex` (0 the owner, 1 to gGolferCount the golfers of the list) whose option
// carries `optionCaption`. When one of his files cannot be read the switch stops at once and names it.
GolferSwitchResult SwitchGolfer(int golferIndex, const QString &optionCaption, GolferSwitchWindows &windows);

// The index of the golfer whose files are in use: 0 for the owner, else his index in gGolfers (found by
// his number, so that it stays right when the list is sorted or a golfer is deleted).
int GolferInUseIndex();
