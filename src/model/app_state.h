#pragma once
// The state that the windows of every part of the program share: the record tables and their
// counts, the golfer in use and his file stems, the current index and its working values, and
// the hand-over values by which one window asks another for something (the mode code, a wanted
// round, a picked date). Every window reads and writes them directly.
//
// Every variable starts zero or empty when the program starts; the main window's load gives
// them the start-up values (owner's stems, data loaded, index computed). ResetAppState() puts
// everything back to the program-start values (tests use it between cases).

#include "model/indexed_array.h"
#include "model/one_based_array.h"
#include "model/records.h"
#include "model/tagged_value.h"

#include <QString>

#include <array>
#include <cstdint>

// ---- Mode codes: set by an opener in gFormMode just before it shows a window ----
inline constexpr int16_t kModeAddCourse = 1;                  // frmCourse: add
inline constexpr int16_t kModeViewCourse = 2;                 // frmCourse: view
inline constexpr int16_t kModeEditCourse = 3;                 // frmCourse: edit
inline constexpr int16_t kModeAddRound = 11;                  // frmRound: a new round
inline constexpr int16_t kModeStoredRound = 12;               // frmRound: view and edit stored rounds
inline constexpr int16_t kModeRoundsList = 23;                // frmRList
inline constexpr int16_t kModeCalendar = 34;                  // frmCal from the main window
inline constexpr int16_t kModeScoreDistribution = 41;         // frmGpar
inline constexpr int16_t kModeTrendByRound = 42;              // frmtrend1
inline constexpr int16_t kModePerformanceByDifferential = 44; // frmGDif
inline constexpr int16_t kModeRange = 50;                     // frmRange
inline constexpr int16_t kModePrintScorecard = 100;           // frmpringscore
inline constexpr int16_t kModeTrendByHole = 429;              // frmhole
inline constexpr int16_t kModeTrackingAverage = 440;          // frmaverage
inline constexpr int16_t kModeIndexHistory = 944;             // frmIndex
inline constexpr int16_t kModeSelectGolfer = 4555;            // frmgolfer: select and delete
inline constexpr int16_t kModeAddGolfer = 5555;               // frmgolfer: add

// The codes of the windows that open the round filter: the calendar opened while one of
// them is set picks a From or To date of the filter.
bool IsFilterWindowMode(int mode);

// ---- Data arrays and their counts ----
inline OneBasedArray<CourseRecord> gCourses; // all courses, sorted by name; bounds 1 to count + 2
inline int16_t gCourseCount = 0;
inline OneBasedArray<RoundRecord> gRounds; // current golfer's rounds, ascending by date
inline int16_t gRoundCount = 0;
inline int16_t gLastRoundId = 0;                       // highest round id given out; a new round gets + 1
inline OneBasedArray<HoleNoteRecord> gHoleNoteRecords; // current golfer's hole notes
inline int16_t gHoleNoteCount = 0;
inline OneBasedArray<RangeRecord> gRangeVisits; // current golfer's range visits, ascending by date
inline int16_t gRangeCount = 0;
inline IndexedArray<GolferRecord, 1, 8> gGolfers; // golfers other than the owner, in file order
inline int16_t gGolferCount = 0;
inline int32_t gLastGolferNumber = 0; // highest golfer number handed out; new golfer gets + 1
inline int16_t gCourseLoadCount = 0;
inline int16_t gRoundLoadCount = 0;

// ---- Current golfer and the owner's settings ----
inline int16_t gCurrentGolfer = 0; // 0 the owner, 1 to 8 the index in gGolfers
inline QString gOwnerName;
inline IndexedArray<OwnerSettingsRecord, 1, 2> gOwnerSettings;                 // element 1: licence.dat; 2 unused
inline std::array<uint8_t, kOwnerSettingsRecordLength> gOwnerSettingsBuffer{}; // the record in file layout
inline TaggedValue gRoundFileBase;   // stem of the current round file ("round", "r" & n)
inline TaggedValue gNoteFileBase;    // stem of the current note file ("note", "n" & n)
inline QString gRangeFileBase;       // stem of the current range file ("range", "ra" & n)
inline int16_t gGolferSexCode = 0;   // 2 male, 3 female, 0 not yet asked
inline int16_t gHolesMode = 0;       // 18 or 9; 0 not yet asked
inline int16_t gHandicapEnabled = 0; // 1 = handicap features on
inline float gEnteredIndex = 0;      // index entered in the enable-handicap form

