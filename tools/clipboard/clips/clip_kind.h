#pragma once

// ClipKind: what a clip holds. The raw values are the stored texts of "clips.json"; the case order
// is the order wherever every kind is listed. Plain values, any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class ClipKind { text, link, image, files, color };

inline constexpr RawValueTable<ClipKind, 5> kClipKindRawValues{{
    {ClipKind::text, "text"},
    {ClipKind::link, "link"},
    {ClipKind::image, "image"},
    {ClipKind::files, "files"},
    {ClipKind::color, "color"},
}};

inline constexpr auto allClipKinds = allCasesIn(kClipKindRawValues);

constexpr std::string_view rawValue(ClipKind kind) {
    return rawValueIn(kClipKindRawValues, kind);
}

constexpr std::optional<ClipKind> clipKindFromRawValue(std::string_view text) {
    return caseForRawValue(kClipKindRawValues, text);
}

// The localized title of the kind for `count` clips: "File" below two files, "Files" from two.
std::string clipKindTitle(ClipKind kind, int count = 1);

}  // namespace korvane
