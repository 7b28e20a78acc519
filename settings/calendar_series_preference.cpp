#include "settings/calendar_series_preference.h"

#include <string>
#include <string_view>

#include "core/json.h"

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

}  // namespace korvane
