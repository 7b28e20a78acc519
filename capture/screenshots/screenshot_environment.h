#pragma once

// ScreenshotEnvironment: every outside effect of the screenshot service, so that its logic runs
// over replacements in tests: the shooter and the store, the capture permission, the current
// settings, the display under the pointer, the clipboard and pasting, the shutter sound, text
// recognition, the trash, the file manager, the save chooser, the clock and waiting. The program
// builds the live record with liveScreenshotEnvironment() (screenshot_environment_live.h).
//
// Main thread: every member is called there; readText answers there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/result.h"
#include "platform/display/screens.h"
#include "settings/capture/screenshot_preferences.h"

namespace korvane {

class ScreenshotShooting;
class ScreenshotStore;
namespace platform {
class FileChooser;
class Pasteboard;
}  // namespace platform

// A display by its place in the desktop's list of displays (the primary one is 0).
struct ScreenshotDisplay {
    std::uint32_t number = 0;
    platform::Screen screen;

    bool operator==(const ScreenshotDisplay&) const = default;
};

struct ScreenshotEnvironment {
    using Files = std::vector<std::filesystem::path>;

    ScreenshotShooting& shooter;
    ScreenshotStore& store;
    // Whether the program may record the screen; X11 lets every client read the screen.
    std::function<bool()> hasPermission;
    // Asks the desktop for that permission; the service does not use the answer.
    std::function<bool()> requestPermission;
    // The screenshot settings, read at each call.
    std::function<ScreenshotPreferences()> preferences;
    // The display under the pointer (else the primary one); none without a display.
    std::function<std::optional<ScreenshotDisplay>()> pointerDisplay;
    platform::Pasteboard& pasteboard;
    // Whether a paste key press may be posted into the front application.
    std::function<bool()> canPostKeys;
    // Pastes the clipboard into the front application.
    std::function<void()> postPaste;
    std::function<void()> playShutter;
    // Recognises the text in a picture off the main thread; answers none when it finds none.
    std::function<void(std::string png, std::function<void(std::optional<std::string>)> done)>
        readText;
    // Moves files to the trash.
    std::function<void(const Files&)> recycle;
    // Shows files in the file manager.
    std::function<void(const Files&)> reveal;
    // Asks where to save a picture (Save As); `done` gets the chosen path, or none when
    // cancelled.
    platform::FileChooser& saveChooser;
    // The private folder for temporary copies of the user's pictures (dragging one out).
    std::function<Result<std::filesystem::path>()> temporaryFolder;
    std::function<WallTime()> now;
    // Runs `then` after `delay`, unless the returned token is dropped first.
    std::function<Subscription(Duration delay, std::function<void()> then)> sleep;
};

// The display under the pointer: the first display, primary first, whose frame holds the
// pointer; else the primary display; none when there is none.
std::optional<ScreenshotDisplay> displayUnderPointer(platform::Screens& screens);

}  // namespace korvane
