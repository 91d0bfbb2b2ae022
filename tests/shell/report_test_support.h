// Helpers of the report tests: a sample course, and line-by-line comparison with readable failures.
#pragma once

#include "model/records.h"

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

// A course at one address with 18 holes and par 72; each test sets the fields its lines show.
inline CourseRecord SampleCourse(const QString &name, const QString &notes = {})
{
    CourseRecord c;
    c.Name.set(name);
    c.PhoneMain.set(QStringLiteral("(609)555-0100 Ext.____"));
    c.PhoneTeeOff.set(QStringLiteral("(609)555-0101 Ext.12"));
    c.PhoneOther.set(QStringLiteral("(___)___-____ Ext.____"));
    c.Notes.set(notes);
    c.Address.set(QStringLiteral("1 Fairway Road"));
    c.City.set(QStringLiteral("Clementon, NJ"));
    c.Zip.set(QStringLiteral("08021"));
    c.Country.set(QStringLiteral("USA"));
    c.Fee = 25.5f;
    c.Slope = 113;
    c.TotalPar = 72;
    c.TotalYards = 6500;
    c.HoleCount = 18;
    return c;
}
