#include "shell/backup_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

FolderListing ListFolderFiles(const QString &folder)
{
    FolderListing listing;
    std::error_code ec;
    std::filesystem::directory_iterator it(QFile::encodeName(folder).toStdString(), ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        listing.names.append(QFile::decodeName(QByteArray::fromStdString(it->path().filename().string())));
    }
    if (ec) {
        listing.names.clear();
        listing.error = QString::fromLocal8Bit(ec.message());
        return listing;
    }
    listing.names.sort();
    listing.ok = true;
    return listing;
}

// ---- The system calls ----

int FileCalls::Open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}
int FileCalls::Fstat(int fd, struct stat *st)
{
    return ::fstat(fd, st);
}
ssize_t FileCalls::Read(int fd, void *buffer, size_t size)
{
    return ::read(fd, buffer, size);
}
ssize_t FileCalls::Write(int fd, const void *buffer, size_t size)
{
    return ::write(fd, buffer, size);
}
int FileCalls::Fsync(int fd)
{
    return ::fsync(fd);
}
int FileCalls::Close(int fd)
{
    return ::close(fd);
}
int FileCalls::Lstat(const char *path, struct stat *st)
{
    return ::lstat(path, st);
}
int FileCalls::Link(const char *from, const char *to)
{
    return ::link(from, to);
}
int FileCalls::Rename(const char *from, const char *to)
{
    return ::rename(from, to);
}
int FileCalls::Unlink(const char *path)
{
    return ::unlink(path);
}

FileCalls &SystemFileCalls()
{
    static FileCalls calls;
    return calls;
}

// ---- Copying a set of files ----

namespace {
QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}
} // namespace

FileSetCopy::FileSetCopy(const QString &folder, FileCalls &calls) : m_folder(folder), m_calls(calls)
{}

FileSetCopy::~FileSetCopy()
{
    if (m_pending)
        Commit();
}

QString FileSetCopy::fail(const QString &what, int err)
{
    if (m_error.isEmpty())
        m_error = what + QStringLiteral(" (") + systemError(err) + QLatin1Char(')');
    return m_error;
}

bool FileSetCopy::stage(const FileToCopy &file, const Entry &entry)
{
    const QString sourceName = QFileInfo(file.source).fileName();
    const QString writeError = QStringLiteral("Could not write ") + entry.target + QStringLiteral(" in ") + m_folder;
    // Not blocking: a pipe named like a data file must not hang the copy (it is refused below).
    const int in = m_calls.Open(QFile::encodeName(file.source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (in < 0) {
        fail(QStringLiteral("Could not read ") + sourceName, errno);
        return false;
    }
    struct stat st {};
    const int statResult = m_calls.Fstat(in, &st);
    const int statError = errno;
    if (statResult != 0 || !S_ISREG(st.st_mode)) {
        m_calls.Close(in);
        if (statResult != 0)
            fail(QStringLiteral("Could not read ") + sourceName, statError);
        else
            m_error = QStringLiteral("Could not read ") + sourceName + QStringLiteral(" (not a file)");
        return false;
    }
    const int out = m_calls.Open(entry.staged.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        const int err = errno;
        m_calls.Close(in);
        fail(writeError, err);
        return false;
    }
    auto failBoth = [&](const QString &what, int err) {
        m_calls.Close(in);
        m_calls.Close(out);
        fail(what, err);
        return false;
    };
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = m_calls.Read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failBoth(QStringLiteral("Could not read ") + sourceName, errno);
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = m_calls.Write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return failBoth(writeError, w < 0 ? errno : EIO);
            done += w;
        }
    }
    m_calls.Close(in);
    if (m_calls.Fsync(out) != 0) {
        const int err = errno;
        m_calls.Close(out);
        fail(writeError, err);
        return false;
    }
    if (m_calls.Close(out) != 0) {
        fail(writeError, errno);
        return false;
    }
    return true;
}

