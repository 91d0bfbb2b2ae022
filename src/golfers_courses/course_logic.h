// What the course window does with a course apart from its widgets: the texts that show a stored course, the
// checks of Save with their messages and offers, the record that Save fills, the name order of the course
// table, and the rules of the rating and SLOPE fields.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The window's fields as texts, the grid columns indexed as the hole grid (items 1-21; item 0 unused).
struct CourseEntryTexts {
    QString name, address, city, country, zip;
    QString phoneMain, phoneTeeOff, phoneOther;
    QString fee, rating, slope, notes;
    std::array<QString, 22> par, yrd, hcp;
};

// The phone fields' mask: three area-code digits, seven digits and a four-digit extension, which fills the
// 22 characters a course record keeps for a phone number.
inline const QString kCoursePhoneMask = QStringLiteral("(###)###-#### Ext.####");

// The texts that show course `c` (trimmed names, phones as stored, rating with one decimal, fee and SLOPE as
// plain numbers, the grid with Out, In and Total, and every zero shown as an empty cell).
CourseEntryTexts CourseTextsForShow(const CourseRecord &c);

// A message of the course window: text, buttons and icon, title.
enum class CourseMessageKind {
    Information, // OK, information icon
    Plain,       // OK, no icon
    Question,    // OK and Cancel, question icon
};
struct CourseMessage {
    QString text;
    CourseMessageKind kind;
    QString title;
};
// Shows a message and returns true for OK, false for Cancel.
using CourseAsk = std::function<bool(const CourseMessage &)>;

enum class CourseSaveFocus { None, Rating, Slope };

struct CourseSaveCheck {
    bool accepted = false;
    CourseSaveFocus focus = CourseSaveFocus::None; // where the focus goes after a refusal
    QString rating;                                // the rating and SLOPE texts after the offers
    QString slope;
};

// The checks of Save in their order: a name, par for at least 9 holes, the rating (offered as the par total
// when missing, else within 10 of par), the SLOPE (offered as 113 when missing, else 55 to 155). The par
// total is computed from the hole cells, whatever the Total cell shows.
CourseSaveCheck CheckCourseForSave(const CourseEntryTexts &t, const CourseAsk &ask);

// Fills course record `c` from the window's texts (after the checks): every field but the reserved ones and
// grid element 10; totals from the hole cells; the number of holes with a par.
void FillCourseRecord(const CourseEntryTexts &t, CourseRecord &c);

// The sort key of a course: its stored name in upper case without leading blanks, trailing blanks kept.
QString CourseSortKey(const CourseRecord &c);
inline bool CourseKeyLess(const CourseRecord &a, const CourseRecord &b)
{
    return CourseSortKey(a) < CourseSortKey(b);
}

// Rating field: the text with one decimal place ("72" -> "72.0", "0.5" -> ".5"); a text that is not a number
// stays as it is.
QString FormatRatingText(const QString &text);
// The characters the rating field takes (digits, the point, Backspace) and the SLOPE field (digits, Backspace).
bool RatingCharAllowed(int ch);
bool SlopeCharAllowed(int ch);
// SLOPE from 55 to 155.
bool SlopeInRange(const QString &text);

// The course picker's entry that a text typed into its text part finds: the first entry that begins with the
// text, upper and lower case alike, as the text part completes it; -1 for an empty text or none.
int PickerEntryFor(const QStringList &entries, const QString &typed);

// The fixed texts of the course window's messages.
namespace course_text {
inline const QString kNoName = QStringLiteral("A Course Name must be entered to Save Course Details.\n");
inline const QString kTooFewPars =
    QStringLiteral("Par values must be included for at least 9 holes to Save Course Details.\n");
inline const QString kSaveTitle = QStringLiteral("Save A Course");
inline const QString kRatingOfferStart = QStringLiteral("You have not selected a Rating value. Set the rating to ");
inline const QString kRatingRange = QStringLiteral("Rating value must be within 10 of course par.");
inline const QString kRatingTitle = QStringLiteral("Rating");
inline const QString kSlopeOffer = QStringLiteral("You have not selected a SLOPE value. Set the SLOPE to 113?\n");
inline const QString kSlopeRange = QStringLiteral("SLOPE value must be from 55 to 155.");
inline const QString kSlopeTitle = QStringLiteral("SLOPE");
inline const QString kSaved = QStringLiteral("Course saved");
inline const QString kSavedTitle = QStringLiteral("Save a Course");
inline const QString kClearQuestion = QStringLiteral("Clear Screen Data?");
inline const QString kClearTitle = QStringLiteral("Clear");
inline const QString kCloseQuestion = QStringLiteral("Save Changes?");
inline const QString kCloseTitle = QStringLiteral("Exit Course");
inline const QString kDeleteQuestion = QStringLiteral("DELETE Course Entry?");
inline const QString kDeleteTitle = QStringLiteral("Delete");
} // namespace course_text
