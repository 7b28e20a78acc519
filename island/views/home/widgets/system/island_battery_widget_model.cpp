#include "island/views/home/widgets/system/island_battery_widget_model.h"

#include <QVariantMap>

#include "island/home/island_widget_catalogue.h"
#include "island/home/widgets/system/island_battery_widget_face.h"
#include "island/views/controls/look/island_battery_ink.h"
#include "tools/battery/battery_service.h"

namespace korvane {
namespace {

QString batteryWidgetText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

IslandBatteryWidgetModel::IslandBatteryWidgetModel(BatteryService& battery,
                                                   std::function<std::string()> locale,
                                                   QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::battery, islandNoBatteryWidgetFace(), parent),
      battery_(battery),
      locale_(std::move(locale)) {
    const auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(battery_.computer.subscribe(follow));
    watches_.push_back(battery_.accessories.subscribe(follow));
    redraw();
}

IslandBatteryWidgetModel::~IslandBatteryWidgetModel() = default;

void IslandBatteryWidgetModel::redraw() {
    const std::string locale = locale_();
    const auto& computer = battery_.computer.get();
    const auto& accessories = battery_.accessories.get();

    const auto small = islandBatteryWidgetSmallFace(computer, accessories, locale);
    hasSmall_ = small.has_value();
    const QColor kindTint = tint();
    smallSymbol_ = batteryWidgetText(small && small->symbol
                                         ? *small->symbol
                                         : std::string(islandWidgetSymbol(IslandWidget::battery)));
    smallIconColor_ = small && small->ink ? islandBatteryInk(*small->ink) : kindTint;
    smallValue_ = small ? batteryWidgetText(small->value) : QString();
    smallValueColor_ = islandBatteryInk(small ? small->valueInk : BatteryInk::white);
    smallCaption_ = small ? batteryWidgetText(small->caption) : QString();
    smallHeard_ = small ? batteryWidgetText(small->accessibilityValue) : QString();
    smallAccessory_ = small ? batteryWidgetText(small->accessorySymbol) : QString();

    const auto medium = islandBatteryWidgetMediumFace(computer, accessories, locale);
    hasMedium_ = medium.has_value();
    computer_.clear();
    accessories_.clear();
    if (medium && medium->computer) {
        const IslandBatteryWidgetComputerBlock& block = *medium->computer;
        computer_ = {
            {"value", batteryWidgetText(block.value)},
            {"color", islandBatteryInk(block.ink)},
            {"percent", block.percent},
            {"tint", static_cast<int>(block.glyph.tint)},
            {"badge", batteryWidgetText(block.glyph.badge.value_or(""))},
            {"state", batteryWidgetText(block.state)},
            {"remaining", batteryWidgetText(block.remaining.value_or(""))},
            {"heard", batteryWidgetText(block.accessibilityValue)},
        };
    }
    if (medium) {
        for (const auto& row : medium->accessories) {
            accessories_.append(QVariantMap{
                {"id", batteryWidgetText(row.id)},
                {"symbol", batteryWidgetText(row.symbol)},
                {"name", batteryWidgetText(row.name)},
                {"level", batteryWidgetText(row.level.value_or(""))},
                {"levelColor", islandBatteryInk(row.levelInk)},
                {"charging", row.charging},
                {"heard", batteryWidgetText(row.accessibilityValue)},
            });
        }
    }
    emit batteryChanged();
}

}  // namespace korvane

#include "moc_island_battery_widget_model.cpp"
