#include "island/views/band/island_battery_button_model.h"

#include "core/format/percent_text.h"
#include "island/island_model.h"
#include "island/presentation/island_spring.h"
#include "island/tools/battery/battery_card_content.h"
#include "island/tools/battery/battery_glyph.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "tools/battery/battery_service.h"

namespace korvane {

IslandBatteryButtonModel::IslandBatteryButtonModel(IslandModel& model, BatteryService& battery,
                                                   std::function<std::string()> locale,
                                                   QObject* parent)
    : QObject(parent), model_(model), battery_(battery), locale_(std::move(locale)) {
    const auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(battery_.computer.subscribe(follow));
    watches_.push_back(battery_.accessories.subscribe(follow));
    watches_.push_back(model_.tab.subscribe(follow));
    refresh();
}

IslandBatteryButtonModel::~IslandBatteryButtonModel() = default;

void IslandBatteryButtonModel::setShowsReading(bool shows) {
    if (shows == showsReading_)
        return;
    showsReading_ = shows;
    refresh();
}

void IslandBatteryButtonModel::show() {
    traceIslandPageOpen(IslandTab::battery);
    model_.animate(kIslandSpringC, [&] { model_.show(IslandTab::battery); });
}

void IslandBatteryButtonModel::refresh() {
    const std::string locale = locale_();
    const auto& computer = battery_.computer.get();
    present_ = battery_.hasAnyBattery();
    hasComputer_ = computer.has_value();
    active_ = model_.tab.get() == IslandTab::battery;
    widestText_ = QString::fromStdString(formatPercent(100, locale));
    help_ = QString::fromStdString(batteryButtonHelp(computer, showsReading_, locale));
    if (computer) {
        const BatteryGlyphState glyph = batteryGlyphState(*computer);
        percent_ = computer->percent;
        percentText_ = QString::fromStdString(formatPercent(computer->percent, locale));
        tint_ = static_cast<int>(glyph.tint);
        badge_ = glyph.badge ? QString::fromStdString(*glyph.badge) : QString();
        accessibleValue_ = QString::fromStdString(batteryReadingText(*computer, locale));
    } else {
        percent_ = 0;
        percentText_.clear();
        tint_ = 0;
        badge_.clear();
        accessibleValue_.clear();
    }
    emit changed();
}

}  // namespace korvane

#include "moc_island_battery_button_model.cpp"
