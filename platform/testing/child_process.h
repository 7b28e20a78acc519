#pragma once

// ChildProcess: a helper program a test starts (an X server, a bus daemon, an application),
// in a process group of its own. It is ended with its group when the object goes, and by the
// kernel when the test process dies first (the parent-death signal), so a crashed test leaves
// nothing running. Test code only; start children from the main thread.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace korvane::platform::testing {

class ChildProcess {
public:
    ChildProcess() = default;
    // Starts `arguments` (the program is looked up in PATH) with the test's environment, or with
    // only the "NAME=value" entries of `environment` when it is not empty; `stdoutFd`, `stdinFd`
    // and `stderrFd`, when given, become its standard output, input and error. pid() is 0 when it
    // could not start.
    explicit ChildProcess(std::vector<std::string> arguments, int stdoutFd = -1, int stdinFd = -1,
                          std::vector<std::string> environment = {}, int stderrFd = -1) {
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The parent may have died before the signal was asked for.
            if (::getppid() != parent)
                ::_exit(1);
            if (stdoutFd >= 0)
                ::dup2(stdoutFd, STDOUT_FILENO);
            if (stdinFd >= 0)
                ::dup2(stdinFd, STDIN_FILENO);
            if (stderrFd >= 0)
                ::dup2(stderrFd, STDERR_FILENO);
            if (environment.empty())
                ::execvp(argv[0], argv.data());
            else
                ::execvpe(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        if (pid_ < 0)
            pid_ = 0;
    }
    ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, 0)) {}
    ChildProcess& operator=(ChildProcess&& other) noexcept {
        std::swap(pid_, other.pid_);
        return *this;
    }
    // Asks the group to end, and kills it when its leader has not ended within five seconds: an
    // application that answers the signal by asking to save its document would otherwise hold
    // the test until its time limit.
    ~ChildProcess() {
        if (pid_ <= 0)
            return;
        ::kill(-pid_, SIGCONT);
        ::kill(-pid_, SIGTERM);
        for (int waited = 0; waited < 500; ++waited) {
            if (::waitpid(pid_, nullptr, WNOHANG) != 0)
                return;
            ::usleep(10'000);
        }
        ::kill(-pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
};

}  // namespace korvane::platform::testing
