/*
 * Checks the tip list and the stepping through it: how many texts there are, the exact wording of
 * five of them, which ones carry ~ marks, and the wrap between the last index and the first in
 * both directions.
 */
#include "shell/tip_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(TipTexts, FortySevenTextsWithTheFixedOnesVerbatim)
{
    const QStringList tips = TipTexts();
    // Ends the test here when the count is off, since the indexing below would run past the end of
    // a shorter list.
    ASSERT_EQ(tips.size(), kTipCount);
    EXPECT_EQ(tips[0], QStringLiteral("Pressing F1 at any time will display help for that screen."));
    // The comparison is exact, so the two trailing spaces count.
    EXPECT_EQ(tips[1], QStringLiteral("While adding or editting a round you can click on the FH column to record a "
                                      "Fairway Hit.  "));
    EXPECT_EQ(tips[3], QStringLiteral("The Parvane will automatically calculate greens in regulation from putts and "
                                      "par entry, turning the SRP value ~C2green~C0. It can then be toggled off or on "
                                      "by clicking on the hole SRP."));
    EXPECT_EQ(tips[6], QStringLiteral("A ball that is sunk after rimming the cup went \"in the back door\". If it "
                                      "misses, it is called a \"margarita\"."));
    EXPECT_EQ(tips[7], QStringLiteral("When entering a course, identify the Tee used with the Tee color at the end of "
                                      "the course name. eg; Sample Course ~B(B)~B."));
    for (int i = 0; i < kTipCount; ++i) {
        EXPECT_EQ(tips[i].contains(QLatin1Char('~')), i == 3 || i == 7) << "only tips 3 and 7 carry marks: " << i;
        EXPECT_FALSE(tips[i].trimmed().isEmpty()) << i;
    }
}

TEST(TipTexts, NextAndBackWrapAround)
{
    // 47 tips have the indices 0 to 46, so 46 is the last.
    EXPECT_EQ(NextTipIndex(46), 0);
    EXPECT_EQ(NextTipIndex(12), 13);
    EXPECT_EQ(PreviousTipIndex(0), 46);
    EXPECT_EQ(PreviousTipIndex(12), 11);
}

} // namespace
