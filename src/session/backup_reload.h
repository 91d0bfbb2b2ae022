// Reloading the owner's data after a restore, much as the start-up does: settings, courses, golfers, the
// owner's rounds, range visits and hole notes, the index, and what the main window shows (through the change
// notifier). The handicap features are switched on as the start does, whatever the restored settings hold. The
// owner is the golfer in use afterwards.
#pragma once

#include "model/record_files.h"

#include <QString>

// Runs the reload in its order. On a failure to read a file the result names it; what was read before it
// stays loaded.
FileResult ReloadOwnerDataAfterRestore();
