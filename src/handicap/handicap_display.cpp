/*
 * Routes label texts and colours to at most one installed display: each Show function goes through
 * Tell, which reads the pointer that Installed holds.
 */
#include "handicap/handicap_display.h"

namespace {
// Returned by reference, so that the same function serves to read the pointer and to replace it.
HandicapDisplay *&Installed()
{
    static HandicapDisplay *display = nullptr;
    return display;
}

template <typename F>
void Tell(F f)
{
    // With no display installed the call is dropped.
    if (HandicapDisplay *d = Installed())
        f(d);
}
} // namespace

// The comparison keeps another display, installed in the meantime, in place.
HandicapDisplay::~HandicapDisplay()
{
    if (Installed() == this)
        Installed() = nullptr;
}
void HandicapDisplay::SetIndexLabelText(const QString &)
{}
void HandicapDisplay::SetIndexLabelColour(uint32_t)
{}
void HandicapDisplay::SetTournamentLabelColour(uint32_t)
{}
void HandicapDisplay::SetCourseHandicapColour(uint32_t)
{}

void SetHandicapDisplay(HandicapDisplay *display)
{
    Installed() = display;
}

void ShowIndexLabelText(const QString &text)
{
    Tell([&](HandicapDisplay *d) { d->SetIndexLabelText(text); });
}
void ShowIndexLabelColour(uint32_t colour)
{
    Tell([&](HandicapDisplay *d) { d->SetIndexLabelColour(colour); });
}
void ShowTournamentLabelColour(uint32_t colour)
{
    Tell([&](HandicapDisplay *d) { d->SetTournamentLabelColour(colour); });
}
void ShowCourseHandicapColour(uint32_t colour)
{
    Tell([&](HandicapDisplay *d) { d->SetCourseHandicapColour(colour); });
}
