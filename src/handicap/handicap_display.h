#pragma once
// What the handicap procedures show in windows (the main window's index label, the Tracking Handicap
// Index window's index line, the round window's course-handicap label). The procedures tell one
// display; the program's change notifier installs itself as that display and passes each call on
// to the windows as a signal. Colours are &HBBGGRR& values. A window that opens after a computation
// takes its colours from the state: the index is tournament-reduced (light red) while
// gIndexFromTournaments is 1.

#include <QString>

#include <cstdint>

inline constexpr uint32_t kHandicapBlack = 0x000000;    // colour 0 of the 16-colour palette
inline constexpr uint32_t kHandicapLightRed = 0x0000FF; // colour 12 of the 16-colour palette
inline constexpr uint32_t kHandicapGrey = 0xC0C0C0;

class HandicapDisplay {
public:
    virtual ~HandicapDisplay();
    // The main window's index label `pnlindex`.
    virtual void SetIndexLabelText(const QString &text);
    virtual void SetIndexLabelColour(uint32_t colour);
    // The index line `Panel3D4` of the Tracking Handicap Index window.
    virtual void SetTournamentLabelColour(uint32_t colour);
    // The text colour of the round window's course-handicap label `pnlhandicap`.
    virtual void SetCourseHandicapColour(uint32_t colour);
};

// The display the procedures tell from now on (none when null). A display that is destroyed while
// installed uninstalls itself.
void SetHandicapDisplay(HandicapDisplay *display);

// Tell the installed display.
void ShowIndexLabelText(const QString &text);
void ShowIndexLabelColour(uint32_t colour);
void ShowTournamentLabelColour(uint32_t colour);
void ShowCourseHandicapColour(uint32_t colour);
