#pragma once

// AppLauncherEnvironment: everything through which the app launcher reaches the desktop, as
// closures handed to it when it is made: where the pinned list is stored, the keyboard capture
// for typing in the picker, finding, describing, listing, opening, revealing and quitting
// applications, the running ones and their changes, the dock's favourites and icons. The program
// fills it over the desktop's applications (desktop_app_launcher_environment.h); tests fill it
// over the sims. Every closure is called on the main thread; the asynchronous ones answer there.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/apps/launcher_app.h"

namespace korvane {

namespace platform {
class CalculatorKeyboardCapturing;
}

// A running application: its entry and whether it shows windows of its own in a task bar.
struct RunningApp {
    InstalledApp app;
    bool isRegular = true;

    bool operator==(const RunningApp&) const = default;
};

// Where a pinned application is now (none: it cannot be found) and its name.
struct ResolvedApp {
    std::optional<std::string> url;
    std::string name;

    bool operator==(const ResolvedApp&) const = default;
};

// How a pinned application is opened: as usual, keeping the island open, or shown in the file
// manager.
enum class AppLaunchIntent : std::uint8_t { plain = 0, keepOpen = 1, reveal = 2 };

// A click's intent by the keys held: Ctrl reveals (whatever else is held), else Shift keeps the
// island open, else a plain open.
constexpr AppLaunchIntent appLaunchIntentOf(bool command, bool shift) {
    return command ? AppLaunchIntent::reveal
           : shift ? AppLaunchIntent::keepOpen
                   : AppLaunchIntent::plain;
}

// A request to the picker's grid to scroll an item into view; a new serial is a new request.
struct AppPickerScrollRequest {
    std::size_t position = 0;
    long serial = 0;

    bool operator==(const AppPickerScrollRequest&) const = default;
};

// Where the pinned list lives.
class AppLauncherStoring {
public:
    virtual ~AppLauncherStoring() = default;
    virtual std::vector<LauncherApp> load() = 0;
    virtual void save(const std::vector<LauncherApp>& apps) = 0;
};

struct AppLauncherEnvironment {
    AppLauncherStoring* store = nullptr;
    platform::CalculatorKeyboardCapturing* keyboard = nullptr;
    // True while another part of the program holds the keyboard (a dictation, the keyboard lock).
    std::function<bool()> keyboardIsTaken;
    // Where a pinned application is now.
    std::function<std::optional<std::string>(const LauncherApp&)> locate;
    // The application whose entry is at that path.
    std::function<std::optional<InstalledApp>(const std::string&)> describe;
    std::function<std::vector<RunningApp>()> running;
    // Calls the handler whenever an application starts or ends, until the returned cancel runs.
    std::function<std::function<void()>(std::function<void()>)> watchRunning;
    // Calls the handler whenever the installed applications were read anew (where the desktop
    // reads them after the first look-ups, those found none), until the returned cancel runs.
    std::function<std::function<void()>(std::function<void()>)> watchInstalled;
    // Scans the installed applications off the main thread and answers on it.
    std::function<void(std::function<void(std::vector<InstalledApp>)>)> installedApps;
    // The applications the desktop keeps as favourites in its dock.
    std::function<std::vector<LauncherApp>()> dockApps;
    // Brings the application forward, or starts it; answers whether it did.
    std::function<void(const std::string&, std::function<void(bool)>)> open;
    // Shows the application's entry in the file manager.
    std::function<void(const std::string&)> reveal;
    // Asks the running application of that key to close its windows; whether one was asked.
    std::function<bool(const std::string&)> quit;
    // The file of the application's icon; empty when it has none.
    std::function<std::string(const std::string&)> icon;
    // Calls the handler whenever another application comes to the front or the session goes
    // away from the screen, until the returned cancel runs.
    std::function<std::function<void()>(std::function<void()>)> watchWorkspace;
    // The program's own identity key; none when it has no entry.
    std::optional<std::string> ownID;
};

}  // namespace korvane
