// The list box for long lists: lines given by a function and read only when shown, the selection rules of
// ListBox, double clicks on lines only.
#include "platform/list_box.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(LineListBoxTest, LinesAreReadWhenShownAndSelectedAsInAListBox)
{
    LineListBox list;
    list.resize(200, 120);
    int asked = 0;
    list.SetLines(100000, [&asked](int i) {
        ++asked;
        return QStringLiteral("line %1").arg(i);
    });
    EXPECT_EQ(list.ListCount(), 100000);
    EXPECT_EQ(list.ListIndex(), -1);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_LT(asked, 1000); // only the lines on the screen
    EXPECT_EQ(list.List(99999), QStringLiteral("line 99999"));
    EXPECT_EQ(list.List(100000), QString());

    QSignalSpy clicks(&list, &LineListBox::Click);
    EXPECT_TRUE(list.SetListIndex(99999));
    EXPECT_EQ(list.ListIndex(), 99999);
    EXPECT_TRUE(list.SetListIndex(99999)); // the same line again raises Click again
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(list.SetListIndex(100000));
    EXPECT_TRUE(list.SetListIndex(-1));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 2);

    // Replacing the lines raises no Click and leaves no selection.
    list.SetListIndex(3);
    list.SetLines({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.List(1), QStringLiteral("b"));
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
}

TEST(LineListBoxTest, AUserSelectionRaisesClickAndDoubleClickOnALineRaisesDblClick)
{
    LineListBox list;
    list.resize(200, 120);
    list.SetLines({QStringLiteral("first"), QStringLiteral("second")});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &LineListBox::Click);
    QSignalSpy doubles(&list, &LineListBox::DblClick);
    const QPoint second = list.visualRect(list.model()->index(1, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.ListIndex(), 1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(doubles.count(), 1);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(clicks.count(), 2);
    // Below the last line there is none: no double click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 110));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 110));
    EXPECT_EQ(doubles.count(), 1);
}
