#pragma once

// The faces of the Screenshot and Screen Recording widgets. Screenshot: during a delayed capture
// the whole seconds left in the tint with a lit Cancel button; otherwise the newest shot of the
// shelf as a picture strip with the time it was taken under the title (a placeholder symbol and
// "No Screenshots Yet", or "Recent Screenshots Are Off", without one) and the Capture Area button,
// lit while a capture or its text reading runs. Screen Recording: the countdown as above; while
// recording the running clock with "Recording" (or, paused, the clock standing in orange with
// "Paused") and the Stop button; idle a faint 0:00 with "Record Area" and its button; while saving
// "Saving the recording…" and no button. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/home/widgets/island_widget_face.h"

namespace korvane {

// The whole seconds left until `endsAt`, rounded up, never below 0.
long long islandCountdownSecondsLeft(WallTime endsAt, WallTime now);

struct IslandScreenshotWidgetState {
    ScreenshotService::Status status;
    // The shelf's newest record, none for an empty shelf.
    std::optional<ScreenshotRecord> latest;
    // Its cached thumbnail as an image source; none while it is not read.
    std::optional<std::string> thumbnail;
    bool keepsRecents = true;
};

// `locale` an ICU locale id and `timeZone` an IANA zone, empty for the process's.
IslandWidgetFace islandScreenshotWidgetFace(const IslandScreenshotWidgetState& state, WallTime now,
                                            std::string_view locale = {},
                                            std::string_view timeZone = {});

IslandWidgetFace islandScreenRecordingWidgetFace(const ScreenRecordingService::Status& status,
                                                 WallTime now, std::string_view locale = {});

}  // namespace korvane
