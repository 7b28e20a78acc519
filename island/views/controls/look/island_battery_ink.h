#pragma once

// The colours of the island's battery views by role: white and the system green, red, yellow
// and orange as they stand on the island's dark surfaces. Main thread.

#include <QColor>

#include "island/tools/battery/battery_glyph.h"

namespace korvane {

QColor islandBatteryInk(BatteryInk ink);

}  // namespace korvane
