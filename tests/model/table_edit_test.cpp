// An edit of a table and its count is kept only when its file was written.
#include "model/table_edit.h"

#include "model/one_based_array.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Table {
    OneBasedArray<int> items{4};
    int16_t count = 2;
    Table()
    {
        items[1] = 10;
        items[2] = 20;
    }
    // An added item, sorted in; elements beyond the count stay in the table.
    void AddFirst(int value)
    {
        count = int16_t(count + 1);
        items[count] = items[1];
        items[1] = value;
    }
};

const FileResult kWritten = FileResult::Success();
const FileResult kNotWritten = FileResult::Failure(QStringLiteral("Course.dat"), QStringLiteral("disk full"));

} // namespace

TEST(TableEdit, KeptWhenWrittenPutBackWhenNot)
{
    struct Case {
        const char *name;
        FileResult written;
        std::vector<int> items;
        int16_t count;
    };
    const Case cases[] = {
        {"written: the edit stays", kWritten, {5, 20, 10, 0}, 3},
        {"not written: the table and its count as before", kNotWritten, {10, 20, 0, 0}, 2},
    };
    for (const Case &c : cases) {
        Table t;
        TableEdit edit(t.items, t.count);
        t.AddFirst(5);
        EXPECT_EQ(edit.Commit(c.written), c.written.ok) << c.name;
        // Put back at once, not only when the edit ends: the caller shows the table next.
        EXPECT_EQ(t.items.vec(), c.items) << c.name;
        EXPECT_EQ(t.count, c.count) << c.name;
    }
}

TEST(TableEdit, LeftWithoutACommitIsPutBack)
{
    Table t;
    {
        TableEdit edit(t.items, t.count);
        t.AddFirst(5);
    }
    EXPECT_EQ(t.items.vec(), (std::vector<int>{10, 20, 0, 0}));
    EXPECT_EQ(t.count, 2);

    // Also when a step of the edit throws.
    try {
        TableEdit edit(t.items, t.count);
        t.AddFirst(7);
        (void)t.items[9];
    } catch (const std::out_of_range &) {
    }
    EXPECT_EQ(t.items.vec(), (std::vector<int>{10, 20, 0, 0}));
    EXPECT_EQ(t.count, 2);
}

TEST(TableEdit, ARecordAlreadyCountedIsDroppedWhenTheWriteFails)
{
    // The golfer added by an earlier window is already in the table and counted when his file is written.
    Table t;
    t.items[3] = 30;
    t.count = 3;
    TableEdit edit(t.items, t.count, int16_t(t.count - 1));
    t.items[3] = t.items[1];
    t.items[1] = 30;
    EXPECT_FALSE(edit.Commit(kNotWritten));
    EXPECT_EQ(t.items.vec(), (std::vector<int>{10, 20, 30, 0}));
    EXPECT_EQ(t.count, 2);
}
