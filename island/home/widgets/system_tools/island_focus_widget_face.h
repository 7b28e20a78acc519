#pragma once

// The Focus widget's face: while a Focus is on, its name as the value, its mode's symbol and
// colour (a moon in white for a Focus that is none of the known modes) and the filled button
// "Turn off <name>"; otherwise (off, or not readable) "Off" dimmed, the moon in the Focus accent
// and the button "Do Not Disturb". The button's own symbol is always the moon. While a Focus
// request runs the whole face is drawn dimmed. Pure; any thread.

#include "island/home/widgets/island_widget_face.h"
#include "tools/focus_status.h"

namespace korvane {

IslandWidgetFace islandFocusWidgetFace(const FocusStatus& status, bool working);

}  // namespace korvane
