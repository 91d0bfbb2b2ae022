#pragma once
// The system calls, of which the nth that looks at a given file (by its path, or by a descriptor opened on it)
// fails once with EIO, as a failing disk may fail one look; every other call is made.
#include "model/file_calls.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <set>

class LooksFailing : public FileCalls {
public:
    // Calls on a path that ends in one of the names (a whole name after a '/'), counted from 0; the nth fails.
    LooksFailing(QByteArrayList names, int n) : m_names(std::move(names)), m_failAt(n) {}

    // True when the nth look came: a larger n finds none.
    bool Failed() const { return m_looks > m_failAt; }

    int Open(const char *path, int flags, mode_t mode) override
    {
        if (Fails(path))
            return -1;
        const int fd = FileCalls::Open(path, flags, mode);
        if (fd >= 0 && Names(path))
            m_fds.insert(fd);
        return fd;
    }
    int Fstat(int fd, struct stat *st) override { return FailsFd(fd) ? -1 : FileCalls::Fstat(fd, st); }
    ssize_t Read(int fd, void *buffer, size_t size) override
    {
        return FailsFd(fd) ? -1 : FileCalls::Read(fd, buffer, size);
    }
    int Close(int fd) override
    {
        m_fds.erase(fd);
        return FileCalls::Close(fd);
    }
    int Lstat(const char *path, struct stat *st) override { return Fails(path) ? -1 : FileCalls::Lstat(path, st); }
    int Link(const char *from, const char *to) override
    {
        return Fails(from) || Fails(to) ? -1 : FileCalls::Link(from, to);
    }
    int Rename(const char *from, const char *to) override
    {
        return Fails(from) || Fails(to) ? -1 : FileCalls::Rename(from, to);
    }
    int Unlink(const char *path) override { return Fails(path) ? -1 : FileCalls::Unlink(path); }

private:
    bool Names(const char *path) const
    {
        const QByteArray p(path);
        for (const QByteArray &name : m_names)
            if (p.endsWith('/' + name))
                return true;
        return false;
    }
    bool Fails(const char *path) { return Names(path) && Count(); }
    bool FailsFd(int fd) { return m_fds.count(fd) != 0 && Count(); }
    bool Count()
    {
        if (m_looks++ != m_failAt)
            return false;
        errno = EIO;
        return true;
    }
    QByteArrayList m_names;
    int m_failAt;
    int m_looks = 0;
    std::set<int> m_fds;
};
