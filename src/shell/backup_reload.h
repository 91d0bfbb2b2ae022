// Reloading the owner's data after a restore, much as the start-up does: settings, courses, golfers, the
// owner's rounds, range visits and hole notes, the handicap switch from the restored settings, the index, and
// the main window's labels and menus. The owner is the golfer in use afterwards.
#pragma once

#include "model/record_files.h"

#include <QString>

// What the reload changes on the main window.
class RestoreMainWindowView
{
public:
    virtual ~RestoreMainWindowView() = default;
    virtual void Maximise() = 0;
    // Handicap features on: the index label emptied and shown, and the "Tracking Handicap Index" title shown.
    virtual void ShowIndexLabels() = 0;
    // Handicap features off: the index label hidden and the four handicap menu items disabled.
    virtual void HideIndexAndHandicapMenus() = 0;
    virtual void ShowGolfer(const QString &name) = 0;
    virtual void ShowHolesMode(int holesMode) = 0;
};

// Runs the reload in its order. On a failure to read a file the result names it; what was read before it
// stays loaded.
FileResult ReloadOwnerDataAfterRestore(RestoreMainWindowView &view);
