#include "settings/storage/settings_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/logger.h"
#include "settings/shortcuts/shortcut_storage.h"
#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

// Whether a double holds this integer exactly (no rounding on the way there and back).
bool exactAsDouble(std::int64_t integer) {
    const double number = static_cast<double>(integer);
    // 2^63 itself does not fit an int64; every double below it with an integral value does.
    if (number >= 9223372036854775808.0)
        return false;
    return static_cast<std::int64_t>(number) == integer;
}

std::string numberText(double number) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    if (error != std::errc())
        return {};
    return std::string(buffer, end);
}

}  // namespace

bool SettingsReader::has(std::string_view key) const {
    return defaults_.get(key).has_value();
}

std::optional<bool> SettingsReader::flag(std::string_view key) const {
    const auto value = defaults_.get(key);
    if (!value)
        return std::nullopt;
    if (const auto* flag = value->as<bool>())
        return *flag;
    if (const auto* integer = value->as<std::int64_t>()) {
        if (*integer == 0 || *integer == 1)
            return *integer == 1;
    }
    if (const auto* number = value->as<double>()) {
        if (*number == 0.0 || *number == 1.0)
            return *number == 1.0;
    }
    return std::nullopt;
}

std::optional<double> SettingsReader::number(std::string_view key) const {
    const auto value = defaults_.get(key);
    if (!value)
        return std::nullopt;
    if (const auto* number = value->as<double>())
        return *number;
    if (const auto* integer = value->as<std::int64_t>()) {
        if (exactAsDouble(*integer))
            return static_cast<double>(*integer);
    }
    return std::nullopt;
}

std::optional<std::int64_t> SettingsReader::wholeNumber(std::string_view key) const {
    const auto value = defaults_.get(key);
    if (!value)
        return std::nullopt;
    if (const auto* integer = value->as<std::int64_t>())
        return *integer;
    if (const auto* number = value->as<double>()) {
        // -2^63 <= n < 2^63 with no fraction.
        if (std::isfinite(*number) && std::trunc(*number) == *number &&
            *number >= -9223372036854775808.0 && *number < 9223372036854775808.0)
            return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
}

std::optional<std::string> SettingsReader::text(std::string_view key) const {
    const auto value = defaults_.get(key);
    if (!value)
        return std::nullopt;
    if (const auto* text = value->as<std::string>())
        return *text;
    if (const auto* integer = value->as<std::int64_t>())
        return std::to_string(*integer);
    if (const auto* number = value->as<double>())
        return numberText(*number);
    return std::nullopt;
}

std::optional<std::vector<std::string>> SettingsReader::textList(std::string_view key) const {
    const auto array = defaults_.arrayFor(key);
    if (!array)
        return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(array->size());
    for (const auto& element : *array) {
        const auto* text = element.as<std::string>();
        if (!text)
            return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

std::optional<std::vector<double>> SettingsReader::numberList(std::string_view key) const {
    const auto array = defaults_.arrayFor(key);
    if (!array)
        return std::nullopt;
    std::vector<double> numbers;
    numbers.reserve(array->size());
    for (const auto& element : *array) {
        if (const auto* number = element.as<double>()) {
            numbers.push_back(*number);
        } else if (const auto* integer = element.as<std::int64_t>()) {
            numbers.push_back(static_cast<double>(*integer));
        } else {
            return std::nullopt;
        }
    }
    return numbers;
}

std::optional<platform::PlistData> SettingsReader::data(std::string_view key) const {
    return defaults_.dataFor(key);
}

void SettingsReader::reportUndecodable(std::string_view key, const Error& error) {
    static const Logger logger("app.korvane", "AppSettings");
    logger.warning(
        "The stored value of {} cannot be read ({}); the setting starts from its default", key,
        error.message);
}

void SettingsLoad::reportPartlyRead(std::string_view key, std::string_view reason) {
    static const Logger logger("app.korvane", "AppSettings");
    logger.warning(
        "The stored value of {} is read only in part ({}); it is kept under {}.unreadable before "
        "the setting is next written",
        key, reason, key);
}

std::optional<Shortcut> SettingsReader::shortcut(std::string_view key) const {
    return decodeShortcut(data(key));
}

}  // namespace korvane
