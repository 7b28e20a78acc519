#pragma once

// WorkspacePosix: the Workspace over Linux process interfaces. Handles are pidfds (pidfd_open),
// so signals sent through them cannot reach a process that reused the pid; URLs and files open
// through xdg-open, started without a shell from an argument array, and the child is always
// reaped; a new copy of the program is started the same way from /proc/self/exe. Settings pages
// open in GNOME's settings application (gnome-control-center <panel>), started the same way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/workspace.h"

namespace korvane::platform {

class WorkspacePosix final : public Workspace {
public:
    // `opener` is the program that opens a URL or file, `settings` the desktop's settings
    // application; each is looked up on PATH when it has no '/'.
    explicit WorkspacePosix(std::string opener = "xdg-open",
                            std::string settings = "gnome-control-center");

    Result<std::unique_ptr<ProcessHandle>> takeHandle(const RunningInstance& instance) override;
    Result<void> open(std::string_view target) override;
    // xdg-open's exit status tells how it ended: 3, no program takes the target; 2, it is missing.
    Result<void> openFollowed(std::string_view target,
                              std::function<void(Result<void>)> ended) override;
    // The X server's bell (XBell), on the display of $DISPLAY (desktop_bell_x11.cpp).
    void beep() override;
    Result<void> openSystemSettings(SystemSettingsPane pane) override;
    // The panel is known and the settings application is found (on PATH) at the time of asking.
    bool hasSystemSettings(SystemSettingsPane pane) const override;
    Result<void> launchNewInstance(const std::vector<std::string>& arguments) override;

private:
    Result<void> startOpener(std::string_view target, std::function<void(int)> exited);

    std::string opener_;
    std::string settings_;
};

// The settings application's name of the panel that shows `pane`; none for a pane the desktop
// does not have (no program asks for the screen or for reminders there).
std::optional<std::string_view> settingsPanelName(SystemSettingsPane pane);

// The argument array that opens `target` with `opener`. A target that the opener would read as an
// option (it starts with '-') is passed as a path ("./-name"); empty targets and targets with a NUL
// byte are refused with "invalid-argument".
Result<std::vector<std::string>> openerArguments(std::string_view opener, std::string_view target);

// How an opener that exited with `waitStatus` ended, read as xdg-open's exit status.
Result<void> openerOutcome(int waitStatus);

// The start time of a process, measured from boot, from its /proc/<pid>/stat; "not-running" when
// the process does not exist.
Result<std::chrono::nanoseconds> processStartTime(int pid);

}  // namespace korvane::platform
