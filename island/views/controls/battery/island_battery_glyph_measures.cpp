#include "island/views/controls/battery/island_battery_glyph_measures.h"

#include "island/views/controls/look/island_battery_ink.h"

namespace korvane {

IslandBatteryGlyphMeasures::IslandBatteryGlyphMeasures(QObject* parent) : QObject(parent) {
    measure();
}

void IslandBatteryGlyphMeasures::setBodyWidth(double width) {
    if (width == bodyWidth_)
        return;
    bodyWidth_ = width;
    measure();
}

void IslandBatteryGlyphMeasures::setPercent(double percent) {
    if (percent == percent_)
        return;
    percent_ = percent;
    measure();
}

void IslandBatteryGlyphMeasures::setTint(int tint) {
    // An unknown tint reads as the normal one.
    const BatteryTint chosen = tint >= 0 && tint <= static_cast<int>(BatteryTint::lowPower)
                                   ? static_cast<BatteryTint>(tint)
                                   : BatteryTint::normal;
    if (chosen == tint_)
        return;
    tint_ = chosen;
    emit changed();
}

QColor IslandBatteryGlyphMeasures::fillColor() const {
    return islandBatteryInk(batteryTintInk(tint_));
}

void IslandBatteryGlyphMeasures::measure() {
    m_ = batteryGlyphMeasures(bodyWidth_, percent_);
    emit changed();
}

}  // namespace korvane

#include "moc_island_battery_glyph_measures.cpp"
