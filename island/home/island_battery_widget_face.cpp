#include "island/home/island_battery_widget_face.h"

#include "core/localized.h"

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

}  // namespace korvane
