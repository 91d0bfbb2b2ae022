#pragma once
// What the handicap procedures show in windows. The windows that carry these labels (the main
// window's index label, the Tracking Handicap Index window's index line, the round window's
// course-handicap label) implement the part they own and register while they exist; the
// procedures tell every registered display. Colours are &HBBGGRR& values. A window that opens
// after a computation takes its colours from the state: the index is tournament-reduced (light
// red) while gIndexFromTournaments is 1.

#include <QString>

#include <cstdint>

inline constexpr uint32_t kHandicapBlack = 0x000000;     // colour 0 of the 16-colour palette
inline constexpr uint32_t kHandicapLightRed = 0x0000FF;  // colour 12 of the 16-colour palette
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

// A display is told from registration until it unregisters (in its destructor at the latest).
void RegisterHandicapDisplay(HandicapDisplay *display);
void UnregisterHandicapDisplay(HandicapDisplay *display);

// Tells every registered display.
void ShowIndexLabelText(const QString &text);
void ShowIndexLabelColour(uint32_t colour);
void ShowTournamentLabelColour(uint32_t colour);
void ShowCourseHandicapColour(uint32_t colour);
