#include "tools/weather/open_meteo/open_meteo_reply.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/json/json.h"
#include "tools/weather/open_meteo/open_meteo_conditions.h"

namespace korvane {
namespace {

using nlohmann::json;
using Column = std::vector<std::optional<double>>;

// Times beyond this many seconds from 1970 are no forecast's (about 3,000 years).
constexpr double kFarthestUnixSeconds = 1.0e11;
// A UV index beyond this is no reading; it is capped before it becomes a whole number.
constexpr double kHighestUvIndex = 100;

Unexpected<Error> badReply(const std::string& what) {
    return fail("bad-reply", "The weather service's answer " + what + ".");
}

// Reads the blocks of one reply; the first failure is kept and later reads answer nothing, so
// that the reply is read straight through and checked at the end.
class ReplyReader {
public:
    explicit ReplyReader(const json& reply) : reply_(reply) {}

    const json* block(const char* name, bool required) {
        const auto found = reply_.find(name);
        if (found == reply_.end() || found->is_null()) {
            if (required)
                failWith(fmt::format("has no \"{}\" block", name));
            return nullptr;
        }
        if (!found->is_object()) {
            failWith(fmt::format("has a \"{}\" that is no block", name));
            return nullptr;
        }
        return &*found;
    }

    // A value of the current block: none for null, or for a missing one that is not required.
    std::optional<double> value(const json& block, const char* key, bool required) {
        const auto found = block.find(key);
        if (found == block.end() || found->is_null()) {
            if (required)
                failWith(fmt::format("has no current \"{}\"", key));
            return std::nullopt;
        }
        return number(*found, key);
    }

    // A column of `count` values (a missing one that is not required: all null).
    Column column(const json& block, const char* key, std::size_t count, bool required) {
        const auto found = block.find(key);
        if (found == block.end() || found->is_null()) {
            if (required)
                failWith(fmt::format("has no \"{}\" column", key));
            return Column(count);
        }
        if (!found->is_array() || found->size() != count) {
            failWith(fmt::format("has a \"{}\" column of another length", key));
            return Column(count);
        }
        Column values;
        values.reserve(count);
        for (const json& element : *found)
            values.push_back(element.is_null() ? std::nullopt : number(element, key));
        return values;
    }

    // The length of a block's "time" column.
    std::size_t rows(const json& block) {
        const auto found = block.find("time");
        if (found == block.end() || !found->is_array()) {
            failWith("has a block without its times");
            return 0;
        }
        return found->size();
    }

    // The unit a block names for a variable, or `fallback` when it names none.
    std::string unit(const char* unitsBlock, const char* key, const char* fallback) {
        const auto units = reply_.find(unitsBlock);
        if (units == reply_.end() || !units->is_object())
            return fallback;
        return jsonGet<std::string>(*units, key).value_or(fallback);
    }

    WeatherTemperature temperature(double value, const std::string& unit) {
        if (unit == "°C")
            return {value, WeatherTemperature::Unit::celsius};
        if (unit == "°F")
            return {value, WeatherTemperature::Unit::fahrenheit};
        failWith("names a temperature unit it cannot read");
        return {};
    }
    WeatherSpeed speed(double value, const std::string& unit) {
        if (unit == "km/h")
            return {value, WeatherSpeed::Unit::kilometresPerHour};
        if (unit == "m/s")
            return {value, WeatherSpeed::Unit::metresPerSecond};
        if (unit == "mp/h" || unit == "mph")
            return {value, WeatherSpeed::Unit::milesPerHour};
        if (unit == "kn")
            return {value, WeatherSpeed::Unit::knots};
        failWith("names a speed unit it cannot read");
        return {};
    }
    WeatherLength length(double value, const std::string& unit) {
        if (unit == "mm")
            return {value, WeatherLength::Unit::millimetres};
        if (unit == "cm")
            return {value, WeatherLength::Unit::centimetres};
        if (unit == "inch" || unit == "in")
            return {value, WeatherLength::Unit::inches};
        failWith("names a length unit it cannot read");
        return {};
    }

