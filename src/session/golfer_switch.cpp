#include "session/golfer_switch.h"

#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/record_files.h"
#include "session/app_events.h"

int GolferInUseIndex()
{
    return GolferIndexOfNumber(GolferNumberOfRoundStem(gRoundFileBase.toString()));
}

void RecomputeIndexForHolesMode()
{
    if (gHolesMode == 9)
        CalcHandicapIndex9();
    else if (gHolesMode == 18)
        CalcHandicapIndex18();
    else
        return;
    emit AppEvents::instance().indexRecomputed(gHolesMode);
}

GolferSwitchResult SwitchGolfer(int golferIndex, const QString &optionCaption)
{
    AppEvents &events = AppEvents::instance();
    gNoticeFromEnable = 0;
    gFilterTournamentOnly = 0;
    ShowIndexLabelText(QString());
    gHandicapIndex = TaggedValue::Integer(99); // no index yet
    gHandicapEnabled = 1;
    gHoleNoteRecords.Erase();
    for (int g = 0; g <= 18; ++g)
        gHoleNotes[g].clear();
    gRoundCount = 0;
    gHoleNoteCount = 0;
    gRangeCount = 0;
    events.setGolferName(optionCaption);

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
    events.setHolesMode(gHolesMode);

    gHandicapEnabled = 1;
    emit events.handicapFeaturesChanged(true);

    // The rounds: the highest round identifier starts from 1 for the new golfer.
    gRoundLoadCount = 0;
    gLastRoundId = 1;
    if (const FileResult loaded = LoadRounds(); !loaded)
        return {false, loaded.fileName};
    RecomputeIndexForHolesMode();
    if (const FileResult loaded = LoadRangeVisits(); !loaded)
        return {false, loaded.fileName};
    if (const FileResult loaded = LoadHoleNotes(); !loaded)
        return {false, loaded.fileName};
    if (gRoundCount > 0) {
        if (gHolesMode == 9)
            ShowIndexLabelColour(kHandicapBlack);
        RecomputeIndexForHolesMode();
    }

    emit events.golferDataReloaded();
    return {};
}
