#pragma once

// What the island shows of the screenshot tool: the card after a capture (ScreenshotPreview) and
// the strip while a delayed capture counts down (ScreenshotStripState). Plain values, any thread.

#include <string>
#include <variant>

#include "capture/screenshots/screenshot_record.h"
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

    using Value = std::variant<Picture, Text, Failure, NoText>;

    // Made, copied, moved, compared and destroyed in screenshot_preview.cpp, so that the files
    // that pass a preview on do not each compile the variant's copies and comparisons.
    ScreenshotPreview();
    ScreenshotPreview(Value value);
    ScreenshotPreview(const ScreenshotPreview& other);
    ScreenshotPreview(ScreenshotPreview&& other) noexcept;
    ScreenshotPreview& operator=(const ScreenshotPreview& other);
    ScreenshotPreview& operator=(ScreenshotPreview&& other) noexcept;
    ~ScreenshotPreview();

    Value value;

    bool operator==(const ScreenshotPreview& other) const;
};

// The strip of a delayed capture: the moment the capture fires.
struct ScreenshotStripState {
    WallTime countdownDeadline;

    bool operator==(const ScreenshotStripState&) const = default;
};

}  // namespace korvane
