#pragma once

// Workspace: the program's view of other processes. It takes a hold on another running copy of
// this program (found through SingleInstance, for the handover at start-up) to ask it to quit or
// end it by force, opens a URL or file with the desktop's default handler, opens a page of the
// desktop's own settings application, and starts a new copy of the program.
//
// Ending a process goes through a ProcessHandle taken while the process is known to be the copy
// that was found, so that a later signal can never reach an unrelated process that was given the
// same pid after the copy ended. Main-thread use; none of the calls block for long.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::platform {

// One running process, another copy of this program.
struct RunningInstance {
    int pid = 0;
    // When the process started, measured from boot; together with the pid it names one process.
    std::chrono::nanoseconds startTime{};

    bool operator==(const RunningInstance&) const = default;
};

// A hold on one process that stays valid after the process ends: signals sent through it reach
// that process or nobody.
class ProcessHandle {
public:
    virtual ~ProcessHandle() = default;

    virtual int pid() const = 0;
    // True once the process has ended (a process that ended but was not yet reaped counts).
    virtual bool hasExited() const = 0;
    // Asks the process to quit and run its own shutdown (SIGTERM). Succeeds without doing anything
    // when the process has already ended.
    virtual Result<void> requestQuit() = 0;
    // Ends the process at once (SIGKILL). Succeeds without doing anything when it has already
    // ended.
    virtual Result<void> forceTerminate() = 0;
};

// A page of the desktop's own settings application that the program sends the user to.
enum class SystemSettingsPane {
    displays,
    wallpaper,
    // Which programs may read the user's files and folders.
    filesPrivacy,
    // Which programs may record the screen.
    screenCapturePrivacy,
    // Which programs may read the user's reminders.
    remindersPrivacy,
    // Whether programs may use the computer's location.
    locationPrivacy,
    // The sound settings, where the microphone and the output are chosen and turned up.
    sound,
    // Which programs may show notifications.
    notifications,
};

class Workspace {
public:
    virtual ~Workspace() = default;

    // Takes a handle on that process. Fails with "not-running" when it has ended (or its pid now
    // names a process that started at another time).
    virtual Result<std::unique_ptr<ProcessHandle>> takeHandle(const RunningInstance& instance) = 0;
    // Opens a URL ("https://...", "mailto:...") or a file path with the desktop's default handler.
    // Returns once the handler was started, not when it finishes. An empty target is refused with
    // "invalid-argument".
    virtual Result<void> open(std::string_view target) = 0;
    // Opens `target` as open() does, then follows the handler's start: `ended` is called once
    // the opener has finished, with success when it handed the target over, "unavailable" when it
    // found no program for the target, "not-found" when the target does not exist, else "failed".
    // It runs on a thread of its own, and never when the opener could not be started (the result
    // says so then). An opener may wait for the program it started, so `ended` can come late.
    virtual Result<void> openFollowed(std::string_view target,
                                      std::function<void(Result<void>)> ended) = 0;
    // Opens that page of the desktop's settings application. Returns once the application was
    // started. Fails with "unavailable" when the desktop has no such page or no settings
    // application is installed.
    virtual Result<void> openSystemSettings(SystemSettingsPane pane) = 0;
    // Whether openSystemSettings(pane) can open that page here: the desktop has such a page and
    // its settings application is installed. A link to the page is offered only then.
    virtual bool hasSystemSettings(SystemSettingsPane pane) const = 0;
    // Starts a new instance of this program (its own executable) with `arguments` after the
    // program name, without a shell, although this one is running. Returns once it was started.
    // Fails with "unavailable" when the program cannot determine its own executable.
    virtual Result<void> launchNewInstance(const std::vector<std::string>& arguments) = 0;
    // Sounds the desktop's bell, as a failed request does; nothing without a desktop.
    virtual void beep() = 0;
};

}  // namespace korvane::platform
