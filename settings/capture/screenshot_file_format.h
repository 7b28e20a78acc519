#pragma once

// The picture format screenshots are saved in. Stored as the case name; a text that names no case
// (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class ScreenshotFileFormat { png, jpeg };

inline constexpr RawValueTable<ScreenshotFileFormat, 2> kScreenshotFileFormatRawValues{{
    {ScreenshotFileFormat::png, "png"},
    {ScreenshotFileFormat::jpeg, "jpeg"},
}};

inline constexpr auto allScreenshotFileFormats = allCasesIn(kScreenshotFileFormatRawValues);

constexpr std::string_view rawValue(ScreenshotFileFormat value) {
    return rawValueIn(kScreenshotFileFormatRawValues, value);
}

constexpr std::optional<ScreenshotFileFormat> screenshotFileFormatFromRawValue(
    std::string_view text) {
    return caseForRawValue(kScreenshotFileFormatRawValues, text);
}

}  // namespace korvane
