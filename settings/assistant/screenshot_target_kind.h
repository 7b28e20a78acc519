#pragma once

// What a screen capture of the assistant takes: the whole screen or the front window. Stored as the
// case name; a text that names no case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class ScreenshotTargetKind { screen, frontWindow };

inline constexpr RawValueTable<ScreenshotTargetKind, 2> kScreenshotTargetKindRawValues{{
    {ScreenshotTargetKind::screen, "screen"},
    {ScreenshotTargetKind::frontWindow, "frontWindow"},
}};

inline constexpr auto allScreenshotTargetKinds = allCasesIn(kScreenshotTargetKindRawValues);

constexpr std::string_view rawValue(ScreenshotTargetKind value) {
    return rawValueIn(kScreenshotTargetKindRawValues, value);
}

constexpr std::optional<ScreenshotTargetKind> screenshotTargetKindFromRawValue(
    std::string_view text) {
    return caseForRawValue(kScreenshotTargetKindRawValues, text);
}

}  // namespace korvane
