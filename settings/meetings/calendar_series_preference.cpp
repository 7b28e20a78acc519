#include "settings/meetings/calendar_series_preference.h"

#include <limits>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

// Reads an optional member into `target`; false when it is present but of another kind.
template <class T>
bool readOptional(const nlohmann::json& object, std::string_view key, T& target) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    auto value = jsonAs<T>(*found);
    if (!value)
        return false;
    target = std::move(*value);
    return true;
}

// A stored count may be anything a file holds; counting on from the largest one stays there.
void countSeriesAnswer(std::int64_t& count) {
    if (count < std::numeric_limits<std::int64_t>::max())
        ++count;
}

}  // namespace

nlohmann::json toJson(const CalendarSeriesPreference& preference) {
    nlohmann::json json{
        {"dismissals", preference.dismissals},
        {"accepts", preference.accepts},
        {"promotionOffered", preference.promotionOffered},
    };
    if (preference.mode)
        json["mode"] = rawValue(*preference.mode);
    return json;
}

std::optional<CalendarSeriesPreference> CalendarSeriesPreference::updating(
    const std::optional<CalendarSeriesPreference>& stored, CalendarSeriesResponse response) {
    // Answers never change a choice the user made for the series.
    if (stored && stored->mode)
        return std::nullopt;
    const CalendarSeriesPreference before = stored.value_or(CalendarSeriesPreference{});
    CalendarSeriesPreference after = before;
    switch (response) {
        case CalendarSeriesResponse::accepted:
            countSeriesAnswer(after.accepts);
            after.dismissals = 0;
            break;
        case CalendarSeriesResponse::skipped:
        case CalendarSeriesResponse::stoppedEarly:
            countSeriesAnswer(after.dismissals);
            after.accepts = 0;
            break;
        case CalendarSeriesResponse::unanswered:
            break;
    }
    if (after == before)
        return std::nullopt;
    return after;
}

CalendarSeriesPreference CalendarSeriesPreference::choosing(CalendarNudgeMode chosen) const {
    return {chosen, 0, 0, promotionOffered};
}

CalendarNudgeMode effectiveNudgeMode(const std::optional<CalendarSeriesPreference>& series,
                                     CalendarNudgeMode global) {
    if (!series)
        return global;
    if (series->mode)
        return *series->mode;
    return series->isSuppressed() ? CalendarNudgeMode::off : global;
}

Result<CalendarSeriesPreference> calendarSeriesPreferenceFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("a series preference must be a JSON object");
    CalendarSeriesPreference preference;
    std::string modeText;
    if (!readOptional(json, "mode", modeText) ||
        !readOptional(json, "dismissals", preference.dismissals) ||
        !readOptional(json, "accepts", preference.accepts) ||
        !readOptional(json, "promotionOffered", preference.promotionOffered)) {
        return jsonDecodeError("a series preference member has a value of the wrong kind");
    }
    const auto mode = json.find("mode");
    if (mode != json.end() && !mode->is_null()) {
        preference.mode = calendarNudgeModeFromRawValue(modeText);
        if (!preference.mode)
            return jsonDecodeError("unknown nudge mode in a series preference");
    }
    return preference;
}

nlohmann::json JsonCodec<CalendarSeriesPreference>::encode(const CalendarSeriesPreference& value) {
    return toJson(value);
}

Result<CalendarSeriesPreference> JsonCodec<CalendarSeriesPreference>::decode(
    const nlohmann::json& json) {
    return calendarSeriesPreferenceFromJson(json);
}

}  // namespace korvane
