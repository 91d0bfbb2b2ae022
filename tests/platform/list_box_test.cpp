// Lists and combos: selection from code always raises Click, filling raises none, -1 is no selection.
#include "platform/list_box.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ListBoxTest, SettingTheIndexFromCodeAlwaysRaisesClick)
{
    ListBox list;
    QSignalSpy clicks(&list, &ListBox::Click);
    list.SetRedraw(false);
    for (const char *name : {"Pebble Beach             ", "Augusta", "St Andrews"})
        list.AddItem(QString::fromLatin1(name));
    list.AddItem(QStringLiteral("Carnoustie"), 1);
    list.SetRedraw(true);
    EXPECT_TRUE(list.updatesEnabled());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.NewIndex(), 1);
    EXPECT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.List(0), QStringLiteral("Pebble Beach             ")); // kept as stored, blanks included
    EXPECT_EQ(list.List(1), QStringLiteral("Carnoustie"));
    list.SetItemData(2, 42);
    EXPECT_EQ(list.ItemData(2), 42);

    EXPECT_TRUE(list.SetListIndex(2));
    EXPECT_TRUE(list.SetListIndex(2)); // the same row again
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), QStringLiteral("Augusta"));

    EXPECT_FALSE(list.SetListIndex(4)); // outside the list: nothing happens
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_TRUE(list.SetListIndex(-1));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    EXPECT_EQ(clicks.count(), 2);

    list.SetListIndex(0);
    list.RemoveItem(0);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.NewIndex(), -1);
    EXPECT_EQ(clicks.count(), 3);
}

TEST(ListBoxTest, AUserSelectionRaisesClickAndDoubleClickOnARowRaisesDblClick)
{
    ListBox list;
    list.resize(200, 120);
    list.AddItem(QStringLiteral("first"));
    list.AddItem(QStringLiteral("second"));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &ListBox::Click);
    QSignalSpy doubles(&list, &ListBox::DblClick);
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.ListIndex(), 1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(doubles.count(), 1);
    // Below the last row there is no item: no double-click.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 110));
    EXPECT_EQ(doubles.count(), 1);
}

TEST(ComboBoxTest, SelectionFromCodeOrUserRaisesClickAndTypingLeavesNoRow)
{
    ComboBox combo;
    QSignalSpy clicks(&combo, &ComboBox::Click);
    QSignalSpy changes(&combo, &ComboBox::Change);
    combo.AddItem(QStringLiteral("Augusta"));
    combo.AddItem(QStringLiteral("Pebble Beach"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_TRUE(combo.Text().isEmpty());
    EXPECT_EQ(clicks.count(), 0);

    combo.SetListIndex(1);
    combo.SetListIndex(1);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(combo.Text(), QStringLiteral("Pebble Beach"));

    combo.lineEdit()->setFocus();
    combo.lineEdit()->selectAll();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("Oak"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Oak"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(changes.count(), 3);

    combo.SetText(QStringLiteral("Augusta")); // writing the text raises no Click
    EXPECT_EQ(clicks.count(), 2);
    combo.SetListIndex(0);
    QTest::keyClick(&combo, Qt::Key_Down); // the user picks the next row with the keyboard
    EXPECT_EQ(clicks.count(), 4);
    EXPECT_EQ(combo.ListIndex(), 1);
}

TEST(ComboBoxTest, DropdownListTextIsTheSelectedRow)
{
    ComboBox combo(nullptr, ComboBox::Style::DropdownList);
    combo.AddItem(QStringLiteral("18"));
    combo.AddItem(QStringLiteral("9"));
    EXPECT_EQ(combo.ListIndex(), -1);
    combo.SetText(QStringLiteral("9"));
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.SetItemData(1, 9);
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), 9);
    combo.Clear();
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.ListCount(), 0);
}

} // namespace
