#pragma once

// The Lock Screen widget's face, the same at both sizes: its lock button in the icon's place, the
// title and, as the caption, the desktop's own shortcut for locking the screen (Super+L on the
// common Linux desktops). Pure; any thread.

#include "island/home/widgets/island_widget_face.h"

namespace korvane {

IslandWidgetFace islandLockScreenWidgetFace();

}  // namespace korvane
