#pragma once

// Colours of assistant session labels. Every label has one of eight palette colours: the one the
// user picked for it (stored per mode in the setting assistantLabelColors, a map from a colour key
// to palette index), else one derived from the label key, the same in every mode and on every run.
// The functions here work on the map as a value; AppSettings wraps them for its property. Pure
// functions apart from the `write` callback; the map's owner is on the main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "settings/assistant/assistant_mode.h"

namespace korvane {

// Colour key (assistantLabelColorKey) to palette index, stored as chosen: any integer.
using AssistantLabelColors = std::map<std::string, std::int64_t>;

enum class AssistantLabelColor { blue, indigo, purple, pink, orange, brown, teal, cyan };

inline constexpr std::array<AssistantLabelColor, 8> assistantLabelPalette{
    AssistantLabelColor::blue, AssistantLabelColor::indigo, AssistantLabelColor::purple,
    AssistantLabelColor::pink, AssistantLabelColor::orange, AssistantLabelColor::brown,
    AssistantLabelColor::teal, AssistantLabelColor::cyan};

// Any integer names a palette entry: the non-negative remainder modulo 8 (11 is 3, -1 is 7).
constexpr int assistantLabelPaletteIndex(std::int64_t index) {
    return static_cast<int>(((index % 8) + 8) % 8);
}

constexpr AssistantLabelColor assistantLabelColor(std::int64_t index) {
    return assistantLabelPalette[static_cast<std::size_t>(assistantLabelPaletteIndex(index))];
}

// The localized name of the palette colour at the wrapped index ("Blue" ... "Cyan"), the label a
// reader of the screen hears for a colour swatch.
std::string assistantLabelColorName(std::int64_t index);

// The key of a label's stored colour within a mode: the mode's raw name, "|" and the label key,
// e.g. "meetingNotes|daily standup".
std::string assistantLabelColorKey(std::string_view label, AssistantMode mode);

// The stored index of the label in this mode, returned unchanged (not wrapped); else the derived
// index 0-7: FNV-1a of the label key modulo 8. Callers wrap it with assistantLabelPaletteIndex.
std::int64_t labelColorIndex(const AssistantLabelColors& colors, std::string_view label,
                             AssistantMode mode);

// Makes a stored colour follow a label that got a new name (`to`) or was deleted (`to` none).
// `write` publishes and persists a whole new map; it is called once per step, so a rename of a
// label with a stored colour writes twice (remove, then store under the new key) unless the new
// key already has a colour of its own, which it keeps. A rename of a label without a stored colour
// writes nothing; a deletion of one writes the unchanged map once.
void moveLabelColor(const AssistantLabelColors& colors, std::string_view from,
                    std::optional<std::string_view> to, AssistantMode mode,
                    const std::function<void(const AssistantLabelColors&)>& write);

}  // namespace korvane
