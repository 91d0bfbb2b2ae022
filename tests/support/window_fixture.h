#pragma once
// The fixture of window tests: a data folder of its own (also as PARVANE_DATA_DIR), a scripted message box
// that fails the test on any box it was not told about, and a fixed clock (Saturday 12 December 2026,
// 10:15:30). Afterwards every window is unloaded and the shared state reset.
#include "model/app_state.h"
#include "model/clock.h"
#include "platform/form.h"
#include "session/app_events.h"
#include "support/msgbox_script.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
        qputenv("PARVANE_DATA_DIR", dir.path().toLocal8Bit());
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 12), QTime(10, 15, 30)));
    }

    void TearDown() override
    {
        Forms::UnloadAll();
        Forms::FlushDeleted();
        Forms::DropSpares();
        Forms::SetMain(nullptr);
        clock.reset();
        ResetAppState();
        // What the notifier keeps for windows opened later (the main window sets the golfer's name).
        AppEvents::instance().setGolferName(QString());
        AppEvents::instance().setIndexLabelText(QString());
        qunsetenv("PARVANE_DATA_DIR");
    }

    // The path of a file in the test's data folder.
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    TestMsgBoxes boxes;
    std::unique_ptr<FixedClock> clock;
};
