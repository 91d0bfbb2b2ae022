#pragma once
// The fixture of the handicap windows' tests: the main window of an owner whose data files the test writes
// first, and a place for the pictures of the windows.
#include "shell/shell_fixture.h"

#include "shell/form1.h"
#include "support/shots.h"

#include <QDir>
#include <QString>
#include <QWidget>

class HandicapViewsTest : public ShellWindowTest {
protected:
    static CourseRecord course(const char *name, float slope, int16_t holes)
    {
        CourseRecord c;
        c.Name.set(QString::fromLatin1(name));
        c.Slope = slope;
        c.HoleCount = holes;
        return c;
    }

    // The owner's round file: count rounds, a day apart, each with this differential. Five rounds of 13.1 give
    // the index 12.5, of -0.6 the plus index 0.5.
    void writeDifferentialRounds(int count, float differential)
    {
        std::vector<RoundRecord> rounds(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            RoundRecord &r = rounds[std::size_t(i)];
            r.Id = int16_t(i + 1);
            r.Differential = differential;
            r.Date = TaggedValue::Date(45000.0 + i);
            r.IndexAtRound = 36.4f;
        }
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
    }

    void writeCourses(const std::vector<CourseRecord> &courses)
    {
        writeFile(QStringLiteral("Course.dat"), encoded(courses));
    }

    // The main window of a male owner past his first-start questions.
    form1 &mainWindow(int16_t holes = 18, int16_t hideTips = 1, int16_t handicap = 1)
    {
        writeSettings(2, holes, hideTips, handicap);
        form1 &m = Forms::Show<form1>();
        boxes.Clear();
        return m;
    }

    // A picture of a window, to be looked at (support/shots.h).
    static void shoot(QWidget &window, const QString &name) { SaveShot(window, name); }
};
