#include "settings/capture/system_screenshot_defaults.h"

#include <algorithm>
#include <cctype>

#include "core/text/ascii_text.h"

namespace korvane {
namespace {

const std::string* textIn(const platform::PlistDictionary& domain, std::string_view key) {
    const auto found = domain.find(key);
    if (found == domain.end())
        return nullptr;
    return found->second.as<std::string>();
}

std::optional<bool> flagIn(const platform::PlistDictionary& domain, std::string_view key) {
    const auto found = domain.find(key);
    if (found == domain.end())
        return std::nullopt;
    const platform::PlistValue& value = found->second;
    if (const auto* flag = value.as<bool>())
        return *flag;
    if (const auto* integer = value.as<std::int64_t>())
        return *integer != 0;
    if (const auto* number = value.as<double>())
        return *number != 0;
    if (const auto* text = value.as<std::string>()) {
        const std::string lower = asciiLowercased(*text);
        return lower == "1" || lower == "yes" || lower == "true";
    }
    return std::nullopt;
}

// "~" and what follows it: the rest is joined to home as a relative path, so "~/Pictures" and
// "~Pictures" both name home/Pictures and "~" alone names home.
std::string expandedTilde(const std::string& location, const std::filesystem::path& home) {
    if (!location.starts_with('~'))
        return location;
    std::string_view rest(location);
    rest.remove_prefix(1);
    while (rest.starts_with('/'))
        rest.remove_prefix(1);
    while (rest.ends_with('/'))
        rest.remove_suffix(1);
    if (rest.empty())
        return home.string();
    return (home / std::filesystem::path(rest)).string();
}

}  // namespace

SystemScreenshotDefaults systemScreenshotDefaults(
    const std::optional<platform::PlistDictionary>& domain, const std::filesystem::path& home,
    const std::filesystem::path& desktop) {
    static const platform::PlistDictionary kEmpty;
    const platform::PlistDictionary& values = domain ? *domain : kEmpty;

    SystemScreenshotDefaults defaults;
    const std::string* target = textIn(values, "target-screenshot");
    if (!target)
        target = textIn(values, "target");
    defaults.savesToFolder = !target || *target == "file";

    const std::string* location = textIn(values, "location");
    defaults.folder =
        location && !location->empty() ? expandedTilde(*location, home) : desktop.string();

    const std::string* type = textIn(values, "type");
    const std::string lowerType = type ? asciiLowercased(*type) : std::string();
    defaults.format = lowerType == "jpg" || lowerType == "jpeg" ? ScreenshotFileFormat::jpeg
                                                                : ScreenshotFileFormat::png;

    defaults.showsPreview = flagIn(values, "show-thumbnail").value_or(true);
    defaults.windowShadow = !flagIn(values, "disable-shadow").value_or(false);
    return defaults;
}

}  // namespace korvane
