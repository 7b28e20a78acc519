#include "tools/weather/weather_snapshot_json.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/http/url.h"
#include "core/json/json.h"
#include "core/time/reference_date.h"

namespace korvane {
namespace {

using nlohmann::json;

// Seconds since the reference date beyond this are no time a reading holds (about 285 years
// either way, inside what a WallTime of nanoseconds holds).
constexpr double kFarthestSeconds = 9.0e9;

// Writes the records, remembering whether a number was not finite.
class Writer {
public:
    json real(double value) {
        if (!std::isfinite(value))
            finite_ = false;
        return value;
    }
    json time(WallTime moment) { return real(secondsSinceReferenceDate(moment)); }
    bool finite() const { return finite_; }

    json wind(const WeatherWind& wind) {
        json object{{"kilometresPerHour", real(wind.kilometresPerHour)},
                    {"directionDegrees", real(wind.directionDegrees)},
                    {"compass", wind.compass}};
        if (wind.gustKilometresPerHour)
            object["gustKilometresPerHour"] = real(*wind.gustKilometresPerHour);
        return object;
    }
    json details(const WeatherDetails& details) {
        return {{"apparentCelsius", real(details.apparentCelsius)},
                {"humidity", real(details.humidity)},
                {"dewPointCelsius", real(details.dewPointCelsius)},
                {"uvIndex", details.uvIndex},
                {"uvCategoryText", details.uvCategoryText},
                {"wind", wind(details.wind)}};
    }
    json hour(const WeatherHour& hour) {
        return {{"date", time(hour.date)},
                {"celsius", real(hour.celsius)},
                {"symbolName", hour.symbolName},
                {"conditionText", hour.conditionText},
                {"precipitationChance", real(hour.precipitationChance)},
                {"precipitation", rawValue(hour.precipitation)},
                {"precipitationMillimetres", real(hour.precipitationMillimetres)},
                {"snowfallMillimetres", real(hour.snowfallMillimetres)},
                {"uvIndex", hour.uvIndex}};
    }
    json day(const WeatherDay& day) {
        json object{{"date", time(day.date)},
                    {"highCelsius", real(day.highCelsius)},
                    {"lowCelsius", real(day.lowCelsius)},
                    {"symbolName", day.symbolName},
                    {"conditionText", day.conditionText},
                    {"precipitationChance", real(day.precipitationChance)},
                    {"precipitation", rawValue(day.precipitation)},
                    {"uvIndex", day.uvIndex}};
        if (day.sunrise)
            object["sunrise"] = time(*day.sunrise);
        if (day.sunset)
            object["sunset"] = time(*day.sunset);
        return object;
    }
    json minute(const WeatherMinute& minute) {
        return {{"date", time(minute.date)},
                {"precipitationChance", real(minute.precipitationChance)},
                {"millimetresPerHour", real(minute.millimetresPerHour)},
                {"precipitation", rawValue(minute.precipitation)}};
    }
    json alert(const WeatherAlertInfo& alert) {
        json object{{"summary", alert.summary},
                    {"source", alert.source},
                    {"severity", rawValue(alert.severity)},
                    {"detailsURL", alert.detailsURL}};
        if (alert.region)
            object["region"] = *alert.region;
        return object;
    }

    template <class T, class Write>
    json list(const std::vector<T>& items, Write write) {
        json array = json::array();
        for (const T& item : items)
            array.push_back((this->*write)(item));
        return array;
    }

private:
    bool finite_ = true;
};

// Reads the fields of one record object. The first failure is kept and every later read answers
// a default, so a record reads straight through and is checked once at its end.
class Fields {
public:
    Fields(const json& object, const char* record, std::optional<Error>& failure)
        : object_(object), record_(record), failure_(failure) {
        if (!object_.is_object())
            failWith("is not an object");
    }

    // The member, or null when it is missing or null; a required one then fails the record.
    const json* member(const char* key, bool required) {
        if (failure_ || !object_.is_object())
            return nullptr;
        const auto found = object_.find(key);
        if (found == object_.end() || found->is_null()) {
            if (required)
                failWith(fmt::format("has no \"{}\"", key));
            return nullptr;
        }
        return &*found;
    }

