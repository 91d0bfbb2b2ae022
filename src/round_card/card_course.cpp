/*
 * Handles the choice of a course for a new round. CourseClick checks the index, the golfer's holes
 * and unsaved data in that order, and only then clears the card, fills it through PrepareNewRound
 * and applies a nine-hole rating where one is proposed. The shared flags steer the click and are
 * reset by it; the ask callback shows the messages, so the rules themselves open no window.
 */
#include "round_card/card_course.h"

#include "handicap/exact.h"
#include "model/app_state.h"
#include "model/legacy_format.h"
#include "model/legacy_text.h"
#include "round_card/card_show.h"

namespace round_card {

RoundMessage EighteenHoleCoursesOnlyMessage()
{
    return {QStringLiteral("18 hole golfers may only use 18 hole courses."), kStyleOk, QString()};
}

RoundMessage ChangeCourseWarning()
{
    return {
        QStringLiteral("Changing the Course Name will remove all Round Data!!\nDo you want Change the Course Name?"),
        kStyleYesNoExclamation, QStringLiteral("Warning")};
}

bool CourseRefusedForGolfer(const CourseRecord &course, int holesMode)
{
    return course.HoleCount < 18 && holesMode == 18;
}

std::optional<NineHoleRatingProposal> ProposeNineHoleRating(const CourseRecord &course, int holesMode, int formMode)
{
    const int holes = course.HoleCount;
    if (holesMode != 9 || holes < 10 || formMode == kModePrintScorecard)
        return std::nullopt;
    NineHoleRatingProposal p;
    // 9 / holes of the rating, to the tenth (exact halves away from zero, as the one-decimal text rounds).
    if (auto rating = handicap::FromSingle(course.Rating)) {
        // The quotient comes out in tenths: 71.2 on 18 holes gives 71.2 x 9 x 10 / 18 = 356, shown
        // as 35.6. The wide type leaves room for the product before the division.
        const int64_t tenths = handicap::DivHalfAwayFromZero(handicap::Wide(rating->units) * 9,
                                                             handicap::Wide(holes) * (handicap::Fixed::kOne / 10));
        p.ratingText = Format(double(tenths) / 10.0, QStringLiteral("###.0"));
    } else {
        // A rating that has no fixed-point form is scaled in floating point, so the message still
        // has a figure.
        p.ratingText = Format(9.0f / float(holes) * course.Rating, QStringLiteral("###.0"));
    }
    // The share is 9 / holes as a whole percentage, 50% for 18 holes.
    p.message.text = QStringLiteral("You must change the Course Rating to the rating for the 9 Holes played. If not "
                                    "changed, the 9 hole Course Rating will be set to ") +
                     p.ratingText + QStringLiteral(".  This is ") + Format(9.0 / holes, QStringLiteral("##%")) +
                     QStringLiteral(" of the") + Str(holes) + QStringLiteral(" hole Course Rating of ") +
                     Format(course.Rating, QStringLiteral("##.0")) + QStringLiteral(". ") +
                     QStringLiteral("You may also have to change the SLOPE if the 9 hole SLOPE is different from the") +
                     Str(holes) + QStringLiteral(" hole SLOPE.");
    p.message.style = kStyleOk;
    return p;
}

void PrepareNewRound(RoundCard &card, const CourseRecord &course, int roundCount)
{
    card.caption = QStringLiteral("Add Round # ") + CStr(int64_t(roundCount) + 1);
    card.pnldate = kPickDateText;
    card.tcname = Trim(course.Name.str());
    card.txtRating = Format(course.Rating, QStringLiteral("##.0"));
    card.txtfee = CStr(course.Fee);
    card.txtslope = CStr(course.Slope);
    card.FairwayHoleCount = 0;
    for (int g = 1; g <= 19; ++g) {
        // Cells 1 to 9 and 11 to 19 are holes; the Out sum between them has no entry of its own in
        // the course record.
        if (g == kOut)
            continue;
        card.par[g] = CStr(course.Par[g]);
        card.yrd[g] = CStr(course.Yards[g]);
        card.hcp[g] = CStr(course.HoleHandicap[g]);
        // Par 3 holes do not count for fairways. This is the count for the whole course; fair()
        // later replaces it with the holes actually played.
        if (CellValue(card.par[g]) > 3)
            ++card.FairwayHoleCount;
    }
    // The sums need the hole cells just filled. The loop after it covers the sum cells too, so a
    // sum of 0 is emptied like a hole without a figure.
    TotalParAndYards(card);
    for (int k = 1; k < kGridItems; ++k)
        for (CellTexts *row : {&card.par, &card.yrd, &card.hcp})
            if (CellValue((*row)[k]) == 0)
                (*row)[k].clear();
}

CourseClickResult CourseClick(RoundCard &card, int listIndex, const RoundAsk &ask)
{
    CourseClickResult result;
    // The list counts from 0 and gCourses from 1, so index 0 is course 1 and the last valid index
    // is gCourseCount - 1. The array's own bound is checked as well.
    if (listIndex < 0 || listIndex >= gCourseCount || listIndex + 1 > gCourses.UBound())
        return result;
    const CourseRecord &course = gCourses[listIndex + 1];

    if (gSkipHolesCheck != 1 && CourseRefusedForGolfer(course, gHolesMode)) {
        ask(EighteenHoleCoursesOnlyMessage());
        result.refused = true;
        return result;
    }
    // The exemption from the 18-hole rule holds for one click only.
    gSkipHolesCheck = 0;
    // The first course is selected while the window loads: that selection prepares nothing.
    if (gRoundFormLoading == 1) {
        gRoundFormLoading = 0;
        return result;
    }
    // The question is asked only when there is data to lose. Nothing on the card has changed yet,
    // so a No leaves the round as it was.
    if (gDataChanged == 1 && !ask(ChangeCourseWarning())) {
        result.refused = true;
        return result;
    }

    // Clearing comes first, or it would wipe the texts that PrepareNewRound writes.
    ClearRoundCard(card, gHoleNotes);
    gCurrentCourse = int16_t(listIndex + 1);
    PrepareNewRound(card, course, gRoundCount);
    // Filling the card does not count as an entry by the user, so the next course click gives no
    // warning until something is changed.
    gDataChanged = 0;
    gAskSaveOnSwitch = 0;
    result.prepared = true;

    if (auto proposal = ProposeNineHoleRating(course, gHolesMode, gFormMode)) {
        // The rating is already on the card when the message appears, and the answer to it is not
        // used.
        card.txtRating = proposal->ratingText;
        ask(proposal->message);
    }
    result.focusFirstStroke = true;
    gRoundFormLoading = 0;
    return result;
}

} // namespace round_card
