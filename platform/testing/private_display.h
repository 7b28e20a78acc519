#pragma once

// PrivateDisplay: an X server of one test process's own (Xvfb), started on construction and
// stopped with it, so tests that touch X state (clipboard, grabs, focus) never meet each other or
// the user's desktop. name() is empty when Xvfb could not be started. Test code only.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace korvane::platform::testing {

class PrivateDisplay {
public:
    PrivateDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        const auto fd = std::to_string(pipe[1]);
        std::vector<std::string> arguments{"Xvfb", "-displayfd", fd,          "-screen",
                                           "0",    "640x480x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const bool started =
            ::posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) == 0;
        ::close(pipe[1]);
        std::string number;
        char c = 0;
        // Xvfb writes the display number once it accepts clients.
        while (started && ::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        if (!number.empty())
            name_ = ":" + number;
    }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& name() const { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
};

}  // namespace korvane::platform::testing
