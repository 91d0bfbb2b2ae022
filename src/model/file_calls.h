#pragma once
// The system calls that change the files of a folder, behind one seam, so that a test can make any one of
// them fail or stop every one from a given call on, as a program killed there would; and the small pieces
// that every file writer shares: an open file that closes itself, and the text of a system error.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <system_error>

#include <sys/stat.h>
#include <sys/types.h>

// Each call returns what the system call returns and leaves errno set on a failure.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int Open(const char *path, int flags, mode_t mode);
    virtual int Fstat(int fd, struct stat *st);
    virtual ssize_t Read(int fd, void *buffer, size_t size);
    virtual ssize_t Pread(int fd, void *buffer, size_t size, off_t offset);
    virtual ssize_t Write(int fd, const void *buffer, size_t size);
    virtual ssize_t Pwrite(int fd, const void *buffer, size_t size, off_t offset);
    virtual int Ftruncate(int fd, off_t length);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Lstat(const char *path, struct stat *st);
    virtual int Link(const char *from, const char *to);
    virtual int Rename(const char *from, const char *to);
    virtual int Unlink(const char *path);
};
// The calls as the system makes them.
FileCalls &SystemFileCalls();

// Reads up to size bytes at offset through calls, however many reads it takes; fewer only at the end of the
// file. -1 with errno on an error.
ssize_t ReadAt(FileCalls &calls, int fd, uint8_t *to, std::size_t size, off_t offset);

// An open file descriptor, closed when it goes (through the calls that opened it, when given).
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd, FileCalls *calls = nullptr) : m_fd(fd), m_calls(calls) {}
    UniqueFd(UniqueFd &&other) noexcept : m_fd(other.Release()), m_calls(other.m_calls) {}
    UniqueFd &operator=(UniqueFd &&other) noexcept;
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;
    ~UniqueFd() { (void)Close(); }

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes the file now: 0, or the errno value of a failed close (the descriptor is gone either way).
    int Close();

private:
    int m_fd = -1;
    FileCalls *m_calls = nullptr;
};

// The system's text for an errno value.
QString SystemErrorText(int err);
// Why an entry where a data file should be cannot be read as one: a folder, a FIFO, a device.
inline const QString kNotARegularFile = QStringLiteral("not a regular file");
// "<name> cannot be read (<reason>)": a file that was there but could not be read.
QString CannotBeRead(const QString &name, const QString &reason);
// "the folder <folder> cannot be listed (<reason>)": a folder whose entries could not all be read.
QString CannotBeListed(const QString &folder, const std::error_code &error);
// Every entry of the folder, in the order the system lists them; a folder that cannot be listed to its end is
// a failure (cannotList says why, CannotBeListed).
QStringList FolderEntries(const QString &folder, QString &cannotList);
