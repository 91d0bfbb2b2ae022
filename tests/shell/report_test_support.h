// Helpers of the report tests: line-by-line comparison with readable failures.
#pragma once

#include <QStringList>
#include <gtest/gtest.h>

inline void ExpectLines(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string a = i < actual.size() ? '"' + actual[i].toStdString() + '"' : "<none>";
        const std::string e = i < expected.size() ? '"' + expected[i].toStdString() + '"' : "<none>";
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}
