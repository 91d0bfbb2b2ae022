#pragma once
// The fixture of tests that work on the data files themselves: a data folder of the test's own (gDataFolder),
// its files written and read as bytes, the shared state reset before and after.
#include "model/app_state.h"
#include "model/record_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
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

    // The data files of the folder (not hidden, not a writer's temporary file) with their bytes.
    std::map<QString, Bytes> dataFiles() const
    {
        std::map<QString, Bytes> all;
        for (const QString &name : files())
            if (!name.startsWith(QLatin1Char('.')) && !IsWriterTemporaryFile(name) && QFileInfo(path(name)).isFile())
                all[name] = read(name);
        return all;
    }

    QTemporaryDir dir;
};
