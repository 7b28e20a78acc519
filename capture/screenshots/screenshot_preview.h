#pragma once

// What the island shows of the screenshot tool: the card after a capture (ScreenshotPreview) and
// the strip while a delayed capture counts down (ScreenshotStripState). Plain values, any thread.

#include <string>
#include <variant>

#include "capture/screenshots/shelf/screenshot_record.h"
#include "core/time/clock.h"

namespace korvane {

// Why a capture produced nothing.
enum class ScreenshotFailure { permission, failed };

struct ScreenshotPreview {
    // A picture was taken and put on the shelf.
    struct Picture {
        ScreenshotRecord record;
        bool operator==(const Picture&) const = default;
    };
    // The text that a text capture recognised (and copied).
    struct Text {
        std::string text;
        bool operator==(const Text&) const = default;
    };
    struct Failure {
        ScreenshotFailure reason;
        bool operator==(const Failure&) const = default;
    };
    // A text capture found no text.
    struct NoText {
        bool operator==(const NoText&) const = default;
    };

    std::variant<Picture, Text, Failure, NoText> value;

    bool operator==(const ScreenshotPreview&) const = default;
};

// The strip of a delayed capture: the moment the capture fires.
struct ScreenshotStripState {
    WallTime countdownDeadline;

    bool operator==(const ScreenshotStripState&) const = default;
};

}  // namespace korvane