    double real(const char* key) { return optionalReal(key, true).value_or(0); }
    std::optional<double> optionalReal(const char* key, bool required = false) {
        const json* value = member(key, required);
        if (!value)
            return std::nullopt;
        if (!value->is_number() || !std::isfinite(value->get<double>())) {
            failWith(fmt::format("has a \"{}\" that is no finite number", key));
            return std::nullopt;
        }
        return value->get<double>();
    }
    std::int64_t whole(const char* key) {
        const json* value = member(key, true);
        if (!value)
            return 0;
        const auto number = jsonAs<std::int64_t>(*value);
        if (!number)
            failWith(fmt::format("has a \"{}\" that is no whole number", key));
        return number.value_or(0);
    }
    std::string text(const char* key) { return optionalText(key, true).value_or(""); }
    std::optional<std::string> optionalText(const char* key, bool required = false) {
        const json* value = member(key, required);
        if (!value)
            return std::nullopt;
        if (!value->is_string()) {
            failWith(fmt::format("has a \"{}\" that is no text", key));
            return std::nullopt;
        }
        return value->get<std::string>();
    }
    WallTime time(const char* key) { return optionalTime(key, true).value_or(WallTime{}); }
    std::optional<WallTime> optionalTime(const char* key, bool required = false) {
        const auto seconds = optionalReal(key, required);
        if (!seconds)
            return std::nullopt;
        if (std::abs(*seconds) > kFarthestSeconds) {
            failWith(fmt::format("has a \"{}\" beyond any reading's time", key));
            return std::nullopt;
        }
        // To the nearest microsecond: the time a reading held, which its seconds carry exactly.
        const auto micros = std::chrono::microseconds(std::llround(*seconds * 1e6));
        return wallTimeFromReferenceSeconds(0) + micros;
    }
    template <class E, std::size_t N>
    E kind(const char* key, const RawValueTable<E, N>& table, E unnamed) {
        const json* value = member(key, true);
        if (!value)
            return unnamed;
        if (!value->is_string()) {
            failWith(fmt::format("has a \"{}\" that is no text", key));
            return unnamed;
        }
        return caseForRawValue(table, value->get_ref<const std::string&>()).value_or(unnamed);
    }
    std::string webAddress(const char* key) {
        std::string address = text(key);
        if (!failure_ && !urlParts(address))
            failWith(fmt::format("has a \"{}\" that is no web address", key));
        return address;
    }

    bool failed() const { return failure_.has_value(); }

private:
    void failWith(const std::string& what) {
        if (!failure_)
            failure_ = Error{"invalid-value", fmt::format("a weather {} {}", record_, what)};
    }

