#pragma once

// PickedColor and ColorHistory: a colour the user sampled from the screen, and the picker's
// history of them, newest first, with its rules: a colour picked again (same history key) moves
// to the front with its id and pin, at most 25 unpinned entries stay while pinned ones are never
// dropped, and the views list pinned entries first. None of the operations saves. Plain values,
// any thread.

#include <optional>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "tools/color_picker/color_value.h"

namespace korvane {

struct PickedColor {
    Uuid id;
    // When the colour was last picked.
    WallTime date;
    // Pinned entries survive clearing and the size limit.
    bool isPinned = false;
    // The components as last sampled.
    ColorValue color{};

    bool operator==(const PickedColor&) const = default;

    // The pinned entries in their order, then the unpinned ones in theirs.
    static std::vector<PickedColor> pinnedFirst(const std::vector<PickedColor>& colors);
};

struct ColorHistory {
    static constexpr int kUnpinnedLimit = 25;

    std::vector<PickedColor> colors;  // newest first

    // Records a pick of `color` at `date`: the entry with the same history key moves to the front
    // with the new components and date (its id and pin kept, nothing trimmed); otherwise a new
    // unpinned entry with `id` goes first and unpinned entries past the 25th are dropped. Returns
    // the entry now at the front.
    PickedColor record(const ColorValue& color, const Uuid& id, WallTime date);
    // Removes every entry with this id.
    void remove(const Uuid& id);
    // Removes every unpinned entry.
    void removeUnpinned();

    bool operator==(const ColorHistory&) const = default;
};

// Flips the pin of the first entry with this id; no change when none has it.
void togglePin(const Uuid& id, std::vector<PickedColor>& colors);
// The first entry with this id; none when the id is absent or not given.
std::optional<PickedColor> pickedColor(const std::optional<Uuid>& id,
                                       const std::vector<PickedColor>& colors);

}  // namespace korvane
