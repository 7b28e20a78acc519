#pragma once

// PrivateDisplay: an X server of one test process's own (Xvfb), started on construction and
// stopped with it, so tests that touch X state (clipboard, grabs, focus) never meet each other or
// the user's desktop. Xvfb takes a free display number itself (-displayfd): while it probes the
// numbers other servers hold it logs "server already running" for each, into a log of its own
// that is shown only when it did not start. name() is empty when Xvfb could not be started. Test
// code only.

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/testing/temp_folder.h"
#include "platform/testing/child_process.h"

namespace korvane::platform::testing {

class PrivateDisplay {
public:
    // `screen`: width x height x depth of its one screen.
    explicit PrivateDisplay(const std::string& screen = "640x480x24") {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        ::fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
        const std::string log = (logFolder_.path() / "xvfb.log").string();
        const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Without -noreset the server resets whenever its last client leaves, and turns away
        // the clients that come meanwhile.
        server_ = ChildProcess({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                screen, "-nolisten", "tcp", "-noreset"},
                               -1, -1, {}, logFd);
        ::close(pipe[1]);
        if (logFd >= 0)
            ::close(logFd);
        std::string number;
        char c = 0;
        // Xvfb writes the display number once it accepts clients.
        while (server_.pid() > 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        if (!number.empty()) {
            name_ = ":" + number;
            return;
        }
        std::ostringstream said;
        said << std::ifstream(log).rdbuf();
        std::cerr << "Xvfb did not start:\n" << said.str() << std::endl;
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& name() const { return name_; }
    // The X server's process, 0 when it did not start.
    pid_t serverPid() const { return server_.pid(); }

private:
    korvane::testing::TempFolder logFolder_;
    ChildProcess server_;
    std::string name_;
};

}  // namespace korvane::platform::testing
