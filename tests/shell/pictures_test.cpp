/*
 * Checks the sizes of two pictures in pixels and that each of four can be saved as a shot.
 */
#include "shell/pictures.h"
#include "support/shots.h"

#include <gtest/gtest.h>

TEST(Pictures, SizesOfTheFixedPictures)
{
    const QPixmap product = ProductPicture();
    EXPECT_EQ(product.size(), QSize(443, 237));
    EXPECT_EQ(TipIcon().size(), QSize(32, 38));
    EXPECT_TRUE(SaveShot(product, QStringLiteral("product")));
    EXPECT_TRUE(SaveShot(IndexButtonPicture().scaled(160, 160), QStringLiteral("indexbtn")));
    EXPECT_TRUE(SaveShot(CalendarButtonPicture().scaled(160, 160), QStringLiteral("calbtn")));
    // 32 x 38 times four, so its proportions are kept.
    EXPECT_TRUE(SaveShot(TipIcon().scaled(128, 152), QStringLiteral("tipicon")));
}
