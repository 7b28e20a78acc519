#include "assistant/history/saved_session_row_texts.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>

#include "assistant/sessions/assistant_session_record.h"
#include "core/format/clock_time_text.h"

namespace korvane {

std::string minutesAndSecondsText(double seconds) {
    const auto whole =
        std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(seconds) : 0;
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string savedSessionDateText(const AssistantSessionRecord& record,
                                 const SessionTextPlace& place) {
    std::string text = abbreviatedDateTimeText(record.startedAt, place.locale, place.timeZone);
    if (const double length = record.duration(); length >= 1)
        text += " \u00b7 " + minutesAndSecondsText(length);
    return text + " \u00b7";
}

std::string savedSessionAnswerCaption(const AssistantSessionAnswer& answer,
                                      const SessionTextPlace& place) {
    return shortTimeText(answer.date, place.locale, place.timeZone) + " \u00b7 " + answer.model;
}

}  // namespace korvane
