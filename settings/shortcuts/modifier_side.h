#pragma once

// ModifierSide: which physical key of a left/right modifier pair a modifier-only shortcut
// watches. Stored and encoded as its raw value, the case name; a text that names no case gives
// none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class ModifierSide { either, left, right };

inline constexpr RawValueTable<ModifierSide, 3> kModifierSideRawValues{{
    {ModifierSide::either, "either"},
    {ModifierSide::left, "left"},
    {ModifierSide::right, "right"},
}};

inline constexpr auto allModifierSides = allCasesIn(kModifierSideRawValues);

constexpr std::string_view rawValue(ModifierSide side) {
    return rawValueIn(kModifierSideRawValues, side);
}

constexpr std::optional<ModifierSide> modifierSideFromRawValue(std::string_view text) {
    return caseForRawValue(kModifierSideRawValues, text);
}

}  // namespace korvane
