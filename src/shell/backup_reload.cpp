#include "shell/backup_reload.h"

#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/ole_date.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "shell/frmprt.h"

namespace {
// The index with the holes mode in force: 18 and 9 have their own computation, any other mode none.
void ComputeIndex()
{
    if (gHolesMode == 18)
        CalcHandicapIndex18();
    else if (gHolesMode == 9)
        CalcHandicapIndex9();
}
} // namespace

FileResult ReloadOwnerDataAfterRestore(RestoreMainWindowView &view)
{
    gCalendarClosed = TaggedValue(0);
    gCalendarDate = TaggedValue::Date(ToOleDate(Clock::Today()));
    view.Maximise();
    SetFileStems(OwnerStems());
    gEscOption = 1;
    gShowIndexLabels = 1;

    if (FileResult r = LoadSettings(); !r)
        return r;
    const OwnerSettingsRecord &settings = gOwnerSettings[1];
    if (settings.HandicapEnabled == 1) {
        view.ShowIndexLabels();
        gHandicapEnabled = 1;
        gEnteredIndex = settings.EnteredIndex;
    } else {
        view.HideIndexAndHandicapMenus();
        gHandicapEnabled = 0;
    }
    // The owner's files are loaded, so the owner is the golfer in use, whatever the switch.
    gCurrentGolfer = 0;

    if (FileResult r = LoadCourses(); !r)
        return r;
    if (FileResult r = LoadGolfers(); !r)
        return r;
    if (FileResult r = LoadRounds(); !r)
        return r;
    ComputeIndex();
    if (FileResult r = LoadRangeVisits(); !r)
        return r;
    if (FileResult r = LoadHoleNotes(); !r)
        return r;
    if (settings.SexCode == kSexMale || settings.SexCode == kSexFemale)
        gGolferSexCode = settings.SexCode;
    gHolesMode = settings.HolesMode;
    ComputeIndex();
    view.ShowHolesMode(gHolesMode);

    view.ShowGolfer(gOwnerName);
    gPrintProgressWidth = TaggedValue::Double(Forms::Get<frmprt>().FullBarWidth());
    return FileResult::Success();
}
