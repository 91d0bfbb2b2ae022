#include "handicap/handicap_display.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<HandicapDisplay *> &Displays()
{
    static std::vector<HandicapDisplay *> displays;
    return displays;
}

template <typename F>
void Tell(F f)
{
    // A copy: a display may unregister while it is told.
    const auto displays = Displays();
    for (HandicapDisplay *d : displays)
        if (std::find(Displays().begin(), Displays().end(), d) != Displays().end())
            f(d);
}
} // namespace

HandicapDisplay::~HandicapDisplay() { UnregisterHandicapDisplay(this); }
void HandicapDisplay::SetIndexLabelText(const QString &) {}
void HandicapDisplay::SetIndexLabelColour(uint32_t) {}
void HandicapDisplay::SetTournamentLabelColour(uint32_t) {}
void HandicapDisplay::SetCourseHandicapColour(uint32_t) {}

void RegisterHandicapDisplay(HandicapDisplay *display)
{
    auto &d = Displays();
    if (display && std::find(d.begin(), d.end(), display) == d.end())
        d.push_back(display);
}

void UnregisterHandicapDisplay(HandicapDisplay *display)
{
    auto &d = Displays();
    d.erase(std::remove(d.begin(), d.end(), display), d.end());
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
