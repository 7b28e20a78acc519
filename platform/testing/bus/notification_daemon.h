#pragma once

// NotificationDaemon: a real freedesktop notification server for one test: dunst on an X server
// and a session bus of the test's own, reached through its own command-line client (dunstctl) to
// count the notices it shows and to click one, as the user would. stop() ends it, as on a desktop
// whose notification service went away. Test code only.

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/testing/temp_folder.h"
#include "platform/testing/child_process.h"
#include "platform/testing/command_output.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform::testing {

class NotificationDaemon {
public:
    static constexpr const char* kBusName = "org.freedesktop.Notifications";

    NotificationDaemon() {
        if (display_.name().empty() || bus_.address().empty())
            return;
        const std::string home = home_.path().string();
        daemon_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"env", "DISPLAY=" + display_.name(), "HOME=" + home,
                                     "XDG_CONFIG_HOME=" + home, "dunst"});
        ready_ = daemon_->pid() > 0 && bus_.waitForOwner(kBusName);
    }
    NotificationDaemon(const NotificationDaemon&) = delete;
    NotificationDaemon& operator=(const NotificationDaemon&) = delete;

    bool ready() const { return ready_; }
    const std::string& busAddress() const { return bus_.address(); }

    // How many notices are on the screen now; -1 when the daemon does not answer.
    int displayedCount() const {
        const std::string answer = client("count displayed");
        return answer.empty() ? -1 : std::stoi(answer);
    }
    // Clicks the first notice on the screen (its "default" action).
    void clickFirst() const { client("action 0"); }
    // Shows a notice of another program, through the bus's own command-line client.
    void notifyFromAnotherProgram() const {
        run("gdbus call --session --dest org.freedesktop.Notifications --object-path "
            "/org/freedesktop/Notifications --method org.freedesktop.Notifications.Notify -- "
            "Other 0 '' 'Other program' 'Its notice' \"['default', 'Open']\" '{}' -1");
    }
    void closeAll() const { client("close-all"); }
    // Ends the daemon and waits until its name has left the bus.
    void stop() {
        daemon_.reset();
        while (bus_.hasOwner(kBusName))
            ::usleep(20'000);
    }

private:
    std::string client(const std::string& arguments) const { return run("dunstctl " + arguments); }
    // Runs `command` against the private bus; its standard output without the last line break.
    std::string run(const std::string& command) const {
        return commandOutput("DBUS_SESSION_BUS_ADDRESS='" + bus_.address() + "' " + command);
    }

    korvane::testing::TempFolder home_;
    PrivateDisplay display_;
    PrivateSessionBus bus_;
    std::unique_ptr<ChildProcess> daemon_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
