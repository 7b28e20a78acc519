#pragma once

// IslandEdge: the edge of a display the island hangs from. Stored as the case name.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class IslandEdge { top, bottom };

inline constexpr RawValueTable<IslandEdge, 2> kIslandEdgeRawValues{{
    {IslandEdge::top, "top"},
    {IslandEdge::bottom, "bottom"},
}};

constexpr std::string_view rawValue(IslandEdge value) {
    return rawValueIn(kIslandEdgeRawValues, value);
}

constexpr std::optional<IslandEdge> islandEdgeFromRawValue(std::string_view text) {
    return caseForRawValue(kIslandEdgeRawValues, text);
}

}  // namespace korvane
