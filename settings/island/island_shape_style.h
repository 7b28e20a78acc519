#pragma once

// The outline of the island: the shape drawn around the camera housing ("ridud") or a free-standing
// pill. Stored as the case name; a text that names no case (letter case counts) gives none.

#include <optional>
#include <string>
#include <string_view>

#include "core/localized.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class IslandShapeStyle { ridud, pill };

inline constexpr RawValueTable<IslandShapeStyle, 2> kIslandShapeStyleRawValues{{
    {IslandShapeStyle::ridud, "ridud"},
    {IslandShapeStyle::pill, "pill"},
}};

inline constexpr auto allIslandShapeStyles = allCasesIn(kIslandShapeStyleRawValues);

constexpr std::string_view rawValue(IslandShapeStyle value) {
    return rawValueIn(kIslandShapeStyleRawValues, value);
}

constexpr std::optional<IslandShapeStyle> islandShapeStyleFromRawValue(std::string_view text) {
    return caseForRawValue(kIslandShapeStyleRawValues, text);
}

// The outline's title in the interface language.
inline std::string islandShapeStyleTitle(IslandShapeStyle value) {
    switch (value) {
        case IslandShapeStyle::ridud:
            return localized("IslandShapeStyle", "Island");
        case IslandShapeStyle::pill:
            return localized("IslandShapeStyle", "Pill");
    }
    return {};
}

}  // namespace korvane
