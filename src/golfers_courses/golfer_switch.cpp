/*
 * Replaces the shared state of one golfer with that of another in a fixed order. First the old
 * counts, notes and index are reset, then stems, sex, entered index and holes type are taken from
 * the owner's settings or the golfer's record, and only then are the files read. Window work goes
 * through the GolferSwitchWindows passed in, and the closing steps run only after all three loads
 * succeed.
 */
#include "golfers_courses/golfer_switch.h"

#include "golfers_courses/golfer_logic.h"
#include "golfers_courses/golfer_store.h"
#include "model/app_state.h"
#include "model/record_files.h"

int GolferInUseIndex()
{
    return GolferIndexOfNumber(golfers::GolferNumberOfRoundStem(gRoundFileBase.toString()));
}

namespace {
// A holes mode other than 9 or 18 computes nothing, so the 99 set by the reset stays.
void RecomputeIndex(GolferSwitchWindows &windows)
{
    if (gHolesMode == 9)
        windows.RecomputeIndex9();
    else if (gHolesMode == 18)
        windows.RecomputeIndex18();
}
} // namespace

GolferSwitchResult SwitchGolfer(int golferIndex, const QString &optionCaption, GolferSwitchWindows &windows)
{
    gNoticeFromEnable = 0;
    gFilterTournamentOnly = 0;
    windows.SetIndexText(QString());
    gHandicapIndex = TaggedValue::Integer(99); // no index yet
    gHandicapEnabled = 1;
    gHoleNoteRecords.Erase();
    for (int g = 0; g <= 18; ++g)
        gHoleNotes[g].clear();
    gRoundCount = 0;
    gHoleNoteCount = 0;
    gRangeCount = 0;
    windows.SetGolferName(optionCaption);

    if (golferIndex == 0) {
        SetFileStems(OwnerStems());
        const OwnerSettingsRecord &owner = gOwnerSettings[1];
        gGolferSexCode = owner.SexCode;
        gEnteredIndex = owner.EnteredIndex;
        gHolesMode = owner.HolesMode;
    } else {
        const GolferRecord &golfer = gGolfers[golferIndex];
        SetFileStems(GolferStemsByNumber(golfer.Number));
        gGolferSexCode = static_cast<int16_t>(golfer.SexCode.toInt());
        gEnteredIndex = golfer.EnteredIndex;
        gHolesMode = golfer.HolesMode;
    }
    windows.SetHolesText(QString::number(gHolesMode));

    gHandicapEnabled = 1;
    windows.EnableHandicapMenus();
    windows.ShowIndexLabels();

    // The rounds: the highest round identifier starts from 1 for the new golfer.
    gRoundLoadCount = 0;
    gLastRoundId = 1;
    // An early return leaves the new golfer's stems and settings in place and skips the closing
    // steps, so the main window is not enabled here.
    if (const FileResult loaded = LoadRounds(); !loaded)
        return {false, loaded.fileName};
    RecomputeIndex(windows);
    if (const FileResult loaded = LoadRangeVisits(); !loaded)
        return {false, loaded.fileName};
    if (const FileResult loaded = LoadHoleNotes(); !loaded)
        return {false, loaded.fileName};
    // With no rounds the result of the first computation stands.
    if (gRoundCount > 0) {
        if (gHolesMode == 9)
            windows.SetIndexTextBlack();
        RecomputeIndex(windows);
    }

    windows.CloseCalendar();
    windows.ReloadFilter();
    windows.CloseRoundWindow();
    windows.EnableMain();
    windows.CloseGolfersWindow();
    return {};
}
