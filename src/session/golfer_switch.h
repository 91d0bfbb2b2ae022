// Making another golfer the golfer in use: his file stems, sex, holes type and entered index go into the
// shared state, his round, range and hole-note files are read, his index is computed, and the windows
// that show data of the previous golfer learn of it from the change notifier (they update or close).
#pragma once

#include <QString>

struct GolferSwitchResult {
    bool ok = true;
    QString unreadableFile; // the name of the file that could not be read when ok is false
    QString message;        // what the user is told then: the file is damaged, or what stops a change being finished
};

// Switches to golfer `golferIndex` (0 the owner, 1 to gGolferCount the golfers of the list) whose option
// carries `optionCaption`. His round, range and note files are read, all three, before anything changes:
// when one of them cannot be read the result names it and the golfer in use stays as he was, with his
// stems, tables, index and labels.
// The caller enables the main window and closes the golfers window after a switch that succeeded.
GolferSwitchResult SwitchGolfer(int golferIndex, const QString &optionCaption);

// The index of the golfer whose files are in use: 0 for the owner, else his index in gGolfers (found by
// his number, so that it stays right when the list is sorted or a golfer is deleted).
int GolferInUseIndex();

// The Tracking Handicap Index computed anew for the holes mode in force: 18 and 9 have their own
// computation, any other mode none.
void RecomputeIndexForHolesMode();
