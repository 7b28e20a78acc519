#pragma once

// JourneyDesktop: a desktop of one journey's own, as a user's session has one: an X server
// (Xvfb), openbox managing it without a compositor, an XEmbed tray (trayer) at the bottom right, a
// session bus with the accessibility bus on it, and a PulseAudio daemon whose null sink feeds a
// virtual microphone (whatever the journey plays into the sink, the program hears). Everything is
// started on construction, stopped with the object, and never meets the user's desktop or another
// journey's. While it lives the process's DISPLAY, DBUS_SESSION_BUS_ADDRESS and PULSE_SERVER
// point at it. One per test process (the accessibility and audio fixtures are per process).
// Test code only.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace korvane::platform::testing {
class PulseAudioServer;
}

namespace korvane::journeys {

class JourneyDesktop {
public:
    JourneyDesktop();
    ~JourneyDesktop();
    JourneyDesktop(const JourneyDesktop&) = delete;
    JourneyDesktop& operator=(const JourneyDesktop&) = delete;

    // What could not be started; empty when the whole desktop runs.
    const std::string& failure() const { return failure_; }
    const std::string& display() const;
    platform::testing::PulseAudioServer& audio();

    // Starts the desktop's notification server (dunst) for the journeys that look for the
    // program's notifications; true once it owns its name on the session bus.
    bool startNotificationServer();
    // How many notifications the server has shown (on screen now or gone to its history); -1
    // while it does not answer.
    int notificationsShown() const;
    // Clicks the newest notification on screen, as a click on it does (its default action).
    bool clickNewestNotification();

    // Starts the desktop's secret service (GNOME Keyring's daemon, secrets only) with its keyrings
    // under `folder` and its login keyring unlocked, as a desktop session starts it; true once it
    // owns its name on the session bus.
    bool startSecretService(const std::filesystem::path& folder);

    // The environment of a program started on this desktop ("NAME=value"): the process's own with
    // the desktop's display, buses and sound server, and its home and XDG folders under `home`.
    std::vector<std::string> environmentFor(const std::filesystem::path& home) const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
    std::string failure_;
};

}  // namespace korvane::journeys
