#include "settings/assistant/assistant_label_colors.h"

#include "core/localized.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {

std::string assistantLabelColorName(std::int64_t index) {
    switch (assistantLabelColor(index)) {
        case AssistantLabelColor::blue:
            return localized("AssistantLabelColor", "Blue");
        case AssistantLabelColor::indigo:
            return localized("AssistantLabelColor", "Indigo");
        case AssistantLabelColor::purple:
            return localized("AssistantLabelColor", "Purple");
        case AssistantLabelColor::pink:
            return localized("AssistantLabelColor", "Pink");
        case AssistantLabelColor::orange:
            return localized("AssistantLabelColor", "Orange");
        case AssistantLabelColor::brown:
            return localized("AssistantLabelColor", "Brown");
        case AssistantLabelColor::teal:
            return localized("AssistantLabelColor", "Teal");
        case AssistantLabelColor::cyan:
            return localized("AssistantLabelColor", "Cyan");
    }
    return {};
}

std::string assistantLabelColorKey(std::string_view label, AssistantMode mode) {
    return std::string(rawValue(mode)) + "|" + assistantLabelKey(label);
}

std::int64_t labelColorIndex(const AssistantLabelColors& colors, std::string_view label,
                             AssistantMode mode) {
    const auto stored = colors.find(assistantLabelColorKey(label, mode));
    if (stored != colors.end())
        return stored->second;
    return static_cast<std::int64_t>(fnv1aHash(assistantLabelKey(label)) %
                                     assistantLabelPalette.size());
}

void moveLabelColor(const AssistantLabelColors& colors, std::string_view from,
                    std::optional<std::string_view> to, AssistantMode mode,
                    const std::function<void(const AssistantLabelColors&)>& write) {
    AssistantLabelColors map = colors;
    const auto oldEntry = map.find(assistantLabelColorKey(from, mode));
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
    const auto newKey = assistantLabelColorKey(*to, mode);
    if (map.count(newKey))
        return;
    map.emplace(newKey, index);
    write(map);
}

}  // namespace korvane
