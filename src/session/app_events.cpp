/*
 * Holds the program's one notifier and links the handicap procedures to it: the first call of
 * instance() creates both the notifier and an adapter, registered as the handicap display, that
 * turns display calls into signals.
 */
#include "session/app_events.h"

#include "handicap/handicap_display.h"

namespace {
// Passes what the handicap procedures show on to the notifier's signals.
class HandicapSignals : public HandicapDisplay {
public:
    explicit HandicapSignals(AppEvents &events) : m_events(events) {}
    // Goes through the setter so the text is also kept; the colours are just emitted.
    void SetIndexLabelText(const QString &text) override { m_events.setIndexLabelText(text); }
    void SetIndexLabelColour(uint32_t colour) override { emit m_events.indexLabelColourChanged(colour); }
    void SetTournamentLabelColour(uint32_t colour) override { emit m_events.tournamentLabelColourChanged(colour); }
    void SetCourseHandicapColour(uint32_t colour) override { emit m_events.courseHandicapColourChanged(colour); }

private:
    AppEvents &m_events;
};
} // namespace

AppEvents &AppEvents::instance()
{
    static AppEvents *events = [] {
        auto *e = new AppEvents;
        static HandicapSignals display(*e);
        SetHandicapDisplay(&display);
        return e;
    }();
    return *events;
}

void AppEvents::setGolferName(const QString &name)
{
    // Stored before the signal, so a receiver calling golferName() already gets the new name.
    m_golferName = name;
    emit golferChanged(name);
}

void AppEvents::setHolesMode(int holesMode)
{
    emit holesModeChanged(holesMode);
}

void AppEvents::setIndexLabelText(const QString &text)
{
    m_indexLabelText = text;
    emit indexLabelTextChanged(text);
}
