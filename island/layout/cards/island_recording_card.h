#pragma once

// What the island's recording card, peek and strip show of the recording service: which content
// the card holds (the controls while recording, the saving row while finishing, else the saved
// recording, the failure or the GIF of the preview, nothing during a countdown); the controls'
// dot, clock, status word, audio symbols, target line and Pause or Resume; the failure's texts;
// the saved recording's summary, folder line and GIF button; the strip's countdown or clock with
// its indicator; and the size a poster picture is drawn at in its box. Plain functions, any
// thread.

#include <optional>
#include <string>
#include <string_view>

#include "capture/recording/screen_recording_service.h"
#include "core/time/clock.h"
#include "core/geometry.h"

namespace korvane {

enum class IslandRecordingContentKind { empty, controls, saving, result, failure, gif };

// In this order: the status while recording or finishing, then the preview.
IslandRecordingContentKind islandRecordingContentKind(
    const ScreenRecordingService::Status& status,
    const std::optional<ScreenRecordingPreview>& preview);

// The mode title, then " · " and the detail when there is one: an area's rounded width and height
// ("Area · 1280 × 720"); for a window or a screen `detail` (the owning application's name, the
// screen's name), none (or one that only repeats the mode title) giving the mode title alone.
std::string islandRecordingTargetCaption(const ScreenRecordingTarget& target,
                                         const std::optional<std::string>& detail);
std::string_view islandRecordingTargetSymbol(const ScreenRecordingTarget& target);

struct IslandRecordingControlsLook {
    bool paused = false;
    std::string clock;
    // "Paused" or "Recording…".
    std::string statusWord;
    std::string_view microphoneSymbol;
    std::string microphoneHelp;
    std::string_view systemAudioSymbol;
    std::string systemAudioHelp;
    // Empty without a target.
    std::string_view targetSymbol;
    std::string caption;
    // "Pause" with "pause.fill" while running, "Resume" with "play.fill" while paused.
    std::string pauseTitle;
    std::string_view pauseSymbol;

    bool operator==(const IslandRecordingControlsLook&) const = default;
};

IslandRecordingControlsLook islandRecordingControlsLook(
    const ScreenRecordingClock& clock, const std::optional<ScreenRecordingTarget>& target,
    const ScreenRecordingOptions& options, const std::optional<std::string>& targetDetail,
    WallTime now, std::string_view locale);

// Where the failure's buttons can lead on this desktop.
struct IslandRecordingFailureLinks {
    // The desktop's settings have a page that grants screen recording.
    bool privacySettings = false;
    // The settings window has the recordings' folder setting (Island ▸ Screen Recording).
    bool folderSettings = false;
};

struct IslandRecordingFailureLook {
    std::string_view symbol;
    std::string title;
    std::string message;
    // "Open Privacy Settings…": a permission failure, where the desktop has the page for it.
    bool offersPrivacySettings = false;
    // A folder that may not be written: "Change Folder…" opens the folder setting where the
    // settings window has it, "Show Folder" shows the folder itself in the file manager.
    bool offersFolderSettings = false;
    bool offersFolder = false;

    bool operator==(const IslandRecordingFailureLook&) const = default;
};

IslandRecordingFailureLook islandRecordingFailureLook(const ScreenRecordingFailure& failure,
                                                      IslandRecordingFailureLinks links);

// The longest recording that is offered as a GIF, in seconds.
inline constexpr double kIslandRecordingGifLimit = 60;

struct IslandRecordingResultLook {
    // The clock text of the whole seconds, " · ", the file size.
    std::string summary;
    // The folder holding the file, and its tooltip "Recording saved to <folder>".
    std::string folderName;
    std::string folderHelp;
    bool offersGif = false;
    // "photo.stack"; "ellipsis" while a GIF is made.
    std::string_view gifSymbol;

    bool operator==(const IslandRecordingResultLook&) const = default;
};

IslandRecordingResultLook islandRecordingResultLook(const ScreenRecordingResult& result,
                                                    bool makingGIF, std::string_view locale);

// The name a folder is shown by: its last component; the path itself for the root.
std::string islandRecordingFolderName(const std::filesystem::path& folder);

struct IslandRecordingStripLook {
    bool countdown = false;
    bool paused = false;
    // "record.circle" counting down, "pause.fill" paused; empty: the blinking dot.
    std::string_view symbol;
    double symbolSize = 0;
    // The dot: lit on even elapsed seconds, or always under reduce motion.
    bool dotLit = true;
    // The seconds left or the clock.
    std::string text;

    bool operator==(const IslandRecordingStripLook&) const = default;
};

IslandRecordingStripLook islandRecordingStripLook(const ScreenRecordingStripState& state,
                                                  double height, bool reduceMotion, WallTime now,
                                                  std::string_view locale);

// The dot's opacity when dim.
inline constexpr double kIslandRecordingDotDim = 0.35;

// A `picture` drawn into `box`: scaled to fit whole, each side rounded; 0 x 0 when any side is
// zero or negative.
Size islandRecordingPosterFit(Size picture, Size box);

}  // namespace korvane
