#include "app/settings_window/island/form/island_settings_paths.h"

#include <fmt/format.h>

#include <algorithm>

namespace korvane {

std::string trimmedText(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string hexColorText(double red, double green, double blue) {
    const auto channel = [](double value) {
        return static_cast<int>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(red), channel(green), channel(blue));
}

std::string parentFolderPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string folderDisplayName(const std::string& path) {
    const auto end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return path.empty() ? std::string() : std::string("/");
    const auto slash = path.find_last_of('/', end);
    return path.substr(slash == std::string::npos ? 0 : slash + 1,
                       end - (slash == std::string::npos ? 0 : slash + 1) + 1);
}

}  // namespace korvane
