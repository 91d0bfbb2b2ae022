/*
 * Passes once the test program has built, linked and started.
 */
#include <gtest/gtest.h>

TEST(Build, TestProgramRuns) { EXPECT_EQ(1 + 1, 2); }
