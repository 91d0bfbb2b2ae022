/*
 * Tests put record structs, encoded to their on-disk bytes, into the test's own folder before they
 * load a window, because the windows read the files while loading. Afterwards the same folder is
 * read back as raw bytes, so a test sees exactly what the program stored.
 */
#pragma once
// The window fixture for the shell's windows, with helpers that write the data files the main window reads.
#include "model/app_state.h"
#include "model/clock.h"
#include "model/records.h"
#include "platform/form.h"
#include "shell/Form2.h"
#include "support/window_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ShellWindowTest : public WindowTest {
protected:
    void TearDown() override
    {
        // The base's teardown runs while the program lock is still held; the lock is given back
        // last.
        WindowTest::TearDown();
        ReleaseProgramLock();
    }

    QByteArray fileBytes(const QString &name) const
    {
        QFile f(path(name));
        // A marker instead of empty bytes, so that a file that was never made differs from one
        // created empty.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    template <typename R>
    static QByteArray encoded(const std::vector<R> &records)
    {
        QByteArray out;
        // Records follow each other with no header or separator, so an empty vector gives an empty
        // file.
        for (const R &r : records) {
            const std::vector<uint8_t> bytes = EncodeRecord(r);
            out.append(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
        }
        return out;
    }

    // licence.dat of an owner who has answered the first-start questions.
    void writeSettings(int16_t sex, int16_t holes, int16_t hideTips = 1, int16_t handicap = 0, float index = 0)
    {
        OwnerSettingsRecord s;
        s.SexCode = sex;
        s.HolesMode = holes;
        s.HideTips = hideTips;
        s.HandicapEnabled = handicap;
        s.EnteredIndex = index;
        writeFile(QStringLiteral("licence.dat"), encoded(std::vector<OwnerSettingsRecord>{s}));
    }

    void writeRounds(int count)
    {
        std::vector<RoundRecord> rounds(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Ids run from 1 and dates are one day apart: a count of 3 gives ids 1 to 3 and days
            // 45000 to 45002.
            rounds[std::size_t(i)].Id = int16_t(i + 1);
            rounds[std::size_t(i)].Differential = 5000;
            rounds[std::size_t(i)].Date = TaggedValue::Date(45000.0 + i);
        }
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
    }
};
