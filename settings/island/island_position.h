#pragma once

// Where the island sits: at the top or bottom edge of the screen, or at a free point the user
// dragged it to. Stored as the case name; a text that names no case (letter case counts) gives
// none.

#include <optional>
#include <string>
#include <string_view>

#include "core/localized.h"
#include "settings/storage/raw_value.h"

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

// The position's title in the interface language.
inline std::string islandPositionTitle(IslandPosition value) {
    switch (value) {
        case IslandPosition::top:
            //: Where the island is on the screen: along its top edge.
            return localized("IslandPosition", "Top");
        case IslandPosition::bottom:
            //: Where the island is on the screen: along its bottom edge.
            return localized("IslandPosition", "Bottom");
        case IslandPosition::free:
            //: Where the island is on the screen: wherever the user drags it.
            return localized("IslandPosition", "Free");
    }
    return {};
}

}  // namespace korvane
