#pragma once

// The outline of the camera mirror window. Stored as the case name; a text that names no case
// (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class CameraMirrorShape { rectangle, square, circle };

inline constexpr RawValueTable<CameraMirrorShape, 3> kCameraMirrorShapeRawValues{{
    {CameraMirrorShape::rectangle, "rectangle"},
    {CameraMirrorShape::square, "square"},
    {CameraMirrorShape::circle, "circle"},
}};

inline constexpr auto allCameraMirrorShapes = allCasesIn(kCameraMirrorShapeRawValues);

constexpr std::string_view rawValue(CameraMirrorShape value) {
    return rawValueIn(kCameraMirrorShapeRawValues, value);
}

constexpr std::optional<CameraMirrorShape> cameraMirrorShapeFromRawValue(std::string_view text) {
    return caseForRawValue(kCameraMirrorShapeRawValues, text);
}

}  // namespace korvane