    const json& object_;
    const char* record_;
    std::optional<Error>& failure_;
};

WeatherWind readWind(const json& object, std::optional<Error>& failure) {
    Fields fields(object, "wind", failure);
    WeatherWind wind;
    wind.kilometresPerHour = fields.real("kilometresPerHour");
    wind.gustKilometresPerHour = fields.optionalReal("gustKilometresPerHour");
    wind.directionDegrees = fields.real("directionDegrees");
    wind.compass = fields.text("compass");
    return wind;
}

WeatherDetails readDetails(const json& object, std::optional<Error>& failure) {
    Fields fields(object, "details record", failure);
    WeatherDetails details;
    details.apparentCelsius = fields.real("apparentCelsius");
    details.humidity = fields.real("humidity");
    details.dewPointCelsius = fields.real("dewPointCelsius");
    details.uvIndex = fields.whole("uvIndex");
    details.uvCategoryText = fields.text("uvCategoryText");
    if (const json* wind = fields.member("wind", true))
        details.wind = readWind(*wind, failure);
    return details;
}

WeatherHour readHour(const json& object, std::optional<Error>& failure) {
    Fields fields(object, "hour", failure);
    WeatherHour hour;
    hour.date = fields.time("date");
    hour.celsius = fields.real("celsius");
    hour.symbolName = fields.text("symbolName");
    hour.conditionText = fields.text("conditionText");
    hour.precipitationChance = fields.real("precipitationChance");
    hour.precipitation =
        fields.kind("precipitation", kWeatherPrecipitationRawValues, WeatherPrecipitation::mixed);
    hour.precipitationMillimetres = fields.real("precipitationMillimetres");
    hour.snowfallMillimetres = fields.real("snowfallMillimetres");
    hour.uvIndex = fields.whole("uvIndex");
    return hour;
}

WeatherDay readDay(const json& object, std::optional<Error>& failure) {
    Fields fields(object, "day", failure);
    WeatherDay day;
    day.date = fields.time("date");
    day.highCelsius = fields.real("highCelsius");
    day.lowCelsius = fields.real("lowCelsius");
    day.symbolName = fields.text("symbolName");
    day.conditionText = fields.text("conditionText");
    day.precipitationChance = fields.real("precipitationChance");
    day.precipitation =
        fields.kind("precipitation", kWeatherPrecipitationRawValues, WeatherPrecipitation::mixed);
    day.sunrise = fields.optionalTime("sunrise");
    day.sunset = fields.optionalTime("sunset");
    day.uvIndex = fields.whole("uvIndex");
    return day;
}

WeatherMinute readMinute(const json& object, std::optional<Error>& failure) {
    Fields fields(object, "minute", failure);
    WeatherMinute minute;
    minute.date = fields.time("date");
    minute.precipitationChance = fields.real("precipitationChance");
    minute.millimetresPerHour = fields.real("millimetresPerHour");
    minute.precipitation =
        fields.kind("precipitation", kWeatherPrecipitationRawValues, WeatherPrecipitation::mixed);
    return minute;
}

WeatherAlertInfo readAlert(const json& object, std::optional<Error>& failure) {
    Fields fields(object, "alert", failure);
    WeatherAlertInfo alert;
    alert.summary = fields.text("summary");
    alert.source = fields.text("source");
    alert.region = fields.optionalText("region");
    alert.severity =
        fields.kind("severity", kWeatherAlertSeverityRawValues, WeatherAlertSeverity::unknown);
    alert.detailsURL = fields.webAddress("detailsURL");
    return alert;
}

// A list member: none when missing or null; a value that is no array fails the record.
template <class T>
std::optional<std::vector<T>> readList(Fields& fields, const char* key,
                                       T (*read)(const json&, std::optional<Error>&),
                                       std::optional<Error>& failure) {
    const json* array = fields.member(key, false);
    if (!array)
        return std::nullopt;
    std::vector<T> items;
    if (!array->is_array()) {
        failure = Error{"invalid-value", fmt::format("a weather reading's \"{}\" is no list", key)};
        return items;
    }
    items.reserve(array->size());
    for (const json& element : *array) {
        items.push_back(read(element, failure));
        if (failure)
            break;
    }
    return items;
}

}  // namespace

Result<json> weatherSnapshotToJson(const WeatherSnapshot& snapshot) {
    Writer write;
    json object{{"place", snapshot.place},
                {"celsius", write.real(snapshot.celsius)},
                {"symbolName", snapshot.symbolName},
                {"conditionText", snapshot.conditionText},
                {"capturedAt", write.time(snapshot.capturedAt)},
                {"hours", write.list(snapshot.hours, &Writer::hour)},
                {"days", write.list(snapshot.days, &Writer::day)}};
    if (snapshot.highCelsius)
        object["highCelsius"] = write.real(*snapshot.highCelsius);
    if (snapshot.lowCelsius)
        object["lowCelsius"] = write.real(*snapshot.lowCelsius);
    if (snapshot.timeZoneIdentifier)
        object["timeZoneIdentifier"] = *snapshot.timeZoneIdentifier;
    if (snapshot.details)
        object["details"] = write.details(*snapshot.details);
    if (snapshot.minutes)
        object["minutes"] = write.list(*snapshot.minutes, &Writer::minute);
    if (snapshot.alerts)
        object["alerts"] = write.list(*snapshot.alerts, &Writer::alert);
    if (!write.finite())
        return fail("not-finite", "A weather reading with a number that is not finite.");
    return object;
}

Result<WeatherSnapshot> weatherSnapshotFromJson(const json& object) {
    std::optional<Error> failure;
    Fields fields(object, "reading", failure);
    WeatherSnapshot snapshot;
    snapshot.place = fields.text("place");
    snapshot.celsius = fields.real("celsius");
    snapshot.highCelsius = fields.optionalReal("highCelsius");
    snapshot.lowCelsius = fields.optionalReal("lowCelsius");
    snapshot.symbolName = fields.text("symbolName");
    snapshot.conditionText = fields.text("conditionText");
    snapshot.capturedAt = fields.time("capturedAt");
    snapshot.timeZoneIdentifier = fields.optionalText("timeZoneIdentifier");
    if (const json* details = fields.member("details", false))
        snapshot.details = readDetails(*details, failure);
    snapshot.hours =
        readList(fields, "hours", readHour, failure).value_or(std::vector<WeatherHour>{});
    snapshot.days = readList(fields, "days", readDay, failure).value_or(std::vector<WeatherDay>{});
    snapshot.minutes = readList(fields, "minutes", readMinute, failure);
    snapshot.alerts = readList(fields, "alerts", readAlert, failure);
    if (failure)
        return fail(*failure);
    return snapshot;
}

}  // namespace korvane
