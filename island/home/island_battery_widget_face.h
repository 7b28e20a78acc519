#pragma once

// The Battery widget's face where no battery reads (the computer has none, or this desktop tells
// none): "No Devices" under the title and a battery block, dimmed, in the value's place. Pure;
// any thread.

#include "island/home/island_widget_face.h"

namespace korvane {

IslandWidgetFace islandNoBatteryWidgetFace();

}  // namespace korvane
