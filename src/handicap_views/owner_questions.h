#pragma once
// The owner's answers to the two questions of a first start: his sex, then whether he plays 9- or
// 18-hole rounds. Each answer goes into the owner's settings record and the globals of the golfer in use;
// the windows then write the record to licence.dat.
#include <QString>

#include <cstdint>

inline constexpr float kMaxMensIndex = 36.4f;

// " Please click the appropriate button for " & name & " ".
QString OwnerSexPrompt(const QString &ownerName);
// The question window is widened to 77 twips per character of its prompt when it is narrower.
int OwnerSexWindowWidthTwips(int currentWidthTwips, const QString &prompt);

struct SexAnswer {
    bool indexCapped = false; // a man's entered index above 36.4 was lowered to 36.4
    QString indexText;        // then the index label's new text: "36.4", with "N" for a 9-hole golfer
};

// sexCode 2 (male) or 3 (female) into the settings record and gGolferSexCode; a man's entered index
// (gEnteredIndex and the record's) is lowered to 36.4 when it is higher.
SexAnswer ApplyOwnerSexAnswer(int16_t sexCode);

// 18 or 9 into the settings record and gHolesMode; returns the text of the holes label.
QString ApplyOwnerHolesAnswer(int16_t holes);

// The first-start question the owner still has to answer: his sex (the holes question follows it), the
// holes question alone (the sex is known but the program ended before the holes type was given), or none.
enum class OwnerQuestion { None, Sex, Holes };
OwnerQuestion PendingOwnerQuestion(int16_t sexCode, int16_t holesMode);
