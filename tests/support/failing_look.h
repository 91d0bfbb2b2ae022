#pragma once
// The system calls, of which the nth that looks at a given file (by its path, or through a descriptor opened on
// it) fails once with EIO, as a failing disk may fail one look; every other call is made.
#include "model/file_calls.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <cerrno>
#include <set>

class FailingLook : public FileCalls {
public:
    // Looks at a path that ends in one of the names (a whole name, or a folder and a name, after a '/'),
    // counted from 0: the nth fails; none for a negative n.
    FailingLook(QByteArrayList names, int n) : m_failAt(n)
    {
        for (const QByteArray &name : names)
            m_ends << '/' + name;
    }
    FailingLook(const QString &fileName, int n) : FailingLook(QByteArrayList{QFile::encodeName(fileName)}, n) {}

    // The looks at the file so far.
    int Looks() const { return m_looks; }
    // True when the nth look came: a larger n finds none.
    bool Failed() const { return m_failAt >= 0 && m_looks > m_failAt; }

    int Open(const char *path, int flags, mode_t mode) override
    {
        if (!Names(path))
            return FileCalls::Open(path, flags, mode);
        if (Fails())
            return -1;
        const int fd = FileCalls::Open(path, flags, mode);
        if (fd >= 0)
            m_fds.insert(fd);
        return fd;
    }
    int Lstat(const char *path, struct stat *st) override
    {
        return Names(path) && Fails() ? -1 : FileCalls::Lstat(path, st);
    }
    int Fstat(int fd, struct stat *st) override { return m_fds.count(fd) && Fails() ? -1 : FileCalls::Fstat(fd, st); }
    int Fcntl(int fd, int cmd, int arg) override
    {
        return m_fds.count(fd) && Fails() ? -1 : FileCalls::Fcntl(fd, cmd, arg);
    }
    int Fchmod(int fd, mode_t mode) override { return m_fds.count(fd) && Fails() ? -1 : FileCalls::Fchmod(fd, mode); }
    ssize_t Read(int fd, void *buffer, size_t size) override
    {
        return m_fds.count(fd) && Fails() ? -1 : FileCalls::Read(fd, buffer, size);
    }
    ssize_t Pread(int fd, void *buffer, size_t size, off_t offset) override
    {
        return m_fds.count(fd) && Fails() ? -1 : FileCalls::Pread(fd, buffer, size, offset);
    }
    int Close(int fd) override
    {
        m_fds.erase(fd);
        return FileCalls::Close(fd);
    }
    int Link(const char *from, const char *to) override
    {
        return (Names(from) || Names(to)) && Fails() ? -1 : FileCalls::Link(from, to);
    }
    int Rename(const char *from, const char *to) override
    {
        return (Names(from) || Names(to)) && Fails() ? -1 : FileCalls::Rename(from, to);
    }
    int Unlink(const char *path) override { return Names(path) && Fails() ? -1 : FileCalls::Unlink(path); }

private:
    bool Names(const char *path) const
    {
        const QByteArray p(path);
        for (const QByteArray &end : m_ends)
            if (p.endsWith(end))
                return true;
        return false;
    }
    bool Fails()
    {
        if (m_looks++ != m_failAt)
            return false;
        errno = EIO;
        return true;
    }

    QByteArrayList m_ends;
    int m_failAt;
    int m_looks = 0;
    std::set<int> m_fds;
};
