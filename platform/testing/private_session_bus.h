#pragma once

// PrivateSessionBus: a D-Bus session bus of one test process's own (dbus-daemon), started on
// construction and stopped with it. Nothing on it is started on demand: a service a test needs
// it starts itself, and a service it did not start is absent, whatever the machine has
// installed. While it lives the process's DBUS_SESSION_BUS_ADDRESS points at it, so clients made
// afterwards, and programs started with the process's environment, use it. Test code only.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/testing/child_process.h"

namespace korvane::platform::testing {

// Reads one line from `fd`, waiting at most `timeout`; empty on timeout or end of file.
inline std::string readLine(int fd, std::chrono::milliseconds timeout) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return {};
        char c = 0;
        if (::read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
}

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        const std::string config = (folder_.path() / "bus.conf").string();
        std::ofstream(config)
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type>"
            << "<listen>unix:dir=" << folder_.path().string() << "</listen>"
            << "<auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy>"
               // The limits of a desktop's session bus (Debian's session.conf), far above the
               // daemon's own defaults: a message of 32 MB passes, as it does there.
               "<limit name=\"max_incoming_bytes\">1000000000</limit>"
               "<limit name=\"max_outgoing_bytes\">1000000000</limit>"
               "<limit name=\"max_message_size\">1000000000</limit>"
               "</busconfig>\n";
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        ::fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
        // dbus-daemon prints its address once it accepts connections.
        daemon_ = ChildProcess({"dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile",
                                "--print-address=" + std::to_string(pipe[1])});
        ::close(pipe[1]);
        address_ = readLine(pipe[0], korvane::testing::kEventDeadline);
        ::close(pipe[0]);
        if (address_.empty())
            return;
        if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            previousAddress_ = previous;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~PrivateSessionBus() {
        if (previousAddress_)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_->c_str(), 1);
        else if (!address_.empty())
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the bus could not be started.
    const std::string& address() const { return address_; }

    // Whether `name` has an owner on the bus now (asked through dbus-send).
    bool hasOwner(const std::string& name) const {
        const std::string command =
            "dbus-send --bus='" + address_ +
            "' --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
            "org.freedesktop.DBus.NameHasOwner string:" +
            name + " 2>/dev/null";
        FILE* reply = ::popen(command.c_str(), "r");
        if (!reply)
            return false;
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, reply))
            text += buffer;
        ::pclose(reply);
        return text.find("boolean true") != std::string::npos;
    }

    // Waits up to the event deadline for `name` to be owned.
    bool waitForOwner(const std::string& name) const {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!hasOwner(name)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            ::usleep(20'000);
        }
        return true;
    }

private:
    korvane::testing::TempFolder folder_;
    ChildProcess daemon_;
    std::string address_;
    std::optional<std::string> previousAddress_;
};

}  // namespace korvane::platform::testing
