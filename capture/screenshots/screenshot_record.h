#pragma once

// The screenshot shelf: the recent pictures Korvane took, each described by a ScreenshotRecord,
// newest first. Plain values, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/uuid.h"

namespace korvane {

// How a screenshot is taken: a dragged area, one window, a whole screen, or an area whose text
// is recognised and copied.
enum class ScreenshotMode { selection, window, screen, text };

struct ScreenshotRecord {
    Uuid id{};
    WallTime date{};
    ScreenshotMode mode = ScreenshotMode::selection;
    std::int64_t pixelWidth = 0;
    std::int64_t pixelHeight = 0;
    double scale = 1;  // pixels per point of the display the picture came from
    std::string fileName{};
    std::optional<std::string> savedPath{};  // the copy saved into the user's folder
    std::int64_t revision = 0;             // raised each time the picture is replaced

    bool operator==(const ScreenshotRecord&) const = default;
};

struct ScreenshotShelf {
    static constexpr std::size_t limit = 20;

    std::vector<ScreenshotRecord> records{};  // newest first

    bool operator==(const ScreenshotShelf&) const = default;
};

}  // namespace korvane
