// The data folder, the owner's name and the single-instance lock.
#include "platform/data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Sets or clears environment variables for one test and puts them back after.
class Env {
public:
    // The old value is stored before the variable is overwritten. In the other order the
    // destructor would put the test's own value back.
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
    // Runs when the test or loop body ends, also after a failed ASSERT. A variable that did not
    // exist before is removed again instead of being left behind empty.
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
    // Only the first call for a name stores anything. A test that sets PARVANE_DATA_DIR twice
    // would otherwise save its own first value as the one to restore.
    void Remember(const char *name)
    {
        for (const auto &saved : m_saved)
            if (saved.first == name)
                return;
        // qgetenv gives an empty array both for an unset and for an empty variable, so the
        // separate check keeps the two apart.
        m_saved.emplace_back(QByteArray(name),
                             qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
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
    // In order: PARVANE_DATA_DIR wins over XDG_DATA_HOME and loses its trailing slash;
    // XDG_DATA_HOME gets /parvane added; with neither set the path is built from HOME; a relative
    // XDG_DATA_HOME is passed over as if unset.
    const Case cases[] = {
        {(r + QStringLiteral("/own/deep/folder/")).toUtf8(), (r + QStringLiteral("/xdg")).toUtf8(),
         r + QStringLiteral("/own/deep/folder")},
        {QByteArray(), (r + QStringLiteral("/xdg")).toUtf8(), r + QStringLiteral("/xdg/parvane")},
        {QByteArray(), QByteArray(), r + QStringLiteral("/home/.local/share/parvane")},
        {QByteArray(), QByteArray("relative/xdg"), r + QStringLiteral("/home/.local/share/parvane")},
    };
    for (const Case &c : cases) {
        // Declared inside the loop so that each case starts from the real environment and not from
        // the variables of the case before.
        Env env;
        env.Set("HOME", (r + QStringLiteral("/home")).toUtf8());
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
        // Nothing below the temporary root exists at first, so the missing parents have to be
        // created too. The last two cases share one path, so the fourth also shows that a folder
        // already there is accepted.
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
    // A folder cannot be made below a plain file, so this path fails in a parent and not at its
    // last part.
    env.Set("PARVANE_DATA_DIR", (blocker.fileName() + QStringLiteral("/below")).toUtf8());
    EXPECT_FALSE(PrepareDataFolder().ok);
}

TEST(OwnerNameTest, ConfEntryThenAccountName)
{
    struct ConfCase {
        QString text;
        std::optional<QString> name;
    };
    // The key matches in any letter case, and spaces and double quotes around the value are
    // dropped. Another key, a line commented out with a semicolon and an empty value all give no
    // name, which is distinct from an empty one.
    const ConfCase confCases[] = {
        {QStringLiteral("OwnerName=Jane Doe\n"), QStringLiteral("Jane Doe")},
        {QStringLiteral("# diary\n[General]\n  ownername =  \"Jean-Luc O'Neil\"  \n"),
         QStringLiteral("Jean-Luc O'Neil")},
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
    // The name is the part before the first comma, and an ampersand in it becomes the login name
    // with a capital: "& Smith,Room 4" with login bob gives "Bob Smith". An empty first part gives
    // an empty name.
    const GecosCase gecosCases[] = {
        {QStringLiteral("Jane Doe,,,"), QStringLiteral("jane"), QStringLiteral("Jane Doe")},
        {QStringLiteral("& Smith,Room 4"), QStringLiteral("bob"), QStringLiteral("Bob Smith")},
        {QStringLiteral(",,,"), QStringLiteral("jane"), QString()},
        {QString(), QStringLiteral("jane"), QString()},
    };
    for (const GecosCase &c : gecosCases)
        EXPECT_EQ(FullNameFromGecos(c.gecos, c.login), c.name) << c.gecos.toStdString();

    QTemporaryDir folder;
    // The folder has no parvane.conf yet, so the name has to come from the account running the
    // test. Its text differs between machines, hence only the check that there is one.
    const QString fromAccount = ResolveOwnerName(folder.path());
    EXPECT_FALSE(fromAccount.isEmpty());
    QFile conf(folder.filePath(QStringLiteral("parvane.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The two escaped bytes are the UTF-8 form of the e with diaeresis expected below, so the file
    // must be read as UTF-8. The entry now goes before the account name.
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
        // Both locks belong to this one process, so the refusal has to work between two objects
        // and not only between two programs.
        SingleInstanceLock second(folder.path());
        EXPECT_FALSE(second.Acquired());
        // A copy that has run for hours still holds the data folder.
        QFile lockFile(folder.filePath(SingleInstanceLock::LockFileName()));
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        // Sets the file's time back 21,600 seconds. Age alone must not make a held lock count as
        // left over.
        ASSERT_TRUE(
            lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-6 * 3600), QFileDevice::FileModificationTime));
        lockFile.close();
        SingleInstanceLock later(folder.path());
        EXPECT_FALSE(later.Acquired());
    }
    // The block above has destroyed its locks, refused ones included, before this one is tried.
    SingleInstanceLock afterwards(folder.path());
    EXPECT_TRUE(afterwards.Acquired());
}

TEST(SingleInstanceLockTest, LockLeftByACopyThatDiedDoesNotCount)
{
    QTemporaryDir folder;
    // The file holds a process number, a name and this machine's host name, one to a line. No lock
    // is held on it, so only its text speaks for an owner.
    QFile left(folder.filePath(SingleInstanceLock::LockFileName()));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // A process number that no running process has (above the kernel's limit).
    left.write("4194305\nparvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    SingleInstanceLock lock(folder.path());
    EXPECT_TRUE(lock.Acquired());
}

TEST(SingleInstanceLockTest, AnEmptyOrGarbledLockOfNoRunningCopyIsTakenOver)
{
    struct Case {
        const char *name;
        QByteArray content;
        int ageSeconds; // 0: made just now, by a copy that died at once
    };
    const Case cases[] = {
        {"empty", QByteArray(), 3600},
        {"garbled", QByteArray("\xff\xfe garbage\n\n", 13), 3600},
        {"no process number", QByteArray("\nparvane\n"), 3600},
        {"empty, just made", QByteArray(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QFile left(folder.filePath(SingleInstanceLock::LockFileName()));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(c.content);
        // The bytes must reach the file before its time is set. Left in the buffer, they would be
        // written by close() and make the file look new again.
        left.flush();
        if (c.ageSeconds > 0) {
            ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds),
                                         QFileDevice::FileModificationTime));
        }
        left.close();
        {
            // The inner block ends the lock's life before the last check of the case, which
            // expects the lock file to be removed on release.
            SingleInstanceLock lock(folder.path());
            EXPECT_TRUE(lock.Acquired());
            SingleInstanceLock second(folder.path());
            EXPECT_FALSE(second.Acquired()) << "the copy that took it over holds it";
        }
        EXPECT_FALSE(QFile::exists(left.fileName()));
    }
}

TEST(SingleInstanceLockTest, AGarbledLockThatARunningCopyHoldsStillCounts)
{
    // A copy caught between making its lock file and writing it holds the file under its lock.
    QTemporaryDir folder;
    QFile held(folder.filePath(SingleInstanceLock::LockFileName()));
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    // LOCK_NB makes the call return at once instead of waiting. The lock stays with this open file
    // until it is closed at the end of the test.
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    // Empty and an hour old, the file matches the "empty" case of the test before, which is taken
    // over. The flock alone makes the difference here.
    ASSERT_TRUE(held.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    SingleInstanceLock second(folder.path());
    EXPECT_FALSE(second.Acquired());
    // A refused copy must leave the holder's file in place.
    EXPECT_TRUE(held.exists());
}

TEST(SingleInstanceLockTest, ALockThatCannotBeMadeDoesNotStopTheProgram)
{
    QTemporaryDir folder;
    // The lock file's place is taken by a folder: no lock can be made, and no copy holds one.
    ASSERT_TRUE(QDir(folder.path()).mkdir(SingleInstanceLock::LockFileName()));
    SingleInstanceLock lock(folder.path());
    // Acquired() therefore means that no other copy was found, not that a lock file is held.
    EXPECT_TRUE(lock.Acquired());
}

TEST(RaiseRequestTest, ASecondCopyAsksTheRunningOneToComeToTheFront)
{
    QTemporaryDir folder;
    QTemporaryDir other;
    EXPECT_FALSE(RequestRaise(folder.path())) << "nobody listens yet";
    int raised = 0;
    {
        // A socket left by a copy that died is replaced.
        const QByteArray path = QFile::encodeName(RaiseRequestSocketPath(folder.path()));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must be shorter than the field. The address starts out zeroed, so the byte
        // after the copied path then ends the string.
        ASSERT_LT(std::size_t(path.size()), sizeof(address.sun_path));
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        // bind() creates the socket file and close() does not remove it, which leaves what a copy
        // that died would leave.
        const int dead = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
        ::close(dead);
        ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));
        // The file exists but nobody receives on it, so the answer must come from trying the
        // socket and not from finding the file.
        EXPECT_FALSE(RequestRaise(folder.path()));

        RaiseRequestListener listener(folder.path());
        ASSERT_TRUE(listener.Listening());
        QObject::connect(&listener, &RaiseRequestListener::RaiseRequested, [&] { ++raised; });
        EXPECT_FALSE(RequestRaise(other.path())) << "a copy on another data folder is not asked";
        EXPECT_TRUE(RequestRaise(folder.path()));
        // The wait runs the event loop, which the listener in this same thread needs to notice the
        // request. It ends as soon as the count is right, or after five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return raised == 1; }, 5000));
        // Asking again shows that the listener goes on listening after its first request.
        EXPECT_TRUE(RequestRaise(folder.path()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return raised == 2; }, 5000));
    }
    // Ending the listener removes its socket file, so a later request fails at once.
    EXPECT_FALSE(QFile::exists(RaiseRequestSocketPath(folder.path())));
    EXPECT_FALSE(RequestRaise(folder.path())) << "the copy has ended";
    EXPECT_EQ(raised, 2);
}

} // namespace
