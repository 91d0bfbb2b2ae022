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

namespace {

// Reads the round, range and note files of these stems into the shared tables, all three or none: the
// stems become the golfer's only when every file was read. gLastRoundId starts from 1 for the new golfer.
FileResult LoadGolferFiles(const GolferStems &stems)
{
    const TaggedValue previousRound = gRoundFileBase;
    const TaggedValue previousNote = gNoteFileBase;
    const QString previousRange = gRangeFileBase;
    const int16_t previousLastRoundId = gLastRoundId;
    SetFileStems(stems);
    gLastRoundId = 1;
    FileResult loaded = ReloadCurrentGolferFiles();
    if (!loaded) {
        gRoundFileBase = previousRound;
        gNoteFileBase = previousNote;
        gRangeFileBase = previousRange;
        gLastRoundId = previousLastRoundId;
    }
    return loaded;
}

} // namespace

GolferSwitchResult SwitchGolfer(int golferIndex, const QString &optionCaption)
{
    // The golfer's own files are read first: one that cannot be read leaves the golfer in use as he was.
    GolferStems stems;
    int16_t sexCode = 0;
    float enteredIndex = 0;
    int16_t holesMode = 0;
    if (golferIndex == 0) {
        const OwnerSettingsRecord &owner = gOwnerSettings[1];
        stems = OwnerStems();
        sexCode = owner.SexCode;
        enteredIndex = owner.EnteredIndex;
        holesMode = owner.HolesMode;
    } else {
        const GolferRecord &golfer = gGolfers[golferIndex];
        stems = GolferStemsByNumber(golfer.Number);
        sexCode = static_cast<int16_t>(golfer.SexCode.toInt());
        enteredIndex = golfer.EnteredIndex;
        holesMode = golfer.HolesMode;
    }
    if (const FileResult loaded = LoadGolferFiles(stems); !loaded)
        return {false, loaded.fileName, StartupFailureMessage(loaded)};

    AppEvents &events = AppEvents::instance();
    gNoticeFromEnable = 0;
    gFilterTournamentOnly = 0;
    ShowIndexLabelText(QString());
    gHandicapIndex = TaggedValue::Integer(99); // no index yet
    gHandicapEnabled = 1;
    for (int g = 0; g <= 18; ++g)
        gHoleNotes[g].clear();
    events.setGolferName(optionCaption);
    gGolferSexCode = sexCode;
    gEnteredIndex = enteredIndex;
    gHolesMode = holesMode;
    events.setHolesMode(gHolesMode);

    gHandicapEnabled = 1;
    emit events.handicapFeaturesChanged(true);

    RecomputeIndexForHolesMode();
    if (gRoundCount > 0) {
        if (gHolesMode == 9)
            ShowIndexLabelColour(kHandicapBlack);
        RecomputeIndexForHolesMode();
    }

    emit events.golferDataReloaded();
    return {};
}
