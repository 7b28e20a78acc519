#include "core/format/date_skeleton_text.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>

namespace korvane {

std::string skeletonDateText(WallTime moment, std::string_view skeleton, std::string_view locale,
                             std::string_view timeZone) {
    const icu::Locale icuLocale =
        locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString icuSkeleton = icu::UnicodeString::fromUTF8(
        icu::StringPiece(skeleton.data(), static_cast<int32_t>(skeleton.size())));
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icuSkeleton, icuLocale, status));
    if (U_FAILURE(status) || !format)
        return {};
    if (!timeZone.empty()) {
        format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
            icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size())))));
    }
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(millis), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace korvane
