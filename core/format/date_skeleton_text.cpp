#include "core/format/date_skeleton_text.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>

#include "core/format/icu_date_formats.h"

namespace korvane {

std::string skeletonDateText(WallTime moment, std::string_view skeleton, std::string_view locale,
                             std::string_view timeZone) {
    icu::DateFormat* format = cachedSkeletonFormat(skeleton, locale);
    if (!format)
        return {};
    format->setTimeZone(cachedTimeZone(timeZone));
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(millis), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace korvane