// ---- Current Tracking Handicap Index and its working values ----
inline TaggedValue gHandicapIndex;                      // empty until computed; above 2000 = no index
inline OneBasedArray<float> gBestDifferentials;         // the lowest differentials that made the index
inline TaggedValue gBestDifferentialCount;              // how many of them (1 to 10)
inline OneBasedArray<TaggedValue> gIndexDifferentials;  // differentials of the latest eligible rounds
inline QString gTournamentIndexText;                    // the tournament-reduced index text itself
inline int16_t gIndexFromTournaments = 0;               // 1 = the tournament reduction applies
inline float gTournamentReducedIndex = 0;               // reduced index looked up; 0 = no reduction
inline TaggedValue gHolesPlayed;                        // holes with a score on the card on screen
inline int16_t gCourseHoles = 0;                        // holes of the course in hand
inline int16_t gEscOption = 0;                          // Equitable Stroke Control option; 1 from start-up
inline TaggedValue gCourseHandicap;                     // of the last card calculation
inline TaggedValue gEscMax;                             // of the last card calculation
inline TaggedValue gEscExcess;                          // of the last card calculation
inline IndexedArray<int16_t, -20, 20> gScoreTypeCounts; // holes of the card on screen by strokes - par

// ---- Window handshakes ----
inline int16_t gFormMode = 0;       // mode code (constants above)
inline int16_t gDataChanged = 0;    // 1 = unsaved edits on the course window or round card
inline int16_t gRefreshPending = 0; // 1 = list and analysis windows rebuild on activation
inline TaggedValue gFilterCaller;   // form name of the window that opened the filter
inline int16_t gFilterCancelled = 0;
inline int16_t gFilterTournamentOnly = 0;
inline TaggedValue gCalendarDate;     // date: today after start-up, then the picked day
inline TaggedValue gCalendarClosed;   // 1 = calendar closed by a pick or Cancel
inline TaggedValue gCalendarTarget;   // 1 = filter From, 2 = filter To
inline TaggedValue gDateChangeCode;   // 5 = From changed, 10 = To changed
inline TaggedValue gChangePromptDone; // the round card's change prompt was answered
inline int16_t gCurrentRound = 0;     // round frmRound opens at in mode 12; 0 = the last
inline int16_t gCurrentCourse = 0;    // index in gCourses of the course in use
inline int16_t gRoundFormLoading = 0;
inline int16_t gSkipHolesCheck = 0;
inline int16_t gRListFromRound = 0;
inline TaggedValue gReportKind; // 1 course list, 2 phone numbers, 3 note list
inline int16_t gNoticeFromEnable = 0;
inline int16_t gShowIndexLabels = 0;            // always 1 after start-up
inline IndexedArray<QString, 0, 18> gHoleNotes; // notes of the round on the card; element g - 1 for grid g
inline int16_t gAskSaveOnSwitch = 0;            // flag of the course form
inline int16_t gSaveIndex = 0;                  // round save: element of gRounds written in mode 12
inline int16_t gSavedRoundId = 0;               // round save: id of the round being saved
inline TaggedValue gGolferButtonCount;          // golfers window: option buttons besides the owner's

// ---- Other shared values ----
inline int16_t gLoopIndex = 0;          // kept for completeness; loops use their own counters
inline TaggedValue gPrintProgressWidth; // full width of the "Printing" progress bar
inline int16_t gTipIndex = 0;           // next tip of the Tips and Trivia window (0 to 46)

// The folder that holds every data file ("the program folder" of the diary).
inline QString gDataFolder;

// ---- File stems and names ----
struct GolferStems {
    QString round;
    QString note;
    QString range;
    friend bool operator==(const GolferStems &, const GolferStems &) = default;
};

// The owner's stems: "round", "note", "range".
GolferStems OwnerStems();
// The stems of the golfer with this GolferRecord.Number: "r" & n, "n" & n, "ra" & n
// (decimal digits, no blanks, no leading zeros).
GolferStems GolferStemsByNumber(int32_t number);
// The number of the golfer whose files are in use, read from the stem of the round file in use: 0 for the
// owner ("round"), n for "r" followed by n; -1 for anything else.
int GolferNumberOfRoundStem(const QString &roundStem);
// The index in gGolfers of the golfer with this number, 0 for the owner or when there is none.
int GolferIndexOfNumber(int number);

// Sets gRoundFileBase, gNoteFileBase and gRangeFileBase together.
void SetFileStems(const GolferStems &stems);
// The current golfer's file names: stem & ".dat".
QString CurrentRoundFileName();
QString CurrentNoteFileName();
QString CurrentRangeFileName();

// Every variable back to its program-start value (zero, empty text, empty value;
// arrays without elements). gDataFolder is emptied too.
void ResetAppState();