bool FileSetCopy::switchIn(Entry &entry)
{
    struct stat st {};
    const bool exists = m_calls.Lstat(entry.path.constData(), &st) == 0;
    if (!exists && errno != ENOENT) {
        fail(QStringLiteral("Could not replace ") + entry.target + QStringLiteral(" in ") + m_folder, errno);
        return false;
    }
    if (exists && !S_ISDIR(st.st_mode)) {
        // The old file is set aside: a second name for it where the system allows, so that its own name
        // never goes missing; else it is moved.
        m_calls.Unlink(entry.previous.constData()); // one left over from an earlier copy that was cut short
        if (m_calls.Link(entry.path.constData(), entry.previous.constData()) == 0) {
            entry.hadOld = true;
        } else if (m_calls.Rename(entry.path.constData(), entry.previous.constData()) == 0) {
            entry.hadOld = true;
            entry.switched = true; // its name is free: from here on it counts as replaced
        } else {
            fail(QStringLiteral("Could not replace ") + entry.target + QStringLiteral(" in ") + m_folder, errno);
            return false;
        }
    }
    if (m_calls.Rename(entry.staged.constData(), entry.path.constData()) != 0) {
        fail(QStringLiteral("Could not write ") + entry.target + QStringLiteral(" in ") + m_folder, errno);
        return false;
    }
    entry.switched = true;
    return true;
}

bool FileSetCopy::putBackSwitched()
{
    bool ok = true;
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        Entry &e = m_entries[i];
        int result = 0;
        if (e.hadOld && e.switched)
            result = m_calls.Rename(e.previous.constData(), e.path.constData());
        else if (e.hadOld) // set aside by a second name, and still in place
            result = m_calls.Unlink(e.previous.constData());
        else if (e.switched)
            result = m_calls.Unlink(e.path.constData());
        if (result != 0) {
            ok = false;
            m_putBackFailed = true;
            const QString what = QStringLiteral("could not put back ") + e.target + QStringLiteral(" (") +
                                 systemError(errno) + QLatin1Char(')');
            m_error = m_error.isEmpty() ? what.left(1).toUpper() + what.mid(1) : m_error + QStringLiteral("; ") + what;
            continue;
        }
        e.hadOld = false;
        e.switched = false;
    }
    return ok;
}

bool FileSetCopy::syncFolder()
{
    const int fd = m_calls.Open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        fail(QStringLiteral("Could not flush the folder ") + m_folder, errno);
        return false;
    }
    // A file system that cannot flush a folder (EINVAL) has nothing more to flush.
    const bool ok = m_calls.Fsync(fd) == 0 || errno == EINVAL;
    const int err = errno;
    m_calls.Close(fd);
    if (!ok)
        fail(QStringLiteral("Could not flush the folder ") + m_folder, err);
    return ok;
}

bool FileSetCopy::Run(const QVector<FileToCopy> &files)
{
    if (m_pending)
        Commit();
    m_error.clear();
    m_putBackFailed = false;
    m_entries.clear();
    QSet<QString> targets;
    for (const FileToCopy &file : files) {
        if (targets.contains(file.target)) {
            m_error = QStringLiteral("The file ") + file.target + QStringLiteral(" is named twice");
            return false;
        }
        targets.insert(file.target);
        const QString base = m_folder + QLatin1Char('/');
        Entry e;
        e.target = file.target;
        e.path = QFile::encodeName(base + file.target);
        e.staged = QFile::encodeName(base + QLatin1Char('.') + file.target + QStringLiteral(".copying"));
        e.previous = QFile::encodeName(base + QLatin1Char('.') + file.target + QStringLiteral(".previous"));
        m_entries.append(e);
    }
    auto removeStaged = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            m_calls.Unlink(m_entries[i].staged.constData());
    };

    // Every file is written in full and flushed before any is switched in.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!stage(files[i], m_entries[i])) {
            removeStaged(0, i + 1);
            return false;
        }
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!switchIn(m_entries[i])) {
            putBackSwitched();
            removeStaged(i, m_entries.size());
            syncFolder();
            return false;
        }
    }
    if (!syncFolder()) {
        putBackSwitched();
        syncFolder();
        return false;
    }
    m_pending = true;
    return true;
}

void FileSetCopy::Commit()
{
    if (!m_pending)
        return;
    m_pending = false;
    for (Entry &e : m_entries) {
        if (e.hadOld)
            m_calls.Unlink(e.previous.constData());
        e.hadOld = false;
    }
}

bool FileSetCopy::PutBack()
{
    if (!m_pending)
        return true;
    m_pending = false;
    const bool putBack = putBackSwitched();
    return syncFolder() && putBack;
}
