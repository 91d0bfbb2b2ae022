/*
 * Checks what choosing a course does to the round card and to the global round state. CourseClick
 * takes the card, a list index counted from 0 and a callback that receives its messages and
 * returns the user's answer. Index n selects gCourses[n + 1], because the course array is used
 * from 1. Depending on the hole mode, the loading flags and whether data was entered, the click
 * either leaves the card alone or fills it from the course. The fixture must set up this global
 * state before a card is clicked, since each outcome depends on it.
 */
#include "round_card/card_course.h"

#include "card_fixtures.h"
#include "model/app_state.h"

#include <gtest/gtest.h>

#include <vector>

using namespace round_card;
using namespace card_fixtures;

namespace {

// The shared state of a new round with three courses: a 9-hole course, an 18-hole course rated 71.2
// (SLOPE 125) and another 18-hole course.
class CourseChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        // Room for more than the three courses in use, so a slot can exist without holding a
        // course. gCourseCount, not the array size, has to limit the choice.
        gCourses.Redim(5);
        // The blanks around the name check that the card shows it trimmed. The numbers after the
        // pars are rating, SLOPE and fee.
        gCourses[1] = Course(QStringLiteral("  Short Nine  "), kPars9, 35.1f, 118, 12);
        gCourses[2] = Course(QStringLiteral("Long Links"), kPars18, 71.2f, 125, 40.5f);
        gCourses[3] = Course(QStringLiteral("Other Eighteen"), kPars18, 70.4f, 121, 30);
        gCourseCount = 3;
        gFormMode = kModeAddRound;
        gRoundCount = 4;
        gHolesMode = 18;
    }
    void TearDown() override { ResetAppState(); }

    // Answers every message with `answer` and records it.
    RoundAsk Answering(bool answer)
    {
        // The callback captures the fixture, so it must not outlive the test. Messages pile up in
        // asked across clicks, which is why tests clear it before counting again.
        return [this, answer](const RoundMessage &m) {
            asked.push_back(m);
            return answer;
        };
    }

    std::vector<RoundMessage> asked;
};

} // namespace

TEST_F(CourseChoice, SelectionWhileLoadingPreparesNothing)
{
    // The Add Round command skips the 18-hole rule once; the window's load selects the first course.
    gSkipHolesCheck = 1;
    // The first course has 9 holes and the golfer plays 18, which would normally bring up a
    // message. With both flags set the click stays silent, selects nothing and uses the flags up,
    // so the next click is checked as usual.
    gRoundFormLoading = 1;
    RoundCard card;
    const CourseClickResult r = CourseClick(card, 0, Answering(true));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(r.prepared);
    EXPECT_FALSE(r.focusFirstStroke);
    EXPECT_EQ(gSkipHolesCheck, 0);
    EXPECT_EQ(gRoundFormLoading, 0);
    EXPECT_EQ(card.tcname, QStringLiteral("Click Button to Select Course"));
    EXPECT_EQ(card.par[1], QString());
    EXPECT_EQ(gCurrentCourse, 0);
}

TEST_F(CourseChoice, EighteenHoleGolferOnANineHoleCourse)
{
    RoundCard card;
    // The callback answers true, yet the card is not prepared: this message is a notice, and its
    // answer cannot override the rule.
    EXPECT_FALSE(CourseClick(card, 0, Answering(true)).prepared);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (RoundMessage{QStringLiteral("18 hole golfers may only use 18 hole courses."), 0, QString()}));
    EXPECT_EQ(card.tcname, QStringLiteral("Click Button to Select Course"));
    EXPECT_EQ(gCurrentCourse, 0);

    asked.clear();
    const CourseClickResult r = CourseClick(card, 2, Answering(true));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(r.prepared);
    EXPECT_TRUE(r.focusFirstStroke);
    // List index 2 is course number 3.
    EXPECT_EQ(gCurrentCourse, 3);
    EXPECT_EQ(card.tcname, QStringLiteral("Other Eighteen"));
    EXPECT_EQ(card.txtRating, QStringLiteral("70.4"));
}

TEST_F(CourseChoice, PreparedCardOfAnEighteenHoleCourse)
{
    gDataChanged = 0;
    // Set to 1 so that the check at the end proves the click clears it.
    gAskSaveOnSwitch = 1;
    RoundCard card;
    // A date already on the card gives way to the prompt, so the date has to be picked again after
    // a course is chosen.
    card.pnldate = QStringLiteral("Friday, April 25, 2003");
    CourseClick(card, 1, Answering(true));
    // Four rounds exist, so the new one is number 5.
    EXPECT_EQ(card.caption, QStringLiteral("Add Round # 5"));
    EXPECT_EQ(card.pnldate, QStringLiteral("Click Button to Pick Round Date --->"));
    EXPECT_EQ(card.tcname, QStringLiteral("Long Links"));
    EXPECT_EQ(card.txtRating, QStringLiteral("71.2"));
    EXPECT_EQ(card.txtfee, QStringLiteral("40.5"));
    EXPECT_EQ(card.txtslope, QStringLiteral("125"));
    EXPECT_EQ(card.par[1], QStringLiteral("4"));
    EXPECT_EQ(card.yrd[1], QStringLiteral("401"));
    EXPECT_EQ(card.hcp[1], QStringLiteral("1"));
    EXPECT_EQ(card.par[kOut], QStringLiteral("36"));
    EXPECT_EQ(card.par[kTotal], QStringLiteral("72"));
    EXPECT_EQ(card.yrd[kTotal], QStringLiteral("7371"));
    EXPECT_EQ(card.FairwayHoleCount, 14); // every hole of par 4 or 5, before any strokes
    // Filling the card from the course must not count as entered data. Otherwise the next change
    // of course would warn about losing data that nobody typed.
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(gAskSaveOnSwitch, 0);
}

