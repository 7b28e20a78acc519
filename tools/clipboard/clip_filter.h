#pragma once

// ClipFilter: the clipboard page's filter, stored by its raw value. Any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/storage/raw_value.h"
#include "tools/clipboard/clips/clip.h"

namespace korvane {

enum class ClipFilter { all, pinned, text, links, images, files, colors };

inline constexpr RawValueTable<ClipFilter, 7> kClipFilterRawValues{{
    {ClipFilter::all, "all"},
    {ClipFilter::pinned, "pinned"},
    {ClipFilter::text, "text"},
    {ClipFilter::links, "links"},
    {ClipFilter::images, "images"},
    {ClipFilter::files, "files"},
    {ClipFilter::colors, "colors"},
}};

inline constexpr auto allClipFilters = allCasesIn(kClipFilterRawValues);

constexpr std::string_view rawValue(ClipFilter filter) {
    return rawValueIn(kClipFilterRawValues, filter);
}

// The localized title ("All", "Pinned", ...).
std::string clipFilterTitle(ClipFilter filter);
// The symbol name, none for `all`.
std::optional<std::string_view> clipFilterSymbolName(ClipFilter filter);
// The clips the filter keeps, in list order.
std::vector<Clip> applyClipFilter(ClipFilter filter, const std::vector<Clip>& clips);
bool clipFilterKeeps(ClipFilter filter, const Clip& clip);

}  // namespace korvane
