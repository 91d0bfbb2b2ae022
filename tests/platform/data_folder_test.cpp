// The data folder, the owner's name and the single-instance lock.
#include "platform/data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets or clears environment variables for one test and puts them back after.
class Env {
public:
    void Set(const char *name, const QByteArray &value)
    {
        Remember(name);
        qputenv(name, value);
    }
    void Unset(const char *name)
    {
        Remember(name);
        qunsetenv(name);
    }
    ~Env()
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

private:
    void Remember(const char *name)
    {
        for (const auto &saved : m_saved)
            if (saved.first == name)
                return;
        m_saved.emplace_back(QByteArray(name), qEnvironmentVariableIsSet(name)
                                                   ? std::optional<QByteArray>(qgetenv(name))
                                                   : std::nullopt);
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

TEST(DataFolderTest, ChosenByEnvironmentAndCreatedWhenMissing)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString r = root.path();
    struct Case {
        QByteArray dataDir; // empty: unset
        QByteArray xdg;     // empty: unset
        QString expected;
    };
    const Case cases[] = {
        {(r + "/own/deep/folder/").toUtf8(), (r + "/xdg").toUtf8(), r + "/own/deep/folder"},
        {QByteArray(), (r + "/xdg").toUtf8(), r + "/xdg/parvane"},
        {QByteArray(), QByteArray(), r + "/home/.local/share/parvane"},
        {QByteArray(), QByteArray("relative/xdg"), r + "/home/.local/share/parvane"},
    };
    for (const Case &c : cases) {
        Env env;
        env.Set("HOME", (r + "/home").toUtf8());
        if (c.dataDir.isEmpty())
            env.Unset("PARVANE_DATA_DIR");
        else
            env.Set("PARVANE_DATA_DIR", c.dataDir);
        if (c.xdg.isEmpty())
            env.Unset("XDG_DATA_HOME");
        else
            env.Set("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolderPath(), c.expected);
        const DataFolderResult folder = PrepareDataFolder();
        EXPECT_TRUE(folder.ok) << folder.error.toStdString();
        EXPECT_EQ(folder.path, c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir());
    }
}

TEST(DataFolderTest, AFileInThePlaceOfTheFolderIsReported)
{
    QTemporaryDir root;
    QFile blocker(root.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Env env;
    env.Set("PARVANE_DATA_DIR", blocker.fileName().toUtf8());
    const DataFolderResult folder = PrepareDataFolder();
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.error.contains(blocker.fileName()));
    env.Set("PARVANE_DATA_DIR", (blocker.fileName() + "/below").toUtf8());
    EXPECT_FALSE(PrepareDataFolder().ok);
}

TEST(OwnerNameTest, ConfEntryThenAccountName)
{
    struct ConfCase {
        QString text;
        std::optional<QString> name;
    };
    const ConfCase confCases[] = {
        {QStringLiteral("OwnerName=Jane Doe\n"), QStringLiteral("Jane Doe")},
        {QStringLiteral("# diary\n[General]\n  ownername =  \"Jean-Luc O'Neil\"  \n"), QStringLiteral("Jean-Luc O'Neil")},
        {QStringLiteral("Owner=Nobody\n;OwnerName=Commented\n"), std::nullopt},
        {QStringLiteral("OwnerName=\n"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const ConfCase &c : confCases)
        EXPECT_EQ(OwnerNameFromConf(c.text), c.name) << c.text.toStdString();

    struct GecosCase {
        QString gecos;
        QString login;
        QString name;
    };
    const GecosCase gecosCases[] = {
        {QStringLiteral("Jane Doe,,,"), QStringLiteral("jane"), QStringLiteral("Jane Doe")},
        {QStringLiteral("& Smith,Room 4"), QStringLiteral("bob"), QStringLiteral("Bob Smith")},
        {QStringLiteral(",,,"), QStringLiteral("jane"), QString()},
        {QString(), QStringLiteral("jane"), QString()},
    };
    for (const GecosCase &c : gecosCases)
        EXPECT_EQ(FullNameFromGecos(c.gecos, c.login), c.name) << c.gecos.toStdString();

    QTemporaryDir folder;
    const QString fromAccount = ResolveOwnerName(folder.path());
    EXPECT_FALSE(fromAccount.isEmpty());
    QFile conf(folder.filePath(QStringLiteral("parvane.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("OwnerName=Zo\xc3\xab Brennan\n");
    conf.close();
    EXPECT_EQ(ResolveOwnerName(folder.path()), QStringLiteral("Zo\u00eb Brennan"));
}

TEST(SingleInstanceLockTest, SecondCopyIsToldItIsNotAloneUntilTheFirstEnds)
{
    QTemporaryDir folder;
    {
        SingleInstanceLock first(folder.path());
        EXPECT_TRUE(first.Acquired());
        SingleInstanceLock second(folder.path());
        EXPECT_FALSE(second.Acquired());
        // A copy that has run for hours still holds the data folder.
        QFile lockFile(folder.filePath(SingleInstanceLock::LockFileName()));
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-6 * 3600),
                                         QFileDevice::FileModificationTime));
        lockFile.close();
        SingleInstanceLock later(folder.path());
        EXPECT_FALSE(later.Acquired());
    }
    SingleInstanceLock afterwards(folder.path());
    EXPECT_TRUE(afterwards.Acquired());
}

TEST(SingleInstanceLockTest, LockLeftByACopyThatDiedDoesNotCount)
{
    QTemporaryDir folder;
    QFile left(folder.filePath(SingleInstanceLock::LockFileName()));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // A process number that no running process has (above the kernel's limit).
    left.write("4194305\nparvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    SingleInstanceLock lock(folder.path());
    EXPECT_TRUE(lock.Acquired());
}

} // namespace
