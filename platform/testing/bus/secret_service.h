#pragma once

// SecretService: a real freedesktop secret service for one test process: GNOME Keyring's daemon
// (secrets only) on a private session bus, with its keyrings in a temporary folder and its login
// keyring unlocked, so that items go to the default collection as on a desktop. stop() ends the
// daemon, as when the user's keyring service goes away. Test code only.

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "core/testing/temp_folder.h"
#include "platform/testing/child_process.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform::testing {

class SecretService {
public:
    static constexpr const char* kBusName = "org.freedesktop.secrets";

    SecretService() {
        if (bus_.address().empty())
            return;
        int pipe[2];
        // Close-on-exec, so that the daemon holds no writing end and sees the input end.
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return;
        const std::string home = data_.path().string();
        // The password that unlocks (and first creates) the login keyring, read from standard
        // input up to its end.
        daemon_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"env", "HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                                     "XDG_RUNTIME_DIR=" + home, "gnome-keyring-daemon",
                                     "--foreground", "--unlock", "--components=secrets"},
            -1, pipe[0]);
        ::close(pipe[0]);
        [[maybe_unused]] const auto written = ::write(pipe[1], "test", 4);
        ::close(pipe[1]);
        ready_ = daemon_->pid() > 0 && bus_.waitForOwner(kBusName);
    }
    SecretService(const SecretService&) = delete;
    SecretService& operator=(const SecretService&) = delete;

    bool ready() const { return ready_; }
    // Ends the daemon and waits until its name has left the bus.
    void stop() {
        daemon_.reset();
        while (bus_.hasOwner(kBusName))
            ::usleep(20'000);
    }

private:
    korvane::testing::TempFolder data_;
    PrivateSessionBus bus_;
    std::unique_ptr<ChildProcess> daemon_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
