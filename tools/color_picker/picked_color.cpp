#include "tools/color_picker/picked_color.h"

#include <algorithm>
#include <utility>

namespace korvane {

std::vector<PickedColor> PickedColor::pinnedFirst(const std::vector<PickedColor>& colors) {
    std::vector<PickedColor> ordered = colors;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const PickedColor& c) { return c.isPinned; });
    return ordered;
}

PickedColor ColorHistory::record(const ColorValue& color, const Uuid& id, WallTime date) {
    const std::string key = color.historyKey();
    const auto same = std::find_if(colors.begin(), colors.end(), [&](const PickedColor& entry) {
        return entry.color.historyKey() == key;
    });
    if (same != colors.end()) {
        PickedColor moved = *same;
        colors.erase(same);
        moved.color = color;
        moved.date = date;
        colors.insert(colors.begin(), moved);
        return moved;
    }
    const PickedColor added{.id = id, .date = date, .isPinned = false, .color = color};
    colors.insert(colors.begin(), added);
    std::vector<PickedColor> kept;
    kept.reserve(colors.size());
    int unpinned = 0;
    for (PickedColor& entry : colors) {
        if (entry.isPinned || ++unpinned <= kUnpinnedLimit)
            kept.push_back(std::move(entry));
    }
    colors = std::move(kept);
    return added;
}

void ColorHistory::remove(const Uuid& id) {
    std::erase_if(colors, [&](const PickedColor& entry) { return entry.id == id; });
}

void ColorHistory::removeUnpinned() {
    std::erase_if(colors, [](const PickedColor& entry) { return !entry.isPinned; });
}

void togglePin(const Uuid& id, std::vector<PickedColor>& colors) {
    const auto found = std::find_if(colors.begin(), colors.end(),
                                    [&](const PickedColor& entry) { return entry.id == id; });
    if (found != colors.end())
        found->isPinned = !found->isPinned;
}

std::optional<PickedColor> pickedColor(const std::optional<Uuid>& id,
                                       const std::vector<PickedColor>& colors) {
    if (!id)
        return std::nullopt;
    const auto found = std::find_if(colors.begin(), colors.end(),
                                    [&](const PickedColor& entry) { return entry.id == *id; });
    return found == colors.end() ? std::nullopt : std::optional(*found);
}

}  // namespace korvane