TEST_F(CourseChoice, NineHoleCourseRowsStopAtTheNinth)
{
    gHolesMode = 9;
    RoundCard card;
    CourseClick(card, 0, Answering(true));
    EXPECT_TRUE(asked.empty()); // a 9-hole course needs no rating of its own for 9 holes
    EXPECT_EQ(card.tcname, QStringLiteral("Short Nine"));
    EXPECT_EQ(card.txtRating, QStringLiteral("35.1"));
    // The back nine uses cells 11 to 19, not 10 to 18. They must stay empty, not show zeros.
    for (int g = 11; g <= 19; ++g) {
        EXPECT_EQ(card.par[g], QString()) << g;
        EXPECT_EQ(card.yrd[g], QString()) << g;
        EXPECT_EQ(card.hcp[g], QString()) << g;
    }
    EXPECT_EQ(card.par[kIn], QString());
    EXPECT_EQ(card.par[kOut], QStringLiteral("36"));
    // Without a back nine the total is the front nine alone, 36, and not twice that.
    EXPECT_EQ(card.par[kTotal], QStringLiteral("36"));
    EXPECT_EQ(card.yrd[kTotal], card.yrd[kOut]);
    EXPECT_EQ(card.FairwayHoleCount, 7);
}

TEST_F(CourseChoice, NineHoleGolferGetsAProposedRating)
{
    gHolesMode = 9;
    RoundCard card;
    const CourseClickResult r = CourseClick(card, 1, Answering(true));
    EXPECT_TRUE(r.focusFirstStroke);
    // 9 / 18 of 71.2 is 35.6. The proposal goes straight into the rating field, and the message
    // tells the user to correct it where needed.
    EXPECT_EQ(card.txtRating, QStringLiteral("35.6"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].style, 0);
    EXPECT_EQ(asked[0].title, QString());
    EXPECT_EQ(asked[0].text,
              QStringLiteral(
                  "You must change the Course Rating to the rating for the 9 Holes played. If not changed, the 9 hole "
                  "Course Rating will be set to 35.6.  This is 50% of the 18 hole Course Rating of 71.2. You may also "
                  "have to change the SLOPE if the 9 hole SLOPE is different from the 18 hole SLOPE."));

    // A tenth that is an exact half goes up: 9 / 18 of 71.3 is 35.65.
    CourseRecord c = gCourses[2];
    // Changes a local copy, so the course in gCourses keeps its 71.2.
    c.Rating = 71.3f;
    EXPECT_EQ(ProposeNineHoleRating(c, 9, kModeAddRound)->ratingText, QStringLiteral("35.7"));
    // Nothing for an 18-hole golfer, a 9-hole course, or the score card window's mode.
    EXPECT_FALSE(ProposeNineHoleRating(c, 18, kModeAddRound));
    EXPECT_FALSE(ProposeNineHoleRating(gCourses[1], 9, kModeAddRound));
    EXPECT_FALSE(ProposeNineHoleRating(c, 9, kModePrintScorecard));
}

TEST_F(CourseChoice, ChangingTheCourseAfterDataWasEntered)
{
    RoundCard card;
    CourseClick(card, 1, Answering(true));
    card.st[1] = QStringLiteral("5");
    card.fh.back[1] = kFairwayHit;
    card.txtnotes = QStringLiteral("Good day");
    gHoleNotes[0] = QStringLiteral("A note");
    // The fields above are written directly, so the changed flag has to be set by hand; without it
    // the click would not ask. The entries cover the card as well as the global hole notes, since
    // both must be cleared.
    gDataChanged = 1;

    // No: the card and the course in use stay.
    asked.clear();
    EXPECT_FALSE(CourseClick(card, 2, Answering(false)).prepared);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(
        asked[0].text,
        QStringLiteral("Changing the Course Name will remove all Round Data!!\nDo you want Change the Course Name?"));
    EXPECT_EQ(asked[0].style, kStyleYesNoExclamation);
    EXPECT_EQ(asked[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(card.st[1], QStringLiteral("5"));
    EXPECT_EQ(card.tcname, QStringLiteral("Long Links"));
    EXPECT_EQ(gCurrentCourse, 2);
    EXPECT_EQ(gDataChanged, 1);

    // Yes: everything entered is gone and the other course's rows are on the card.
    const CourseClickResult r = CourseClick(card, 2, Answering(true));
    EXPECT_TRUE(r.prepared);
    EXPECT_EQ(card.st[1], QString());
    EXPECT_EQ(card.fh.back[1], kUnmarked);
    EXPECT_EQ(card.txtnotes, QString());
    EXPECT_EQ(gHoleNotes[0], QString());
    EXPECT_EQ(card.tcname, QStringLiteral("Other Eighteen"));
    EXPECT_EQ(card.txtRating, QStringLiteral("70.4"));
    EXPECT_EQ(gCurrentCourse, 3);
    EXPECT_EQ(gDataChanged, 0);
}

TEST_F(CourseChoice, AnIndexWithoutACourseEndsTheClick)
{
    gRoundFormLoading = 1;
    gSkipHolesCheck = 1;
    RoundCard card;
    // Index 3 would be course 4, beyond the three in use, and -1 means no selection. Both must end
    // before anything is touched: unlike a valid click during loading, they leave the two flags at
    // 1 for the next real selection.
    EXPECT_FALSE(CourseClick(card, 3, Answering(true)).prepared);
    EXPECT_FALSE(CourseClick(card, -1, Answering(true)).prepared);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(gRoundFormLoading, 1);
    EXPECT_EQ(gSkipHolesCheck, 1);
}
