// The windows of other parts of the program that the calendar writes a picked date into, or opens.
// The calendar reaches them through these entries, which the window concerned fills in (in its own
// source file, for example from a static initialiser or from its Form_Load); an entry left empty
// means that the window does not exist yet, and the calendar then skips that step, as it skips any
// step that fails.
#pragma once

#include <QString>

#include <functional>

struct CalendarTargets {
    // The round window (frmRound).
    std::function<void(const QString &)> roundDateLabel;        // writes frmRound.pnldate
    std::function<QString()> roundSlopeText;                    // reads frmRound.txtslope
    std::function<void(const QString &)> roundCourseHandicap;   // writes frmRound.pnlhandicap
    // Greys the course handicap and net score labels, and the adjusted gross score label too when
    // alsoAdjustedGross is true (there is no index).
    std::function<void(bool alsoAdjustedGross)> roundGreyNoIndex;
    // Starts frmRound.Timer1 and shows frmRound, which opens on round gCurrentRound in mode 12.
    std::function<void()> openRoundWindow;

    // The score-card window (frmpringscore).
    std::function<void(const QString &)> scoreCardDateLabel;    // writes frmpringscore.Label3

    // The round filter dialog (frmFilter).
    std::function<bool()> filterVisible;
    std::function<void(const QString &)> filterFromLabel;       // writes frmFilter.pnlfrom
    std::function<void(const QString &)> filterToLabel;         // writes frmFilter.pnlto
};

CalendarTargets &calendarTargets();
