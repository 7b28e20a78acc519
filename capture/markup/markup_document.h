#pragma once

// MarkupDocument: the shapes over one screenshot, bottom first, and its optional crop, with the
// lookups and the hit test the canvas uses. Lives only as long as its editor: what the editor
// hands back is the flattened picture (markup_flattening.h). A plain value; any thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "capture/markup/markup_item.h"
#include "core/geometry.h"

namespace korvane {

struct MarkupDocument {
    std::vector<MarkupItem> items{};  // in drawing order: the last is on top
    std::optional<Rect> crop{};       // in pixels; none is the whole picture

    // The first item with that id.
    const MarkupItem* item(Uuid id) const;
    // Overwrites the first item with the given item's id; nothing when there is none.
    void replace(const MarkupItem& item);
    // Removes every item with that id.
    void remove(Uuid id);
    // One more than the largest step number (counted from zero up), 1 without steps.
    std::int64_t nextStepNumber() const;
    // The topmost item within `slop` pixels (plus half its line width) of `point`: lines and pen
    // strokes by their distance, boxes and ovals by their grown rectangle (inside included), texts
    // and steps by their grown bounds. Null when none is hit.
    const MarkupItem* itemAt(Point point, double slop, double scale,
                             const MarkupTextMeasurer& measurer) const;

    bool operator==(const MarkupDocument&) const = default;
};

}  // namespace korvane
