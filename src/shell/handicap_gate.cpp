#include "shell/handicap_gate.h"

#include "handicap_views/Quennet.h"
#include "model/app_state.h"
#include "platform/form.h"

namespace {

void afterGate()
{
    if (gHandicapEnabled == 0) {
        // The enable-handicap window is offered; the main window stays as it is (the window disables it).
        Forms::Show<Quennet>();
        return;
    }
    Forms::EnableMain(true);
}

} // namespace

void CheckHandicapFeature()
{
    if (gOwnerSettings[1].HandicapEnabled == 1)
        gHandicapEnabled = 1;
    afterGate();
}

void CheckGolferHandicapFeature()
{
    if (gCurrentGolfer >= 1 && gCurrentGolfer <= 8 && gGolfers[gCurrentGolfer].HandicapEnabled == 1)
        gHandicapEnabled = 1;
    afterGate();
}
