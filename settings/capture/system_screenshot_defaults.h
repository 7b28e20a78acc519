#pragma once

// The defaults of five screenshot settings and of the recording folder, taken from the system
// screenshot tool's preferences (the foreign user-defaults domain "com.apple.screencapture") so
// that, until the user sets them, they match that tool. On Linux the domain is normally absent,
// which gives: save to the Desktop folder as PNG, with preview and window shadow. Pure function,
// safe from any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/plist_value.h"
#include "settings/capture/screenshot_file_format.h"

namespace korvane {

inline constexpr std::string_view kSystemScreenshotDomain = "com.apple.screencapture";

struct SystemScreenshotDefaults {
    bool savesToFolder = true;
    std::string folder;
    ScreenshotFileFormat format = ScreenshotFileFormat::png;
    bool showsPreview = true;
    bool windowShadow = true;

    bool operator==(const SystemScreenshotDefaults&) const = default;
};

// `domain` none counts as an empty domain. Keys read:
//   "target-screenshot", else "target" (text): saves to folder unless the text is other than
//       "file"; true when neither holds a text;
//   "location" (text, not empty): the folder, a leading "~" standing for `home` (the rest is
//       joined to it as a relative path); otherwise `desktop`, the user's Desktop folder;
//   "type" (text, any letter case): "jpg" or "jpeg" give jpeg, anything else png;
//   "show-thumbnail" (flag): true when absent or unreadable;
//   "disable-shadow" (flag): the shadow is off only when this reads as true.
// A flag here is a boolean, a number (non-zero is true) or a text that is "1", "yes" or "true" in
// any letter case (any other text is false); other values count as absent.
SystemScreenshotDefaults systemScreenshotDefaults(
    const std::optional<platform::PlistDictionary>& domain, const std::filesystem::path& home,
    const std::filesystem::path& desktop);

}  // namespace korvane
