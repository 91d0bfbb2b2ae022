/*
 * Forwards file operations to the POSIX calls of the same names through virtual methods, so that a
 * substitute object can step in. UniqueFd closes its descriptor through the object it was given,
 * or directly when it has none, and ReadAt loops over Pread. Failures of these calls travel in
 * errno, which has to be read before another call overwrites it. FolderEntries does not pass
 * through this layer: it lists with std::filesystem and reports a failure as text.
 */
#include "model/file_calls.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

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
ssize_t FileCalls::Pread(int fd, void *buffer, size_t size, off_t offset)
{
    return ::pread(fd, buffer, size, offset);
}
ssize_t FileCalls::Write(int fd, const void *buffer, size_t size)
{
    return ::write(fd, buffer, size);
}
ssize_t FileCalls::Pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    return ::pwrite(fd, buffer, size, offset);
}
int FileCalls::Ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}
int FileCalls::Fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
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

UniqueFd &UniqueFd::operator=(UniqueFd &&other) noexcept
{
    // Moving an object onto itself must not close the descriptor it holds.
    if (this != &other) {
        (void)Close();
        m_calls = other.m_calls;
        m_fd = other.Release();
    }
    return *this;
}

int UniqueFd::Close()
{
    if (m_fd < 0)
        return 0;
    // Giving up the number first keeps a later Close or the destructor from closing it twice, even
    // when this close fails.
    const int fd = Release();
    const int result = m_calls ? m_calls->Close(fd) : ::close(fd);
    return result == 0 ? 0 : errno;
}

QString SystemErrorText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QString CannotBeRead(const QString &name, const QString &reason)
{
    return name + QStringLiteral(" cannot be read (") + reason + QLatin1Char(')');
}

QString CannotBeListed(const QString &folder, const std::error_code &error)
{
    return QStringLiteral("the folder ") + folder + QStringLiteral(" cannot be listed (") +
           QString::fromLocal8Bit(error.message().c_str()) + QLatin1Char(')');
}

QStringList FolderEntries(const QString &folder, QString &cannotList)
{
    QStringList names;
    std::error_code ec;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(QFile::encodeName(folder).toStdString(), ec), end; !ec && it != end;
         it.increment(ec))
        names.append(QFile::decodeName(QByteArray::fromStdString(it->path().filename().string())));
    // Names listed before the error are still returned, so cannotList, written only on failure,
    // tells a partial list from a full one.
    if (ec)
        cannotList = CannotBeListed(folder, ec);
    return names;
}

ssize_t ReadAt(FileCalls &calls, int fd, uint8_t *to, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        // Asked for 10 bytes and given 4, the next pass asks for 6 at offset + 4.
        const ssize_t n = calls.Pread(fd, to + done, size - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // End of file: the count so far is returned, 0 when offset is already at or past the end.
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    return ssize_t(done);
}
