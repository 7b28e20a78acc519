#include "island/views/battery/island_battery_page_model.h"

#include <QString>
#include <chrono>

#include "core/format/percent_text.h"
#include "island/tools/battery/battery_card_content.h"
#include "island/tools/battery/battery_glyph.h"
#include "island/tools/battery/battery_texts.h"
#include "island/views/controls/look/island_battery_ink.h"
#include "tools/battery/battery_service.h"

namespace korvane {
namespace {

QString batteryPageText(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

QVariantMap batteryPageComputer(const ComputerBattery& battery, const std::string& locale) {
    const BatteryGlyphState glyph = batteryGlyphState(battery);
    QVariantList stats;
    for (const BatteryStat& stat : batteryCardStats(battery, locale)) {
        // A figure that is not known is a dash, read out as one; the total is never read out.
        const QString value =
            stat.value ? QString::fromStdString(*stat.value) : QStringLiteral("—");
        stats.append(QVariantMap{
            {"value", value},
            {"total", stat.value ? batteryPageText(stat.total) : QString()},
            {"label", QString::fromStdString(stat.label)},
        });
    }
    const auto tag = batteryCardTag(battery);
    return {
        {"percent", battery.percent},
        {"percentText", QString::fromStdString(formatPercent(battery.percent, locale))},
        {"state", QString::fromStdString(batteryStateText(battery))},
        {"remaining", batteryPageText(batteryRemainingText(battery, locale))},
        {"tint", static_cast<int>(glyph.tint)},
        {"badge", batteryPageText(glyph.badge)},
        {"heard", QString::fromStdString(batteryReadingText(battery, locale))},
        {"tagShown", tag.has_value()},
        {"tagText", tag ? QString::fromStdString(tag->text) : QString()},
        {"tagSymbol", tag ? batteryPageText(tag->symbol) : QString()},
        {"tagColor", islandBatteryInk(tag ? tag->tint : BatteryInk::white)},
        {"stats", stats},
    };
}

QVariantMap batteryPageDevice(const BatteryAccessory& accessory, const std::string& locale) {
    const auto headline = accessory.headlineLevel();
    // Part symbols tell the parts apart; a single level needs none.
    const bool namesParts = accessory.levels.size() >= 2;
    QVariantList levels;
    for (const auto& level : accessory.levels) {
        levels.append(QVariantMap{
            {"part", static_cast<int>(level.part)},
            {"symbol",
             namesParts ? batteryPageText(accessory.partSymbolName(level.part)) : QString()},
            {"text",
             QString::fromStdString(formatPercent(static_cast<int>(level.percent), locale))},
            {"color", islandBatteryInk(batteryLevelTextInk(level))},
            {"charging", level.isCharging},
        });
    }
    return {
        {"id", QString::fromStdString(accessory.id)},
        {"name", QString::fromStdString(accessory.name)},
        {"symbol", QString::fromStdString(accessory.symbolName())},
        {"ringShown", headline.has_value()},
        {"ringFraction",
         headline ? batteryFillFraction(static_cast<double>(headline->percent)) : 0.0},
        {"ringColor", islandBatteryInk(headline ? batteryRingInk(*headline) : BatteryInk::white)},
        {"heard", QString::fromStdString(batteryLevelsText(accessory, locale))},
        {"levels", levels},
    };
}

}  // namespace

IslandBatteryPageModel::IslandBatteryPageModel(BatteryService& battery,
                                               std::function<std::string()> locale, QObject* parent)
    : QObject(parent), battery_(battery), locale_(std::move(locale)) {
    const auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(battery_.computer.subscribe(follow));
    watches_.push_back(battery_.accessories.subscribe(follow));
    refresh();
}

IslandBatteryPageModel::~IslandBatteryPageModel() = default;

void IslandBatteryPageModel::hold() {
    if (holders_++ == 0)
        poll_ = battery_.poll(std::chrono::seconds(10));
}

void IslandBatteryPageModel::release() {
    if (holders_ > 0 && --holders_ == 0)
        poll_.reset();
}

void IslandBatteryPageModel::refresh() {
    const std::string locale = locale_();
    const auto& computer = battery_.computer.get();
    computer_ = computer ? batteryPageComputer(*computer, locale) : QVariantMap();
    devices_.clear();
    for (const auto& accessory : battery_.accessories.get())
        devices_.append(batteryPageDevice(accessory, locale));
    emit changed();
}

}  // namespace korvane

#include "moc_island_battery_page_model.cpp"