    std::optional<WallTime> time(std::optional<double> seconds) {
        if (!seconds)
            return std::nullopt;
        if (std::abs(*seconds) > kFarthestUnixSeconds) {
            failWith("has a time beyond any forecast");
            return std::nullopt;
        }
        return WallTime(std::chrono::duration_cast<WallTime::duration>(
            std::chrono::duration<double>(*seconds)));
    }

    const std::optional<Error>& failure() const { return failure_; }

private:
    std::optional<double> number(const json& value, const char* key) {
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            failWith(fmt::format("has a \"{}\" that is no finite number", key));
            return std::nullopt;
        }
        return value.get<double>();
    }
    void failWith(const std::string& what) {
        if (!failure_)
            failure_ = badReply(what).error;
    }

    const json& reply_;
    std::optional<Error> failure_;
};

std::int64_t uvIndexOf(std::optional<double> value) {
    return std::llround(std::clamp(value.value_or(0.0), 0.0, kHighestUvIndex));
}

// A condition code as a whole number: codes are whole, and one that is not, or is out of any
// range, names no condition.
std::int64_t codeOf(double value) {
    if (value < 0 || value > 1000 || std::trunc(value) != value)
        return -1;
    return static_cast<std::int64_t>(value);
}

double chanceOf(std::optional<double> percent) {
    return percent.value_or(0.0) / 100;
}

WeatherProviderCurrent readCurrent(ReplyReader& reader, const json& current) {
    WeatherProviderCurrent read;
    const auto temperatureUnit = reader.unit("current_units", "temperature_2m", "°C");
    const auto speedUnit = reader.unit("current_units", "wind_speed_10m", "km/h");
    read.temperature = reader.temperature(reader.value(current, "temperature_2m", true).value_or(0),
                                          temperatureUnit);
    read.apparentTemperature =
        reader.temperature(reader.value(current, "apparent_temperature", true).value_or(0),
                           reader.unit("current_units", "apparent_temperature", "°C"));
    read.dewPoint = reader.temperature(reader.value(current, "dew_point_2m", true).value_or(0),
                                       reader.unit("current_units", "dew_point_2m", "°C"));
    read.humidity = chanceOf(reader.value(current, "relative_humidity_2m", true));
    read.uvIndex = uvIndexOf(reader.value(current, "uv_index", false));
    read.uvCategoryDescription = openMeteoUvCategory(read.uvIndex);
    read.wind.speed =
        reader.speed(reader.value(current, "wind_speed_10m", true).value_or(0), speedUnit);
    if (const auto gust = reader.value(current, "wind_gusts_10m", false))
        read.wind.gust =
            reader.speed(*gust, reader.unit("current_units", "wind_gusts_10m", "km/h"));
    const double direction = reader.value(current, "wind_direction_10m", true).value_or(0);
    read.wind.direction = {direction, WeatherAngle::Unit::degrees};
    read.wind.compassAbbreviation = openMeteoCompass(direction);
    const auto code = reader.value(current, "weather_code", true);
    const bool daytime = reader.value(current, "is_day", false).value_or(1) != 0;
    const OpenMeteoCondition condition = openMeteoCondition(code ? codeOf(*code) : -1, daytime);
    read.symbolName = condition.symbolName;
    read.conditionDescription = condition.text;
    return read;
}

std::vector<WeatherProviderHour> readHours(ReplyReader& reader, const json& hourly, WallTime start,
                                           WallTime end) {
    const std::size_t count = reader.rows(hourly);
    const Column times = reader.column(hourly, "time", count, true);
    const Column temperatures = reader.column(hourly, "temperature_2m", count, true);
    const Column codes = reader.column(hourly, "weather_code", count, true);
    const Column chances = reader.column(hourly, "precipitation_probability", count, false);
    const Column amounts = reader.column(hourly, "precipitation", count, false);
    const Column snowfalls = reader.column(hourly, "snowfall", count, false);
    const Column uvIndexes = reader.column(hourly, "uv_index", count, false);
    const Column daytimes = reader.column(hourly, "is_day", count, false);
    const auto temperatureUnit = reader.unit("hourly_units", "temperature_2m", "°C");
    const auto amountUnit = reader.unit("hourly_units", "precipitation", "mm");
    const auto snowfallUnit = reader.unit("hourly_units", "snowfall", "cm");

    std::vector<WeatherProviderHour> hours;
    for (std::size_t i = 0; i < count && !reader.failure(); ++i) {
        const auto date = reader.time(times[i]);
        if (!date || *date < start || *date > end || !temperatures[i] || !codes[i])
            continue;
        const OpenMeteoCondition condition =
            openMeteoCondition(codeOf(*codes[i]), daytimes[i].value_or(1) != 0);
        hours.push_back(WeatherProviderHour{
            .date = *date,
            .temperature = reader.temperature(*temperatures[i], temperatureUnit),
            .symbolName = condition.symbolName,
            .conditionDescription = condition.text,
            .precipitationChance = chanceOf(chances[i]),
            .precipitation = condition.precipitation,
            .precipitationAmount = reader.length(amounts[i].value_or(0), amountUnit),
            .snowfallAmount = reader.length(snowfalls[i].value_or(0), snowfallUnit),
            .uvIndex = uvIndexOf(uvIndexes[i]),
        });
    }
    return hours;
}

std::vector<WeatherProviderDay> readDays(ReplyReader& reader, const json& daily) {
    const std::size_t count = reader.rows(daily);
    const Column times = reader.column(daily, "time", count, true);
    const Column codes = reader.column(daily, "weather_code", count, true);
    const Column highs = reader.column(daily, "temperature_2m_max", count, true);
    const Column lows = reader.column(daily, "temperature_2m_min", count, true);
    const Column chances = reader.column(daily, "precipitation_probability_max", count, false);
    const Column sunrises = reader.column(daily, "sunrise", count, false);
    const Column sunsets = reader.column(daily, "sunset", count, false);
    const Column uvIndexes = reader.column(daily, "uv_index_max", count, false);
    const auto highUnit = reader.unit("daily_units", "temperature_2m_max", "°C");
    const auto lowUnit = reader.unit("daily_units", "temperature_2m_min", "°C");

    std::vector<WeatherProviderDay> days;
    for (std::size_t i = 0; i < count && days.size() < kOpenMeteoMostDays && !reader.failure();
         ++i) {
        const auto date = reader.time(times[i]);
        if (!date || !highs[i] || !lows[i] || !codes[i])
            continue;
        const OpenMeteoCondition condition = openMeteoCondition(codeOf(*codes[i]), true);
        days.push_back(WeatherProviderDay{
            .date = *date,
            .highTemperature = reader.temperature(*highs[i], highUnit),
            .lowTemperature = reader.temperature(*lows[i], lowUnit),
            .symbolName = condition.symbolName,
            .conditionDescription = condition.text,
            .precipitationChance = chanceOf(chances[i]),
            .precipitation = condition.precipitation,
            .sunrise = reader.time(sunrises[i]),
            .sunset = reader.time(sunsets[i]),
            .uvIndex = uvIndexOf(uvIndexes[i]),
        });
    }
    return days;
}

}  // namespace

Result<WeatherProviderAnswer> openMeteoAnswer(std::string_view body, WallTime hourlyStart,
                                              WallTime hourlyEnd) {
    auto parsed = parseJson(body);
    if (!parsed)
        return badReply("is not JSON");
    if (!parsed->is_object())
        return badReply("is not a JSON object");
    ReplyReader reader(*parsed);
    WeatherProviderAnswer answer;
    if (const json* current = reader.block("current", true))
        answer.current = readCurrent(reader, *current);
    if (const json* hourly = reader.block("hourly", true))
        answer.hourly = readHours(reader, *hourly, hourlyStart, hourlyEnd);
    if (const json* daily = reader.block("daily", false))
        answer.daily = readDays(reader, *daily);
    if (reader.failure())
        return fail(*reader.failure());
    return answer;
}

}  // namespace korvane
