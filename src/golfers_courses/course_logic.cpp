/*
 * Carries a course between its stored record and the window's texts, with the checks of Save in
 * between. CourseTextsForShow turns a record into texts; CheckCourseForSave examines the edited
 * texts, asking through the callback, and FillCourseRecord then writes them into a record. The
 * check hands back the rating and SLOPE with any offers taken, and the window must put these into
 * its fields before it reads them again for the record. Numbers are read with CourseTextValue, so
 * an empty or unreadable text counts as zero.
 */
#include "golfers_courses/course_logic.h"

#include "golfers_courses/course_grid_keys.h"
#include "model/legacy_format.h"
#include "model/legacy_text.h"

#include <cmath>

namespace {

bool IsHoleItem(int g)
{
    return (g >= 1 && g <= 9) || (g >= 11 && g <= 19);
}

// A value stored into an Integer field: rounded, halves to the even number. The cells are at most three
// characters long, so the value is always far inside the Integer range.
int16_t WholeValue(const QString &text)
{
    return int16_t(std::nearbyint(CourseTextValue(text)));
}

QString CellText(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

} // namespace

CourseEntryTexts CourseTextsForShow(const CourseRecord &c)
{
    CourseEntryTexts t;
    t.name = Trim(c.Name.str());
    t.address = Trim(c.Address.str());
    t.city = Trim(c.City.str());
    t.country = Trim(c.Country.str());
    t.zip = Trim(c.Zip.str());
    t.phoneMain = c.PhoneMain.str();
    t.phoneTeeOff = c.PhoneTeeOff.str();
    t.phoneOther = c.PhoneOther.str();
    t.rating = Format(c.Rating, QStringLiteral("##.0"));
    t.fee = CStr(c.Fee);
    t.slope = CStr(c.Slope);
    t.notes = Trim(c.Notes.str());

    int parSum = 0, yrdSum = 0, parOut = 0, yrdOut = 0;
    for (int g = 1; g <= 19; ++g) {
        // Item 10 is no hole but the place where the first nine end: their sums are set aside and
        // counting starts again. With 36 out and 35 in, parOut is 36, parSum ends at 35 and item
        // 21 shows 71.
        if (g == 10) {
            parOut = parSum;
            yrdOut = yrdSum;
            parSum = yrdSum = 0;
            continue;
        }
        t.par[g] = CellText(c.Par[g]);
        t.yrd[g] = CellText(c.Yards[g]);
        t.hcp[g] = CellText(c.HoleHandicap[g]);
        parSum += c.Par[g];
        yrdSum += c.Yards[g];
    }
    t.par[10] = CellText(parOut);
    t.yrd[10] = CellText(yrdOut);
    t.par[20] = CellText(parSum);
    t.yrd[20] = CellText(yrdSum);
    t.par[21] = CellText(parOut + parSum);
    t.yrd[21] = CellText(yrdOut + yrdSum);
    return t;
}

CourseSaveCheck CheckCourseForSave(const CourseEntryTexts &t, const CourseAsk &ask)
{
    using namespace course_text;
    CourseSaveCheck r;
    // The texts go back unchanged unless an offer is taken. A rating offer taken is kept even when
    // the SLOPE is refused afterwards.
    r.rating = t.rating;
    r.slope = t.slope;

    if (Trim(t.name).isEmpty()) {
        ask({kNoName, CourseMessageKind::Information, kSaveTitle});
        // The focus stays None here and for too few pars, so the window moves it only for a rating
        // or SLOPE.
        return r;
    }

    int parHoles = 0;
    for (int g = 1; g <= 19; ++g)
        if (IsHoleItem(g) && CourseTextValue(t.par[g]) > 0)
            ++parHoles;
    if (parHoles < 9) {
        ask({kTooFewPars, CourseMessageKind::Information, kSaveTitle});
        return r;
    }

    // The par total from the holes, not from the Total cell, which a refused key may have left behind.
    const int parTotal = CourseSumColumn(t.par).total;
    const double rating = CourseTextValue(t.rating);
    // Below 1 counts as missing, which covers an empty field. For a par total of 72 the offer is
    // "72.0"; being par itself, it needs no range check.
    if (rating < 1) {
        const QString x = Format(parTotal, QStringLiteral("##.0"));
        if (!ask({kRatingOfferStart + x + QStringLiteral("?\n"), CourseMessageKind::Question, kSaveTitle})) {
            r.focus = CourseSaveFocus::Rating;
            return r;
        }
        r.rating = x;
    } else if (rating - parTotal > 10 || parTotal - rating > 10) {
        // Exactly 10 away still passes: with par 72, ratings from 62 to 82 are taken.
        ask({kRatingRange, CourseMessageKind::Plain, kRatingTitle});
        r.focus = CourseSaveFocus::Rating;
        return r;
    }

    const double slope = CourseTextValue(t.slope);
    // The same pattern as the rating: below 1 leads to the offer, 1 to 54 and anything above 155
    // to a refusal.
    if (slope < 1) {
        if (!ask({kSlopeOffer, CourseMessageKind::Question, kSaveTitle})) {
            r.focus = CourseSaveFocus::Slope;
            return r;
        }
        r.slope = QStringLiteral("113");
    } else if (slope < 55 || slope > 155) {
        ask({kSlopeRange, CourseMessageKind::Plain, kSlopeTitle});
        r.focus = CourseSaveFocus::Slope;
        return r;
    }

    // Set only after the last check, so each earlier return reports a refusal.
    r.accepted = true;
    return r;
}

// Makes no checks of its own, so it relies on CheckCourseForSave having accepted the texts. Grid
// element 10 keeps what the record held before.
void FillCourseRecord(const CourseEntryTexts &t, CourseRecord &c)
{
    c.Name = t.name;
    // A phone field's text is as long as its mask; the record keeps 22 characters of it.
    c.PhoneMain = t.phoneMain.left(22);
    c.PhoneTeeOff = t.phoneTeeOff.left(22);
    c.PhoneOther = t.phoneOther.left(22);
    c.Notes = t.notes;
    c.Address = t.address;
    c.City = t.city;
    c.Country = t.country;
    c.Zip = t.zip;
    c.Fee = float(CourseTextValue(t.fee));
    // Totals from the hole cells, so that they always agree with the holes stored beside them.
    c.TotalYards = int16_t(CourseSumColumn(t.yrd).total);
    c.TotalPar = int16_t(CourseSumColumn(t.par).total);
    int16_t holes = 0;
    for (int g = 1; g <= 19; ++g) {
        if (!IsHoleItem(g))
            continue;
        c.Par[g] = WholeValue(t.par[g]);
        c.Yards[g] = WholeValue(t.yrd[g]);
        c.HoleHandicap[g] = WholeValue(t.hcp[g]);
        // Holes without a par are left out, so a nine-hole course is stored with a count of 9.
        if (c.Par[g] > 0)
            ++holes;
    }
    c.HoleCount = holes;
    c.Rating = float(CourseTextValue(t.rating));
    c.Slope = float(CourseTextValue(t.slope));
}

// "oak hill" and " Oak Hill" give the same key, so neither sorts before the other.
QString CourseSortKey(const CourseRecord &c)
{
    // Compared by character code.
    return UCase(LTrim(c.Name.str()));
}

// Enter in the rating field formats the text, and losing the focus formats it again, so this also
// has to cope with its own results.
QString FormatRatingText(const QString &text)
{
    return Format(text, QStringLiteral("##.0"));
}

bool RatingCharAllowed(int ch)
{
    // Enter is not in the set: the key handler acts on it first and then drops it with the other
    // refused characters.
    return ch == 8 || ch == '.' || (ch >= '0' && ch <= '9');
}

bool SlopeCharAllowed(int ch)
{
    return ch == 8 || (ch >= '0' && ch <= '9');
}

bool SlopeInRange(const QString &text)
{
    const double v = CourseTextValue(text);
    // The same limits as in CheckCourseForSave, so change both together. An empty text is out of
    // range here, while Save offers a value for it.
    return v >= 55 && v <= 155;
}

int PickerEntryFor(const QStringList &entries, const QString &typed)
{
    // Every entry begins with an empty text, so without this test the first course would be found
    // before anything was typed.
    if (typed.isEmpty())
        return -1;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].startsWith(typed, Qt::CaseInsensitive))
            return int(i);
    return -1;
}
