#include "app/journeys/testing/journey_desktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "app/journeys/testing/desktop_view.h"
#include "core/testing/event_deadline.h"
#include "platform/testing/accessibility_bus.h"
#include "platform/testing/child_process.h"
#include "platform/testing/command_output.h"
#include "platform/testing/x11/openbox_window_manager.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/pulse_audio_server.h"

extern char** environ;

namespace korvane::journeys {

namespace {

using namespace std::chrono_literals;
using platform::testing::ChildProcess;
using platform::testing::commandOutput;

// Large enough for the island opened and the assistant panel beside it.
constexpr const char* kScreen = "1280x800x24";
// A mid grey: the island and its shapes are black, and would vanish on a black root.
constexpr std::uint32_t kDesktopBackground = 0x5a6470;

std::vector<std::string> processEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry)
        variables.emplace_back(*entry);
    return variables;
}

}  // namespace

struct JourneyDesktop::Services {
    platform::testing::PrivateDisplay server{kScreen};
    std::unique_ptr<platform::testing::AccessibilityBus> buses;
    std::unique_ptr<platform::testing::OpenboxWindowManager> windowManager;
    ChildProcess tray;
    platform::testing::PulseAudioServer* audio = nullptr;
    ChildProcess notifications;
    ChildProcess secrets;
};

namespace {

int countOf(const std::string& answer) {
    if (answer.empty() || answer.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(answer);
}

}  // namespace

bool JourneyDesktop::startNotificationServer() {
    services_->notifications = ChildProcess({"dunst"});
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (notificationsShown() >= 0)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

int JourneyDesktop::notificationsShown() const {
    const int displayed = countOf(commandOutput("dunstctl count displayed"));
    const int history = countOf(commandOutput("dunstctl count history"));
    return displayed < 0 || history < 0 ? -1 : displayed + history;
}

bool JourneyDesktop::clickNewestNotification() {
    return commandOutput("dunstctl action 0 && echo clicked").find("clicked") != std::string::npos;
}

bool JourneyDesktop::startSecretService(const std::filesystem::path& folder) {
    int pipe[2];
    // Close-on-exec, so that the daemon holds no writing end and sees the input end.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    const std::string home = folder.string();
    // The password that unlocks (and first creates) the login keyring, read from standard input
    // up to its end.
    services_->secrets = ChildProcess(
        {"env", "HOME=" + home, "XDG_DATA_HOME=" + home + "/data", "XDG_RUNTIME_DIR=" + home,
         "gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
        -1, pipe[0]);
    ::close(pipe[0]);
    [[maybe_unused]] const auto written = ::write(pipe[1], "journey", 7);
    ::close(pipe[1]);
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (commandOutput("dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                          "/org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "
                          "string:org.freedesktop.secrets 2>/dev/null")
                .find("boolean true") != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

JourneyDesktop::JourneyDesktop() : services_(std::make_unique<Services>()) {
    if (services_->server.name().empty()) {
        failure_ = "Xvfb did not start";
        return;
    }
    ::setenv("DISPLAY", services_->server.name().c_str(), 1);
    DesktopView(services_->server.name()).paintBackground(kDesktopBackground);
    services_->buses = std::make_unique<platform::testing::AccessibilityBus>();
    if (!services_->buses->ready()) {
        failure_ = "the session bus or the accessibility bus did not start";
        return;
    }
    services_->windowManager =
        std::make_unique<platform::testing::OpenboxWindowManager>(services_->server.name());
    if (!services_->windowManager->ready()) {
        failure_ = "openbox did not take the screen";
        return;
    }
    // An XEmbed tray as a desktop panel shows one: the program's icon is embedded in it.
    services_->tray = ChildProcess({"trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                                    "pixel", "--width", "160", "--heighttype", "pixel", "--height",
                                    "32", "--SetDockType", "true", "--transparent", "false"});
    DesktopView view(services_->server.name());
    const auto trayShown = [&] {
        for (const ShownWindow& window : view.windows())
            // The panel (class "trayer"); its helper windows are of class "Trayer".
            if (window.className == "trayer")
                return true;
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!trayShown() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    if (!trayShown()) {
        failure_ = "trayer did not show its panel";
        return;
    }
    services_->audio = platform::testing::PulseAudioServer::shared();
    if (!services_->audio) {
        failure_ = "PulseAudio did not start: " + platform::testing::PulseAudioServer::reason();
        return;
    }
    // What the desktop plays goes to speakers of their own, as on a computer, not into the null
    // sink whose monitor is the journey's microphone: the program's own sounds are not heard as
    // speech.
    if (!services_->audio->loadModule(
            "module-null-sink",
            "sink_name=korvane_speakers sink_properties=device.description=Korvane_Speakers") ||
        !services_->audio->pactl({"set-default-sink", "korvane_speakers"}))
        failure_ = "PulseAudio did not take the desktop's speakers";
}

JourneyDesktop::~JourneyDesktop() = default;

const std::string& JourneyDesktop::display() const {
    return services_->server.name();
}

platform::testing::PulseAudioServer& JourneyDesktop::audio() {
    return *services_->audio;
}

std::vector<std::string> JourneyDesktop::environmentFor(const std::filesystem::path& home) const {
    std::map<std::string, std::string> variables;
    for (const std::string& entry : processEnvironment()) {
        const auto equals = entry.find('=');
        if (equals != std::string::npos)
            variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    // The test runner's choices for its own Qt (offscreen drawing) are not a desktop's.
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER"})
        variables.erase(name);
    variables["DISPLAY"] = display();
    // A window manager alone is this desktop, whatever desktop the tests run under.
    variables["XDG_CURRENT_DESKTOP"] = "openbox";
    variables["HOME"] = home.string();
    variables["XDG_CONFIG_HOME"] = (home / ".config").string();
    variables["XDG_DATA_HOME"] = (home / ".local/share").string();
    variables["XDG_CACHE_HOME"] = (home / ".cache").string();
    variables["XDG_RUNTIME_DIR"] = (home / "runtime").string();
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    std::vector<std::string> environment;
    for (const auto& [name, value] : variables)
        environment.push_back(name + "=" + value);
    return environment;
}

}  // namespace korvane::journeys
