#pragma once

// How the island's downloads page lays out its files. Stored as the case name; a text that names no
// case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class DownloadsViewStyle { icons, list };

inline constexpr RawValueTable<DownloadsViewStyle, 2> kDownloadsViewStyleRawValues{{
    {DownloadsViewStyle::icons, "icons"},
    {DownloadsViewStyle::list, "list"},
}};

inline constexpr auto allDownloadsViewStyles = allCasesIn(kDownloadsViewStyleRawValues);

constexpr std::string_view rawValue(DownloadsViewStyle value) {
    return rawValueIn(kDownloadsViewStyleRawValues, value);
}

constexpr std::optional<DownloadsViewStyle> downloadsViewStyleFromRawValue(std::string_view text) {
    return caseForRawValue(kDownloadsViewStyleRawValues, text);
}

}  // namespace korvane
