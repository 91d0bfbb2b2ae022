#include "shell/pictures.h"

#include <gtest/gtest.h>

TEST(Pictures, SizesOfTheFixedPictures)
{
    const QPixmap product = ProductPicture();
    EXPECT_EQ(product.size(), QSize(443, 237));
    EXPECT_EQ(TipIcon().size(), QSize(32, 38));
    if (qEnvironmentVariableIsSet("PARVANE_SAVE_PICTURES")) {
        product.save(QStringLiteral("/tmp/product.png"));
        IndexButtonPicture().scaled(160, 160).save(QStringLiteral("/tmp/indexbtn.png"));
        CalendarButtonPicture().scaled(160, 160).save(QStringLiteral("/tmp/calbtn.png"));
        TipIcon().scaled(128, 152).save(QStringLiteral("/tmp/tipicon.png"));
    }
}
