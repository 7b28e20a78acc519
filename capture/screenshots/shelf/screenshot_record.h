#pragma once

// The screenshot shelf: the recent pictures Korvane took, each described by a ScreenshotRecord,
// newest first, never more than ScreenshotShelf::limit. Plain values, any thread; nothing here
// touches the disk (ScreenshotStore keeps the shelf, screenshot_record_json.h is its stored form).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "capture/screenshots/screenshot_mode.h"
#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane {

struct ScreenshotRecord {
    Uuid id{};
    WallTime date{};
    ScreenshotMode mode = ScreenshotMode::selection;
    std::int64_t pixelWidth = 0;
    std::int64_t pixelHeight = 0;
    double scale = 1;  // pixels per point of the display the picture came from
    std::string fileName{};
    std::optional<std::string> savedPath{};  // the copy saved into the user's folder
    std::int64_t revision = 0;               // raised each time the picture is replaced

    // The size in points, "1440 × 900": pixels over the scale (a scale of 1 or less divides by
    // 1), each side rounded half away from zero.
    std::string sizeText() const;

    bool operator==(const ScreenshotRecord&) const = default;
};

struct ScreenshotShelf {
    static constexpr std::size_t limit = 20;

    std::vector<ScreenshotRecord> records{};  // newest first

    ScreenshotShelf() = default;
    // The newest `limit` of `records` by date, newest first; equal dates keep their given order.
    explicit ScreenshotShelf(std::vector<ScreenshotRecord> records);

    // Puts `record` at the front, dropping any record with its id; returns the records pushed off
    // the end (in shelf order) so that their pictures can be deleted.
    std::vector<ScreenshotRecord> add(ScreenshotRecord record);
    // Replaces the record with the same id where it stands; nothing when there is none.
    void replace(const ScreenshotRecord& record);
    // Removes the record with that id and returns it.
    std::optional<ScreenshotRecord> remove(Uuid id);
    std::optional<ScreenshotRecord> record(Uuid id) const;

    bool operator==(const ScreenshotShelf&) const = default;
};

}  // namespace korvane
