#include "settings/assistant_label_colors.h"

#include "settings/assistant_label.h"

namespace korvane {

std::int64_t labelColorIndex(const AssistantLabelColors& colors, std::string_view label,
                             AssistantMode mode) {
    const auto stored = colors.find(assistantLabelKey(label, mode));
    if (stored != colors.end())
        return stored->second;
    return static_cast<std::int64_t>(fnv1aHash(foldedAssistantLabel(label)) %
                                     assistantLabelPalette.size());
}

void moveLabelColor(const AssistantLabelColors& colors, std::string_view from,
                    std::optional<std::string_view> to, AssistantMode mode,
                    const std::function<void(const AssistantLabelColors&)>& write) {
    AssistantLabelColors map = colors;
    const auto oldEntry = map.find(assistantLabelKey(from, mode));
    if (oldEntry == map.end()) {
        if (!to)
            write(map);
        return;
    }
    const std::int64_t index = oldEntry->second;
    map.erase(oldEntry);
    write(map);
    if (!to)
        return;
    const auto newKey = assistantLabelKey(*to, mode);
    if (map.count(newKey))
        return;
    map.emplace(newKey, index);
    write(map);
}

}  // namespace korvane
