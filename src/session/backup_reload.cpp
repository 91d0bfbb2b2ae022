#include "session/backup_reload.h"

#include "handicap/handicap_display.h"
#include "model/app_state.h"
#include "model/clock.h"
#include "model/ole_date.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"

FileResult ReloadOwnerDataAfterRestore()
{
    AppEvents &events = AppEvents::instance();
    gCalendarClosed = TaggedValue(0);
    gCalendarDate = TaggedValue::Date(ToOleDate(Clock::Today()));
    SetFileStems(OwnerStems());
    gEscOption = 1;
    gShowIndexLabels = 1;

    if (FileResult r = LoadSettings(); !r)
        return r;
    const OwnerSettingsRecord &settings = gOwnerSettings[1];
    // The handicap features follow the rule of the start: on, whatever the restored settings say, so that
    // restoring the data the program already shows changes nothing that it shows.
    ShowIndexLabelText(QString());
    gHandicapEnabled = 1;
    emit events.handicapFeaturesChanged(true);
    gEnteredIndex = settings.EnteredIndex;
    // The owner's files are loaded, so the owner is the golfer in use.
    gCurrentGolfer = 0;

    if (FileResult r = LoadCourses(); !r)
        return r;
    if (FileResult r = LoadGolfers(); !r)
        return r;
    if (FileResult r = LoadRounds(); !r)
        return r;
    RecomputeIndexForHolesMode();
    if (FileResult r = LoadRangeVisits(); !r)
        return r;
    if (FileResult r = LoadHoleNotes(); !r)
        return r;
    if (settings.SexCode == kSexMale || settings.SexCode == kSexFemale)
        gGolferSexCode = settings.SexCode;
    gHolesMode = settings.HolesMode;
    RecomputeIndexForHolesMode();
    events.setHolesMode(gHolesMode);
    events.setGolferName(gOwnerName);
    emit events.golferDataReloaded();
    return FileResult::Success();
}
