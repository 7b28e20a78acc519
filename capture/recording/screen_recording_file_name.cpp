#include "capture/recording/screen_recording_file_name.h"

#include <fmt/format.h>

#include <algorithm>

#include "capture/screenshots/screenshot_file_name.h"
#include "core/clock_time_text.h"
#include "core/localized.h"

namespace korvane {

std::string screenRecordingFileName(WallTime date, std::string_view locale,
                                    std::string_view timeZone) {
    // The same date pattern as screenshot names, so that both sort together in one folder.
    const std::string pattern = localized("ScreenshotFileName", "yyyy-MM-dd");
    std::string datePart = posixDateText(date, pattern, timeZone);
    if (datePart.empty())
        datePart = posixDateText(date, "yyyy-MM-dd", timeZone);
    std::string timePart = mediumTimeText(date, locale, timeZone);
    std::replace(timePart.begin(), timePart.end(), ':', '.');
    return withoutPathSeparators(
        fmt::format(fmt::runtime(localized("ScreenRecordingFileName", "Screen Recording {} at {}")),
                    datePart, timePart));
}

}  // namespace korvane
