#pragma once

// Where the island sits: at the top or bottom edge of the screen, or at a free point the user
// dragged it to. Stored as the case name; a text that names no case (letter case counts) gives
// none.

#include <optional>
#include <string_view>

#include "settings/raw_value.h"

namespace korvane {

enum class IslandPosition { top, bottom, free };

inline constexpr RawValueTable<IslandPosition, 3> kIslandPositionRawValues{{
    {IslandPosition::top, "top"},
    {IslandPosition::bottom, "bottom"},
    {IslandPosition::free, "free"},
}};

inline constexpr auto allIslandPositions = allCasesIn(kIslandPositionRawValues);

constexpr std::string_view rawValue(IslandPosition value) {
    return rawValueIn(kIslandPositionRawValues, value);
}

constexpr std::optional<IslandPosition> islandPositionFromRawValue(std::string_view text) {
    return caseForRawValue(kIslandPositionRawValues, text);
}

}  // namespace korvane
