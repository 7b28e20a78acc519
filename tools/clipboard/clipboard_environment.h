#pragma once

// ClipboardEnvironment: everything outside the clipboard history service, fixed when the service
// is made: the clipboard it watches and writes, the capture of a settled copy (run on
// `captureQueue`, off the main thread), the access state, the front application, the user's
// preferences, key posting, the main queue (timers, clocks) and whether the service polls by
// itself. The composition root fills it over the desktop's adapters; tests over sims.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "tools/clipboard/clips/clip.h"
#include "tools/clipboard/capture/clip_capture.h"

namespace korvane::platform {
class Pasteboard;
}

namespace korvane {

class Executor;
class Scheduler;

// Whether the program may read what other programs copy. X11 always allows it.
enum class ClipboardAccess { allowed, notAsked, ask, denied };

std::string_view clipboardAccessName(ClipboardAccess access);

struct ClipboardPreferences {
    std::optional<Duration> maxAge;      // unpinned clips older than this go; none: kept forever
    std::set<std::string> excludedApps;  // copies made in these applications are not recorded

    bool operator==(const ClipboardPreferences&) const = default;
};

struct ClipboardEnvironment {
    // The clipboard; main thread.
    platform::Pasteboard& pasteboard;
    // Reads and captures the copy of that change count; runs on `captureQueue`.
    std::function<std::optional<CapturedClip>(std::int64_t changeCount)> capture;
    Executor& captureQueue;
    std::function<ClipboardAccess()> access;
    // The application in front now; main thread.
    std::function<std::optional<ClipSource>()> frontmostApp;
    std::function<ClipboardPreferences()> preferences;
    std::function<bool()> canPostKeys;
    // Pastes the clipboard into the window with the keyboard focus; false where that window takes
    // no paste shortcut (xterm) and nothing was pasted: the clip is then only copied.
    std::function<bool()> postPaste;
    // The display name of an application id; none when it is not installed.
    std::function<std::optional<std::string>(const std::string& bundleID)> appDisplayName;
    // The text in the payload's first picture; runs on `captureQueue`.
    std::function<std::optional<std::string>(const ClipPayload& payload)> recognizeText;
    // Opens a web or mail address with the user's default handler.
    std::function<void(const std::string& url)> openUrl;
    // Shows existing files selected in the file manager.
    std::function<void(const std::vector<std::string>& paths)> revealFiles;
    // The file name a picture copied at `date` is dragged out under, with the extension.
    std::function<std::string(WallTime date, const std::string& extension)> imageFileName;
    // The desktop's icon of an installed application (by its id) and of a file's type (by its
    // path), as PNG that many pixels on a side; none when there is none. Run on `captureQueue`;
    // unset: no icons.
    std::function<std::optional<std::string>(const std::string& desktopId, int pixels)>
        applicationIcon{};
    std::function<std::optional<std::string>(const std::string& path, int pixels)> fileIcon{};
    // Timers, the uptime (monotonic) and the date come from its clock.
    Scheduler& mainQueue;
    // Whether the service runs its own poll and prune timers; without, the owner calls poll().
    bool pollsByItself = true;
};

}  // namespace korvane
