#pragma once

// killWriterAtRandomMoment: runs `writer` in a child process and ends it with SIGKILL at a random
// moment, the way a crash would, so that a test can check what each kill left behind. `writer`
// must keep writing until it is killed, and call `ready` once it is past its set-up; the random
// delay (up to `maxDelay`) is counted from then, so that the kills land inside the writes. True
// when the child was killed that way. Test code only; call it from a test process with no other
// threads running.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace korvane::testing {

inline bool killWriterAtRandomMoment(
    const std::function<void(const std::function<void()>& ready)>& writer,
    std::chrono::microseconds maxDelay, std::mt19937& random) {
    int started[2];
    if (::pipe(started) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::close(started[0]);
        writer([fd = started[1]] {
            const char byte = 1;
            [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
        });
        ::_exit(0);  // only when the writer gave up: the test sees a clean exit and fails
    }
    ::close(started[1]);
    char byte = 0;
    const bool running = ::read(started[0], &byte, 1) == 1;
    ::close(started[0]);
    std::uniform_int_distribution<long> delay(0, maxDelay.count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return running && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace korvane::testing
