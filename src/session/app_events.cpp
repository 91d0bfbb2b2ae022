#include "session/app_events.h"

#include "handicap/handicap_display.h"

namespace {
// Passes what the handicap procedures show on to the notifier's signals.
class HandicapSignals : public HandicapDisplay
{
public:
    explicit HandicapSignals(AppEvents &events) : m_events(events) {}
    void SetIndexLabelText(const QString &text) override { emit m_events.indexLabelTextChanged(text); }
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
        connect(e, &AppEvents::indexLabelTextChanged, e, [e](const QString &text) { e->m_indexLabelText = text; });
        static HandicapSignals display(*e);
        SetHandicapDisplay(&display);
        return e;
    }();
    return *events;
}

void AppEvents::setGolferName(const QString &name)
{
    m_golferName = name;
    emit golferChanged(name);
}

void AppEvents::setHolesMode(int holesMode)
{
    emit holesModeChanged(holesMode);
}
