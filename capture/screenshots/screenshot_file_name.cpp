#include "capture/screenshots/screenshot_file_name.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/format/clock_time_text.h"
#include "core/localized.h"

namespace korvane {

std::string withoutPathSeparators(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\0'; }, '-');
    return name;
}

std::string capturedFileName(std::string_view nameFormat, WallTime date, std::string_view locale,
                             std::string_view timeZone) {
    // Translators may give their language's own pattern, as the desktop writes dates there.
    const std::string pattern = localized("ScreenshotFileName", "yyyy-MM-dd");
    std::string datePart = posixDateText(date, pattern, timeZone);
    if (datePart.empty())
        datePart = posixDateText(date, "yyyy-MM-dd", timeZone);
    std::string timePart = mediumTimeText(date, locale, timeZone);
    std::replace(timePart.begin(), timePart.end(), ':', '.');
    return withoutPathSeparators(fmt::format(fmt::runtime(nameFormat), datePart, timePart));
}

std::string screenshotFileName(WallTime date, std::string_view locale, std::string_view timeZone) {
    return capturedFileName(localized("ScreenshotFileName", "Screenshot {} at {}"), date, locale,
                            timeZone);
}

}  // namespace korvane
