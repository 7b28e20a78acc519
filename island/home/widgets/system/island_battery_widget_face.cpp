#include "island/home/widgets/system/island_battery_widget_face.h"

#include <algorithm>

#include "core/format/percent_text.h"
#include "core/localized.h"
#include "island/tools/battery/battery_card_content.h"
#include "island/tools/battery/battery_texts.h"

namespace korvane {

IslandWidgetFace islandNoBatteryWidgetFace() {
    IslandWidgetFace face;
    face.symbol = "battery.100percent";
    face.valueSymbol = "minus.plus.batteryblock";
    face.tone = IslandWidgetFace::Tone::dim;
    face.caption = localized("IslandBatteryWidget", "No Devices");
    face.accessibilityValue = face.caption;
    return face;
}

BatteryInk islandBatteryWidgetInk(const ComputerBattery& battery) {
    if (battery.isLowPowerMode)
        return BatteryInk::yellow;
    if (battery.state == BatteryChargeState::charging)
        return BatteryInk::green;
    if (battery.state != BatteryChargeState::discharging || battery.percent >= 21)
        return BatteryInk::white;
    return BatteryInk::red;
}

std::string islandBatteryWidgetSymbol(const ComputerBattery& battery) {
    if (battery.state == BatteryChargeState::charging)
        return "battery.100percent.bolt";
    if (battery.percent <= 12)
        return "battery.0percent";
    if (battery.percent <= 37)
        return "battery.25percent";
    if (battery.percent <= 62)
        return "battery.50percent";
    if (battery.percent <= 87)
        return "battery.75percent";
    return "battery.100percent";
}

std::optional<IslandBatteryWidgetSmallFace> islandBatteryWidgetSmallFace(
    const std::optional<ComputerBattery>& computer,
    const std::vector<BatteryAccessory>& accessories, std::string_view locale) {
    if (computer) {
        IslandBatteryWidgetSmallFace face;
        face.symbol = islandBatteryWidgetSymbol(*computer);
        face.ink = islandBatteryWidgetInk(*computer);
        face.value = formatPercent(computer->percent, locale);
        face.valueInk = *face.ink;
        face.caption =
            batteryRemainingText(*computer, locale).value_or(batteryStateText(*computer));
        face.accessibilityValue = batteryStatusLine(*computer, locale);
        return face;
    }
    // Only the first accessory is shown; without a level of its own the widget has nothing.
    if (accessories.empty())
        return std::nullopt;
    const BatteryAccessory& first = accessories.front();
    const auto level = first.headlineLevel();
    if (!level)
        return std::nullopt;
    IslandBatteryWidgetSmallFace face;
    face.value = formatPercent(static_cast<int>(level->percent), locale);
    face.valueInk = batteryRingInk(*level);
    face.caption = first.name;
    face.accessibilityValue = batteryLevelsText(first, locale);
    face.accessorySymbol = first.symbolName();
    return face;
}

std::optional<IslandBatteryWidgetMediumFace> islandBatteryWidgetMediumFace(
    const std::optional<ComputerBattery>& computer,
    const std::vector<BatteryAccessory>& accessories, std::string_view locale) {
    if (!computer && accessories.empty())
        return std::nullopt;
    IslandBatteryWidgetMediumFace face;
    if (computer) {
        face.computer = IslandBatteryWidgetComputerBlock{
            .value = formatPercent(computer->percent, locale),
            .ink = islandBatteryWidgetInk(*computer),
            .glyph = batteryGlyphState(*computer),
            .percent = computer->percent,
            .state = batteryStateText(*computer),
            .remaining = batteryRemainingText(*computer, locale),
            .accessibilityValue = batteryReadingText(*computer, locale),
        };
    }
    const std::size_t shown = std::min<std::size_t>(accessories.size(), 3);
    for (std::size_t i = 0; i < shown; ++i) {
        const BatteryAccessory& accessory = accessories[i];
        IslandBatteryWidgetAccessoryRow row{
            .id = accessory.id,
            .symbol = accessory.symbolName(),
            .name = accessory.name,
            .accessibilityValue = batteryLevelsText(accessory, locale)};
        if (const auto level = accessory.headlineLevel()) {
            row.level = formatPercent(static_cast<int>(level->percent), locale);
            row.levelInk = batteryLevelTextInk(*level);
            row.charging = level->isCharging;
        }
        face.accessories.push_back(std::move(row));
    }
    return face;
}

}  // namespace korvane
