/*
 * Applies the owner's answers about sex and holes and tells which question is still open. Both
 * Apply functions write the answer to gOwnerSettings[1] and to the matching global, so the two
 * stay equal; saving the record is left to the caller.
 */
#include "handicap_views/owner_questions.h"

#include "model/app_state.h"
#include "model/legacy_format.h"

QString OwnerSexPrompt(const QString &ownerName)
{
    return QStringLiteral(" Please click the appropriate button for ") + ownerName + QLatin1Char(' ');
}

int OwnerSexWindowWidthTwips(int currentWidthTwips, const QString &prompt)
{
    // A prompt of 50 characters asks for 3850 twips; a window already wider keeps its width.
    const int wanted = int(prompt.size()) * 77;
    return currentWidthTwips < wanted ? wanted : currentWidthTwips;
}

SexAnswer ApplyOwnerSexAnswer(int16_t sexCode)
{
    SexAnswer answer;
    OwnerSettingsRecord &settings = gOwnerSettings[1];
    settings.SexCode = sexCode;
    gGolferSexCode = sexCode;
    // Compared as the Single it is stored as, so that a stored 36.4 is not taken as above 36.4.
    if (sexCode == 2 && gEnteredIndex > kMaxMensIndex) {
        gEnteredIndex = kMaxMensIndex;
        answer.indexCapped = true;
        answer.indexText = Format(36.4, QStringLiteral("#0.0"));
        if (gHolesMode == 9)
            answer.indexText += QLatin1Char('N');
        settings.EnteredIndex = gEnteredIndex;
    }
    return answer;
}

QString ApplyOwnerHolesAnswer(int16_t holes)
{
    gOwnerSettings[1].HolesMode = holes;
    gHolesMode = holes;
    return QString::number(holes);
}

OwnerQuestion PendingOwnerQuestion(int16_t sexCode, int16_t holesMode)
{
    if (sexCode == 0)
        return OwnerQuestion::Sex;
    // A value other than 9 or 18, such as the 0 set by ResetAppState, counts as not answered.
    if (holesMode != 9 && holesMode != 18)
        return OwnerQuestion::Holes;
    return OwnerQuestion::None;
}
