#pragma once
// A writer killed at a random moment: a child process runs `work` over and over from the moment it has
// started, and is killed with SIGKILL after a random time below maxMicros.
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// `step` returns false when a write failed: the child then ends by itself, which fails the test.
inline void KillChildAtRandom(QRandomGenerator &random, int maxMicros, const std::function<bool()> &step)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        const char one = 1;
        if (::write(ready[1], &one, 1) != 1)
            ::_exit(2);
        while (step()) {
        }
        ::_exit(3);
    }
    ::close(ready[1]);
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(1, maxMicros)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
}
