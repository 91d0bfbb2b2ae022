#pragma once
// Waiting in a window test: events are processed until a condition holds, for at most five seconds, and the
// test fails when it never does. (Qt's own QTRY_ and QVERIFY macros report to QTest, not to Google Test: in a
// Google Test their failures pass unseen.)
#include <QTest>

#include <gtest/gtest.h>

#define EXPECT_SOON(cond) EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(cond); })) << "never true: " #cond

#define EXPECT_SOON_EQ(actual, expected)                                                                               \
    do {                                                                                                               \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); });                                                 \
        EXPECT_EQ(actual, expected);                                                                                   \
    } while (false)
