#pragma once
// The system calls of a change of files, stopped at a given call as a kill would stop them: every call from
// that one on does nothing and fails, so that the files are left exactly as the kill would leave them. Or, made
// with FailOnce, that call alone fails (EIO), as a failing disk may fail one call, and the others are made.
#include "model/file_calls.h"

#include <cerrno>

class KilledCalls : public FileCalls {
public:
    // Calls before the nth (from 0) are made; the nth and every later one are not.
    explicit KilledCalls(int n) : m_killAt(n) {}
    // The nth call (from 0) fails; every other is made.
    static KilledCalls FailOnce(int n)
    {
        KilledCalls calls(n);
        calls.m_once = true;
        return calls;
    }

    // Counts the calls afresh from now on, the nth from now being the first one refused.
    void KillFromNow(int n)
    {
        m_calls = 0;
        m_killAt = n;
    }
    // True when the kill (or the one failure) came before the work was done.
    bool Killed() const { return m_calls > m_killAt; }

    int Open(const char *path, int flags, mode_t mode) override
    {
        return go() ? FileCalls::Open(path, flags, mode) : -1;
    }
    int Fstat(int fd, struct stat *st) override { return go() ? FileCalls::Fstat(fd, st) : -1; }
    ssize_t Read(int fd, void *buffer, size_t size) override { return go() ? FileCalls::Read(fd, buffer, size) : -1; }
    ssize_t Pread(int fd, void *buffer, size_t size, off_t offset) override
    {
        return go() ? FileCalls::Pread(fd, buffer, size, offset) : -1;
    }
    ssize_t Write(int fd, const void *buffer, size_t size) override
    {
        return go() ? FileCalls::Write(fd, buffer, size) : -1;
    }
    ssize_t Pwrite(int fd, const void *buffer, size_t size, off_t offset) override
    {
        return go() ? FileCalls::Pwrite(fd, buffer, size, offset) : -1;
    }
    int Ftruncate(int fd, off_t length) override { return go() ? FileCalls::Ftruncate(fd, length) : -1; }
    int Fchmod(int fd, mode_t mode) override { return go() ? FileCalls::Fchmod(fd, mode) : -1; }
    int Fsync(int fd) override { return go() ? FileCalls::Fsync(fd) : -1; }
    // A descriptor is closed all the same: the kill would have closed it too.
    int Close(int fd) override
    {
        const bool made = go();
        const int result = FileCalls::Close(fd);
        return made ? result : -1;
    }
    int Lstat(const char *path, struct stat *st) override { return go() ? FileCalls::Lstat(path, st) : -1; }
    int Link(const char *from, const char *to) override { return go() ? FileCalls::Link(from, to) : -1; }
    int Rename(const char *from, const char *to) override { return go() ? FileCalls::Rename(from, to) : -1; }
    int Unlink(const char *path) override { return go() ? FileCalls::Unlink(path) : -1; }

private:
    bool go()
    {
        const int call = m_calls++;
        if (call < m_killAt || (m_once && call > m_killAt))
            return true;
        errno = EIO;
        return false;
    }
    int m_killAt;
    int m_calls = 0;
    bool m_once = false;
};
