#pragma once
// The fixture of tests that work on the data files themselves: a data folder of the test's own (gDataFolder),
// its files written and read as bytes, the shared state reset before and after.
#include "model/app_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class DataFolderTest : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;

    void SetUp() override
    {
        ResetAppState();
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
    }
    void TearDown() override { ResetAppState(); }

    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const Bytes &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    }
    Bytes read(const QString &name) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray all = f.readAll();
        return Bytes(all.begin(), all.end());
    }
    // Every entry of the folder, hidden ones, folders, FIFOs and links included, by name.
    QStringList files() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};
