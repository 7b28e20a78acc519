#pragma once

// The shooter takes the screenshot service's pictures. Interactive ones (an area, a window, the
// area of a text capture) come from the selection tool `maim -s`, run as a child process: the user
// drags an area, or clicks a window without dragging, and the tool writes a PNG into a private
// temporary file ("Korvane-<UUID>.png" in the program's temporary content folder), which the
// shooter reads and removes on every path. No file means cancelled (Escape, a right click, an
// interrupted or failing tool). The tool cannot copy to the clipboard, so a clipboard change
// while it runs is never taken for a copy the tool made. cancel() interrupts the running tool
// (SIGINT to the child alone).
//
// Whole-display pictures are grabbed from the display that holds an area, leaving out the
// windows the service names, and encoded as PNG with 72 × scale dots per inch off the main
// thread.
//
// Main thread: called there, answers come there through the main queue.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/screenshots/screenshot_mode.h"
#include "capture/screenshots/screenshot_shot.h"
#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "core/scheduling/serial_queue.h"
#include "platform/display/screens.h"

namespace korvane {

class Executor;
namespace platform {
class ChildProcesses;
class Paths;
class PictureCodec;
class ScreenGrabber;
}  // namespace platform

// The error codes of ScreenshotError values; errors of starting the tool keep their own.
std::string_view errorCode(ScreenshotError error);

class ScreenshotShooting {
public:
    struct Outcome {
        enum class Kind { shot, cancelled, copiedBySystem };
        Kind kind = Kind::cancelled;
        ScreenshotShot shot{};  // `shot` only

        bool operator==(const Outcome&) const = default;
    };
    using CaptureDone = std::function<void(Result<Outcome>)>;
    using DisplayDone = std::function<void(Result<ScreenshotShot>)>;

    virtual ~ScreenshotShooting() = default;

    // An interactive picture for `mode` (never `screen`).
    virtual void capture(ScreenshotMode mode, bool windowShadow, CaptureDone done) = 0;
    // The whole display holding the centre of `area`, without the windows `leavingOut`.
    virtual void captureDisplay(platform::ScreenRect area, std::vector<std::uint32_t> leavingOut,
                                DisplayDone done) = 0;
    // Interrupts the running tool, if any.
    virtual void cancel() = 0;
};

class ScreenshotShooter final : public ScreenshotShooting {
public:
    // Where Debian installs it; a fixed path, so that no other program of that name stands in.
    static constexpr std::string_view kTool = "/usr/bin/maim";

    // All but `tool` outlive the shooter; `tool` is the selection tool's executable.
    ScreenshotShooter(platform::ChildProcesses& processes, platform::ScreenGrabber& grabber,
                      const platform::PictureCodec& codec, const platform::Paths& paths,
                      Executor& mainQueue, std::string tool = std::string(kTool));
    // Interrupts a running tool and waits for its end.
    ~ScreenshotShooter() override;

    // The tool's arguments for a capture into `file`. A window is picked by a click, so every
    // mode takes the same selection; X11 draws no window shadows to leave out.
    static std::vector<std::string> arguments(ScreenshotMode mode, bool windowShadow,
                                              const std::filesystem::path& file);

    void capture(ScreenshotMode mode, bool windowShadow, CaptureDone done) override;
    void captureDisplay(platform::ScreenRect area, std::vector<std::uint32_t> leavingOut,
                        DisplayDone done) override;
    void cancel() override;

private:
    Result<Outcome> runTool(ScreenshotMode mode, bool windowShadow,
                            const CancellationToken& cancellation);

    platform::ChildProcesses& processes_;
    platform::ScreenGrabber& grabber_;
    const platform::PictureCodec& codec_;
    const platform::Paths& paths_;
    Executor& mainQueue_;
    std::string tool_;
    std::mutex lock_;  // guards running_: cancel() comes from the main thread
    std::optional<CancellationSource> running_;
    std::uint64_t runNumber_ = 0;
    // Last: destroyed first, so that their pending tasks still find the members above.
    SerialQueue encodeQueue_;
    SerialQueue toolQueue_;
};

}  // namespace korvane
