#pragma once

// The island's record button as the recording service's status draws it: the idle record symbol;
// a red capsule with the seconds left while counting down; a red capsule with the pulsing filled
// symbol and the running clock while recording; an orange capsule with the pause symbol and the
// standing clock while paused; a red capsule with an ellipsis while the file is saved. Also when
// the button must be drawn again: four times a second while counting down, and while recording
// 0.01 s after each whole elapsed second, so that the clock and the pulse change exactly once per
// elapsed second, also after a pause left a fraction of a second banked. Plain functions, any
// thread.

#include <optional>
#include <string>
#include <string_view>

#include "capture/recording/screen_recording_service.h"
#include "core/time/clock.h"

namespace korvane {

enum class IslandRecordCapsule { none, recordingRed, orange };

struct IslandRecordButtonLook {
    std::string_view symbol;
    // The seconds left or the clock; none in the idle and saving looks.
    std::optional<std::string> text;
    IslandRecordCapsule capsule = IslandRecordCapsule::none;
    std::string help;
    // None while idle; empty while saving.
    std::optional<std::string> accessibilityValue;
    // The filled symbol's opacity while the clock runs: 0.55 on odd elapsed seconds, else 1.
    double symbolOpacity = 1;
    bool pulses = false;

    bool operator==(const IslandRecordButtonLook&) const = default;
};

// The look of the button at `now`; `locale` (an ICU id) writes the clock.
IslandRecordButtonLook islandRecordButtonLook(const ScreenRecordingService::Status& status,
                                              WallTime now, std::string_view locale);

// The countdown's seconds left at `now`: rounded up, never below 0 ("3", "2", "1", "0").
std::string islandRecordSecondsLeftText(WallTime endsAt, WallTime now);

// The recording's elapsed seconds at `now` (never below 0; nothing added while paused).
double islandRecordElapsedSeconds(const ScreenRecordingClock& clock, WallTime now);

// How often the countdown look is drawn again, from the moment it shows.
inline constexpr Duration kIslandRecordCountdownRedraw = std::chrono::milliseconds(250);

// The next redraw of the running clock after `now`: on the 1-second schedule that starts at
// `runningSince` + (0.01 - the fraction of `banked`); one second from now while paused.
WallTime islandRecordClockNextRedraw(const ScreenRecordingClock& clock, WallTime now);

}  // namespace korvane
