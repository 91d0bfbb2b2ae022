#pragma once
// The enable-handicap form (Quennet): the country list, the checks OK makes of the golfer's entries, and what
// OK stores when they pass: the handicap-features flag and the club-issued index, in the owner's settings
// record (licence.dat) or in the golfer's record (Golfer.dat).
#include "model/record_files.h"

#include <QString>
#include <QStringList>

#include <cstdint>

inline const QString kEnableHandicapTitle = QStringLiteral("Enable Handicap Calculations");

// The country combo's entries in list order (232; position 0 is "USA", "France" stands twice, some names end
// in a blank).
const QStringList &CountryList();
// Whether OK accepts the country at this list position (-1, no selection, is not accepted).
bool IsAcceptedCountry(int listIndex);

// What OK reads of the form.
struct EnableEntries {
    int countryIndex = -1; // list position in the country combo
    QString club;          // club or association
    QString index;         // handicap index as typed
    QString id;            // the club-issued I.D.
};

// The checks in the order OK makes them; the first that fails stops OK.
enum class EnableCheck {
    Passed,
    Country,              // not one of the accepted countries
    Club,                 // club or association empty or a single blank
    IndexCharacters,      // a character other than + . 0-9 J L N in the index
    IndexMarks,           // more than one "." or "+", or a "+" elsewhere than in front
    IndexShort,           // fewer than 3 characters
    IndexLimit,           // too long, or above the maximum index (36.4 men, 40.4 women, 99.9 with a letter)
    PlusIndex,            // a plus index above 3.5, or shorter than 4 characters
    IndexDecimal,         // without a letter: not one decimal (12.3, +1.2)
    LetteredIndexDecimal, // with a letter: not one decimal followed by the one letter (12.3N)
    Id,                   // I.D. empty, longer than 7 characters, or all nines
};

EnableCheck FirstFailedCheck(const EnableEntries &entries, int16_t sexCode);
// The message box text of a failed check ("... click on Exit." or, for the lettered decimal check,
// "... click on Cancel.").
QString EnableCheckMessage(EnableCheck check);

// The index the entries give: the number the trimmed text begins with, negative for a plus index ("+2.1").
float EnteredIndexOf(const QString &indexText);

// Stores the entered index with the handicap features switched on for the golfer in use (gCurrentGolfer):
// gHandicapEnabled, gEnteredIndex, the owner's settings record or the golfer's record (and for a golfer his
// sex code into gGolferSexCode), and the starting index of his first round when he has one; then writes
// licence.dat (the owner) or rewrites Golfer.dat (a golfer). A failed write puts every one of those values
// back as it was and returns the failure.
FileResult StoreHandicapEnabled(float enteredIndex);
