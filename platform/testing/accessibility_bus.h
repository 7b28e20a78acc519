#pragma once

// AccessibilityBus: a private session bus with the accessibility bus behind it, started for one
// test process and stopped with it: a dbus-daemon for the session, and at-spi-bus-launcher on it,
// which starts the accessibility bus and its registry. The process's DBUS_SESSION_BUS_ADDRESS
// points at the private bus while the fixture lives, so accessibility clients made afterwards
// (and applications started with the environment) use it. Needs an X display (DISPLAY).
// AccessibilityDesktop puts an X server and the bus together; TestApplication starts a program
// with that environment and waits for its "ready" line.
// Test code only.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/testing/event_deadline.h"
#include "platform/testing/child_process.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform::testing {

class AccessibilityBus {
public:
    AccessibilityBus() {
        if (session_.address().empty())
            return;
        launcher_ = ChildProcess({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});
        // Applications look for the accessibility bus once, when they start.
        ready_ = launcher_.pid() > 0 && session_.waitForOwner("org.a11y.Bus");
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool ready() const { return ready_; }

private:
    PrivateSessionBus session_;
    ChildProcess launcher_;
    bool ready_ = false;
};

// A desktop for accessibility tests: a private X server, the accessibility bus, and the
// environment that makes Qt applications started afterwards show real windows with their
// accessibility on. One per test process (libatspi connects once per process): use shared().
class AccessibilityDesktop {
public:
    static AccessibilityDesktop& shared() {
        static AccessibilityDesktop desktop;
        return desktop;
    }
    bool ready() const { return bus_ && bus_->ready(); }
    // The X server's name (DISPLAY) and the session bus's address.
    const std::string& display() const { return xserver_.name(); }
    std::string busAddress() const {
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        return address ? address : "";
    }

private:
    AccessibilityDesktop() {
        if (xserver_.name().empty())
            return;
        ::setenv("DISPLAY", xserver_.name().c_str(), 1);
        bus_ = std::make_unique<AccessibilityBus>();
        // Test runners make Qt draw off screen; the applications must be real X11 windows.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("QT_ACCESSIBILITY", "1", 1);
        ::setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    }

    // Large enough for the program's tallest window.
    PrivateDisplay xserver_{"1024x768x24"};
    std::unique_ptr<AccessibilityBus> bus_;
};

// A program started with the process's environment, ready once it printed "ready".
class TestApplication {
public:
    explicit TestApplication(std::vector<std::string> arguments) {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return;
        process_ = ChildProcess(std::move(arguments), pipe[1]);
        ::close(pipe[1]);
        ready_ = readLine(pipe[0], korvane::testing::kEventDeadline) == "ready";
        ::close(pipe[0]);
    }
    bool ready() const { return ready_; }
    pid_t pid() const { return process_.pid(); }

private:
    ChildProcess process_;
    bool ready_ = false;
};

// Polls `condition` up to the event deadline: a new application registers with the accessibility
// bus a little after its window shows.
template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace korvane::platform::testing
