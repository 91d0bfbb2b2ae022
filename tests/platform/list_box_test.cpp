// Lists and combos: selection from code always raises Click, filling raises none, -1 is no selection.
#include "platform/list_box.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One spy counts Click from before the first AddItem to the end, so each later check is a running
// total: 0 after filling, 2 after choosing row 2 twice, 3 after the last choice of row 0.
TEST(ListBoxTest, SettingTheIndexFromCodeAlwaysRaisesClick)
{
    ListBox list;
    QSignalSpy clicks(&list, &ListBox::Click);
    list.SetRedraw(false);
    for (const char *name : {"Pebble Beach             ", "Augusta", "St Andrews"})
        list.AddItem(QString::fromLatin1(name));
    // Inserting at 1 moves Augusta to row 2 and St Andrews to row 3. NewIndex must then give 1,
    // the place of the insertion, and not the last row.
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

    // With four rows the valid indexes are 0 to 3, so 4 is the first one refused.
    EXPECT_FALSE(list.SetListIndex(4)); // outside the list: nothing happens
    EXPECT_EQ(list.ListIndex(), 2);
    // -1 is accepted and returns true although it names no row. It drops the selection without a
    // Click, which is why the count below is still 2.
    EXPECT_TRUE(list.SetListIndex(-1));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    EXPECT_EQ(clicks.count(), 2);

    // Selecting row 0 first makes RemoveItem take away the selected row. The one added Click comes
    // from this selection; neither the removal nor Clear raises another.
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
    // The rectangle is in viewport coordinates, so the mouse events below go to the viewport and
    // not to the list itself.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.ListIndex(), 1);
    // Just DblClick is checked after this; the test leaves open how many Clicks the double click
    // adds.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(doubles.count(), 1);
    // Below the last row there is no item: no double-click.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 110));
    EXPECT_EQ(doubles.count(), 1);
}

TEST(ListBoxTest, ClickHandlersReadTheRowChosenAndMayChooseAnother)
{
    ListBox list;
    list.resize(200, 120);
    for (const char *name : {"first", "second", "third", "fourth"})
        list.AddItem(QString::fromLatin1(name));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Chosen before the handler is connected, so this row does not appear in seen.
    list.SetListIndex(0);
    std::vector<int> seen;
    bool putBack = false, inHandler = false;
    QObject::connect(&list, &ListBox::Click, &list, [&] {
        // Reading ListIndex inside the handler shows that the new row is already in place when
        // Click is raised. The push comes before the guard, so a nested Click is recorded too.
        seen.push_back(list.ListIndex());
        if (putBack && !inHandler) {
            // A handler that keeps the row it had (which raises Click again).
            inHandler = true;
            // This raises Click again before it returns; without inHandler the handler would call
            // itself without end.
            list.SetListIndex(0);
            inHandler = false;
        }
    });

    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(2)).center());
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));

    // A row chosen from code by the handler of a mouse click stands.
    putBack = true;
    // The handler first sees row 1, then goes back to row 0, and the nested Click records 0. That
    // adds 1, 0 to seen.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(list.ListIndex(), 0);
    // The view's own current row and selection must agree with ListIndex: the rest of the mouse
    // click must not bring row 1 back or leave two rows selected.
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 0}));
}

TEST(LineListBoxTest, LinesAreMadeWhenShownAndChoicesRaiseClickAsInAListBox)
{
    LineListBox list;
    list.resize(200, 120);
    int made = 0;
    QSignalSpy clicks(&list, &LineListBox::Click);
    // The function counts its calls, which is how the test tells reading on demand from reading
    // all 30000 lines at once.
    list.SetLines(30000, [&made](int row) {
        ++made;
        return QStringLiteral("line %1").arg(row);
    });
    EXPECT_EQ(list.ListCount(), 30000);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The bound is loose on purpose: far more than fit in 120 pixels, far fewer than 30000, so it
    // does not depend on the font's row height.
    EXPECT_LT(made, 200) << "only the lines shown are made";
    EXPECT_EQ(list.List(29999), QStringLiteral("line 29999"));
    EXPECT_EQ(list.List(30000), QString());

    // Two accepted choices of the last row and one refused index past the end make exactly two
    // Clicks.
    EXPECT_TRUE(list.SetListIndex(29999));
    EXPECT_TRUE(list.SetListIndex(29999));
    EXPECT_FALSE(list.SetListIndex(30000));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.ListIndex(), 29999);

    // The user's choices: the handler reads the row chosen; a handler's own choice on a mouse click stands.
    std::vector<int> seen;
    bool putBack = false, inHandler = false;
    QObject::connect(&list, &LineListBox::Click, &list, [&] {
        seen.push_back(list.ListIndex());
        if (putBack && !inHandler) {
            inHandler = true;
            list.SetListIndex(29999);
            inHandler = false;
        }
    });
    // Rows here are reached through the model's index, since the lines are not stored as items.
    const auto rowRect = [&list](int row) { return list.visualRect(list.model()->index(row, 0)); };
    list.setFocus();
    // Up moves from 29999 to 29998. The rows clicked afterwards lie close to the end because a
    // click needs a row that is inside the viewport.
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowRect(29996).center());
    EXPECT_EQ(seen, (std::vector<int>{29998, 29996}));
    putBack = true;
    // The handler sees 29997, then chooses 29999 from code, and that choice must outlast the rest
    // of the mouse click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowRect(29997).center());
    EXPECT_EQ(list.ListIndex(), 29999);
    EXPECT_EQ(list.currentIndex().row(), 29999);
    EXPECT_EQ(seen, (std::vector<int>{29998, 29996, 29997, 29999}));

    // Neither dropping the selection nor Clear raises Click, so seen keeps its four entries.
    list.SetListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(seen.size(), 4u);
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
    // The text is selected first, so O replaces Pebble Beach instead of being added to it. Each of
    // the three letters raises one Change, and a total of 3 means that filling and the two
    // selections from code raised none.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("Oak"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Oak"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(changes.count(), 3);

    combo.SetText(QStringLiteral("Augusta")); // writing the text raises no Click
    EXPECT_EQ(clicks.count(), 2);
    // The third Click comes from this call and the fourth from the Down key, which moves from row
    // 0 to row 1.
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
    // Without free text, writing the text selects the row that matches it: "9" is row 1.
    combo.SetText(QStringLiteral("9"));
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.SetItemData(1, 9);
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), 9);
    combo.Clear();
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.ListCount(), 0);
}

} // namespace
