/*
 * Holds the helpers that name a golfer's data files and the reset of the program's shared state. A
 * golfer's number gives three file stems, SetFileStems makes them current, and the
 * Current...FileName functions add ".dat" to them. The owner has fixed stems and the number 0,
 * while other golfers have numbers from 1 up.
 */
#include "model/app_state.h"

bool IsFilterWindowMode(int mode)
{
    switch (mode) {
    case kModeRoundsList:
    case kModeScoreDistribution:
    case kModeTrendByRound:
    case kModePerformanceByDifferential:
    case kModeTrendByHole:
    case kModeTrackingAverage:
    case kModeIndexHistory:
        return true;
    default:
        return false;
    }
}

GolferStems OwnerStems()
{
    return {QStringLiteral("round"), QStringLiteral("note"), QStringLiteral("range")};
}

GolferStems GolferStemsByNumber(int32_t number)
{
    // Golfer 12 gets "r12", "n12" and "ra12"; GolferNumberOfRoundStem reads the first of these
    // back.
    const QString n = QString::number(number);
    return {QStringLiteral("r") + n, QStringLiteral("n") + n, QStringLiteral("ra") + n};
}

int GolferNumberOfRoundStem(const QString &roundStem)
{
    // The owner's stem also starts with "r", so it is tested first; further down "ound" would fail
    // as a number and give -1.
    if (roundStem.compare(QLatin1String("round"), Qt::CaseInsensitive) == 0)
        return 0;
    if (roundStem.size() < 2 || roundStem.at(0).toLower() != QLatin1Char('r'))
        return -1;
    bool ok = false;
    const int number = roundStem.mid(1).toInt(&ok);
    // "r12" gives 12, while "r0" and "ra12" give -1: zero is kept for the owner, and "a12" is not
    // a number.
    return ok && number > 0 ? number : -1;
}

int GolferIndexOfNumber(int number)
{
    // The result 0 stands both for the owner and for a number not found in gGolfers, so a caller
    // that must tell them apart has to check the number itself.
    if (number <= 0)
        return 0;
    for (int i = 1; i <= gGolferCount; ++i)
        if (gGolfers[i].Number == number)
            return i;
    return 0;
}

void SetFileStems(const GolferStems &stems)
{
    gRoundFileBase = stems.round;
    gNoteFileBase = stems.note;
    gRangeFileBase = stems.range;
}

QString CurrentRoundFileName()
{
    return gRoundFileBase.toString() + QStringLiteral(".dat");
}
QString CurrentNoteFileName()
{
    return gNoteFileBase.toString() + QStringLiteral(".dat");
}
QString CurrentRangeFileName()
{
    return gRangeFileBase + QStringLiteral(".dat");
}

// Puts the globals listed here back to their empty values in memory; no file is touched. A new
// global that belongs to this state needs its line here too, or its old value outlives the reset.
void ResetAppState()
{
    gCourses = {};
    gCourseCount = 0;
    gRounds = {};
    gRoundCount = 0;
    gLastRoundId = 0;
    gHoleNoteRecords = {};
    gHoleNoteCount = 0;
    gRangeVisits = {};
    gRangeCount = 0;
    gGolfers = {};
    gGolferCount = 0;
    gLastGolferNumber = 0;
    gCourseLoadCount = 0;
    gRoundLoadCount = 0;

    gCurrentGolfer = 0;
    gOwnerName.clear();
    gOwnerSettings = {};
    gOwnerSettingsBuffer.fill(0);
    gRoundFileBase.clear();
    gNoteFileBase.clear();
    gRangeFileBase.clear();
    gGolferSexCode = 0;
    gHolesMode = 0;
    gHandicapEnabled = 0;
    gEnteredIndex = 0;

    gHandicapIndex.clear();
    gBestDifferentials = {};
    gBestDifferentialCount.clear();
    gIndexDifferentials = {};
    gTournamentIndexText.clear();
    gIndexFromTournaments = 0;
    gTournamentReducedIndex = 0;
    gHolesPlayed.clear();
    gCourseHoles = 0;
    gEscOption = 0;
    gCourseHandicap.clear();
    gEscMax.clear();
    gEscExcess.clear();
    gScoreTypeCounts = {};

    gFormMode = 0;
    gDataChanged = 0;
    gRefreshPending = 0;
    gFilterCaller.clear();
    gFilterCancelled = 0;
    gFilterTournamentOnly = 0;
    gCalendarDate.clear();
    gCalendarClosed.clear();
    gCalendarTarget.clear();
    gDateChangeCode.clear();
    gChangePromptDone.clear();
    gCurrentRound = 0;
    gCurrentCourse = 0;
    gRoundFormLoading = 0;
    gSkipHolesCheck = 0;
    gRListFromRound = 0;
    gReportKind.clear();
    gNoticeFromEnable = 0;
    gShowIndexLabels = 0;
    gHoleNotes = {};
    gAskSaveOnSwitch = 0;
    gSaveIndex = 0;
    gSavedRoundId = 0;
    gGolferButtonCount.clear();

    gLoopIndex = 0;
    gPrintProgressWidth.clear();
    gTipIndex = 0;

    // The folder is forgotten as well, so it must be set again, as main does after
    // PrepareDataFolder, before code that relies on it runs.
    gDataFolder.clear();
}
