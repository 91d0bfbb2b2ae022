/*
 * Tests how the owner's answers about sex and holes are stored, and the text and width of the sex
 * question. The answer functions write both the globals in use and entry 1 of gOwnerSettings, so
 * both are checked. The state is reset around each test, because these globals are shared.
 */
#include "handicap_views/owner_questions.h"

#include "model/app_state.h"

#include <gtest/gtest.h>

namespace {

class OwnerQuestions : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }
};

// Code 2 is male and 3 female. A man's index above 36.4 is cut to 36.4, so 38.0 is changed while
// 36.4 itself stays. The returned text is empty unless the index was cut, and gets an N for 9
// holes.
TEST_F(OwnerQuestions, SexAnswerAndTheMensMaximum)
{
    struct Case {
        const char *label;
        int16_t sex;
        float entered;
        int16_t holes;
        bool capped;
        const char *text;
        float enteredAfter;
    };
    const Case cases[] = {
        {"female keeps a high index", 3, 38.0f, 18, false, "", 38.0f},
        {"male above the maximum, 18 holes", 2, 38.0f, 18, true, "36.4", 36.4f},
        {"male above the maximum, 9 holes", 2, 38.0f, 9, true, "36.4N", 36.4f},
        {"male at the maximum", 2, 36.4f, 18, false, "", 36.4f},
        {"male below the maximum", 2, 12.5f, 18, false, "", 12.5f},
        {"male with no index yet", 2, 0.0f, 0, false, "", 0.0f},
    };
    for (const Case &c : cases) {
        ResetAppState();
        gEnteredIndex = c.entered;
        gOwnerSettings[1].EnteredIndex = c.entered;
        gOwnerSettings[1].HideTips = 1;
        gHolesMode = c.holes;
        const SexAnswer a = ApplyOwnerSexAnswer(c.sex);
        EXPECT_EQ(a.indexCapped, c.capped) << c.label;
        EXPECT_EQ(a.indexText, QString::fromLatin1(c.text)) << c.label;
        EXPECT_EQ(gGolferSexCode, c.sex) << c.label;
        EXPECT_EQ(gOwnerSettings[1].SexCode, c.sex) << c.label;
        EXPECT_EQ(gEnteredIndex, c.enteredAfter) << c.label;
        EXPECT_EQ(gOwnerSettings[1].EnteredIndex, c.enteredAfter) << c.label;
        EXPECT_EQ(gOwnerSettings[1].HideTips, 1) << c.label;
    }
}

TEST_F(OwnerQuestions, HolesAnswerAndPrompt)
{
    EXPECT_EQ(ApplyOwnerHolesAnswer(9), QStringLiteral("9"));
    EXPECT_EQ(gHolesMode, 9);
    EXPECT_EQ(gOwnerSettings[1].HolesMode, 9);
    EXPECT_EQ(ApplyOwnerHolesAnswer(18), QStringLiteral("18"));
    EXPECT_EQ(gHolesMode, 18);

    const QString prompt = OwnerSexPrompt(QStringLiteral("Ann"));
    EXPECT_EQ(prompt, QStringLiteral(" Please click the appropriate button for Ann "));
    EXPECT_EQ(OwnerSexWindowWidthTwips(5000, prompt), 5000);
    // The window grows with the prompt at 77 twips a character: 45 characters need 3465, more than
    // 3000 but less than 5000. The long name makes 76 characters, or 5852.
    EXPECT_EQ(OwnerSexWindowWidthTwips(3000, prompt), int(prompt.size()) * 77);
    const QString longPrompt = OwnerSexPrompt(QStringLiteral("Bartholomew Montgomery-Fitzwilliam"));
    EXPECT_EQ(OwnerSexWindowWidthTwips(5000, longPrompt), 76 * 77);
}

} // namespace
