#include "island/tools/battery/battery_texts.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <algorithm>

#include "core/format/format_locale.h"
#include "core/format/percent_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {

std::string batteryStateText(const ComputerBattery& battery) {
    switch (battery.state) {
        case BatteryChargeState::discharging:
            return localized("BatteryTexts", "On Battery");
        case BatteryChargeState::charging:
            return localized("BatteryTexts", "Charging");
        case BatteryChargeState::charged:
            return localized("BatteryTexts", "Fully Charged");
        case BatteryChargeState::notCharging:
            return localized("BatteryTexts", "Not Charging");
    }
    return localized("BatteryTexts", "On Battery");
}

std::optional<std::string> batteryRemainingText(const ComputerBattery& battery,
                                                std::string_view locale) {
    if (battery.state == BatteryChargeState::charged ||
        battery.state == BatteryChargeState::notCharging) {
        return std::nullopt;
    }
    if (!battery.minutesRemaining)
        return localized("BatteryTexts", "Calculating\u2026");
    const std::string duration =
        shortDurationText(static_cast<double>(*battery.minutesRemaining) * 60.0, locale);
    const std::string pattern = battery.state == BatteryChargeState::charging
                                    ? localized("BatteryTexts", "{} until full")
                                    : localized("BatteryTexts", "{} left");
    return fmt::format(fmt::runtime(pattern), duration);
}

std::string batteryStatusLine(const ComputerBattery& battery, std::string_view locale) {
    std::string line = batteryStateText(battery);
    if (const auto remaining = batteryRemainingText(battery, locale))
        line += ", " + *remaining;
    return line;
}

std::optional<std::string> batteryPartLabel(BatteryAccessory::Part part) {
    switch (part) {
        case BatteryAccessory::Part::left:
            return localized("BatteryTexts", "Left");
        case BatteryAccessory::Part::right:
            return localized("BatteryTexts", "Right");
        case BatteryAccessory::Part::chargingCase:
            return localized("BatteryTexts", "Case");
        case BatteryAccessory::Part::whole:
        case BatteryAccessory::Part::buds:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string batteryLevelText(const BatteryAccessory::Level& level, std::string_view locale) {
    std::string text = formatPercent(static_cast<int>(level.percent), locale);
    if (const auto label = batteryPartLabel(level.part))
        text = *label + " " + text;
    if (level.isCharging)
        text += ", " + localized("BatteryTexts", "Charging");
    return text;
}

std::string batteryLevelsText(const BatteryAccessory& accessory, std::string_view locale) {
    std::string text;
    for (const auto& level : accessory.levels) {
        if (!text.empty())
            text += "; ";
        text += batteryLevelText(level, locale);
    }
    return text;
}

std::string formatWatts(double watts, int fractionLength, std::string_view locale) {
    const int digits = std::clamp(fractionLength, 0, 15);
    UErrorCode status = U_ZERO_ERROR;
    const auto formatted =
        icu::number::NumberFormatter::withLocale(icu::Locale(resolvedFormatLocale(locale).c_str()))
            .unit(icu::MeasureUnit::getWatt())
            .unitWidth(UNUM_UNIT_WIDTH_SHORT)
            .precision(icu::number::Precision::fixedFraction(digits))
            .formatDouble(watts, status);
    std::string out;
    if (U_SUCCESS(status))
        formatted.toString(status).toUTF8String(out);
    if (U_FAILURE(status) || out.empty())
        return fmt::format("{:.{}f} W", watts, digits);
    return out;
}

}  // namespace korvane
