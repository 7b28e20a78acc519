#pragma once

// The file format of screen recordings: H.264 in MP4 or HEVC in MOV. Stored as the case name; a
// text that names no case (letter case counts) gives none.

#include <optional>
#include <string>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class ScreenRecordingFormat { mp4, hevc };

inline constexpr RawValueTable<ScreenRecordingFormat, 2> kScreenRecordingFormatRawValues{{
    {ScreenRecordingFormat::mp4, "mp4"},
    {ScreenRecordingFormat::hevc, "hevc"},
}};

inline constexpr auto allScreenRecordingFormats = allCasesIn(kScreenRecordingFormatRawValues);

constexpr std::string_view rawValue(ScreenRecordingFormat value) {
    return rawValueIn(kScreenRecordingFormatRawValues, value);
}

constexpr std::optional<ScreenRecordingFormat> screenRecordingFormatFromRawValue(
    std::string_view text) {
    return caseForRawValue(kScreenRecordingFormatRawValues, text);
}

// "MP4 — Most Compatible" and "HEVC — Smaller Files", in the interface language.
std::string screenRecordingFormatTitle(ScreenRecordingFormat format);

}  // namespace korvane
