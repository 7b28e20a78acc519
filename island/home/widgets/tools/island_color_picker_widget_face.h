#pragma once

// The Colour Picker widget's face: the newest colour of the picker's history as a swatch
// labelled with its hex code, the same colour in the preferred format under the title when
// that format is not hex ("No Colors Yet" before any pick), and the eyedropper button, lit
// while a pick runs. Pure; any thread.

#include "island/home/widgets/island_widget_face.h"

namespace korvane {

struct ColorHistory;
struct ColorPickerPreferences;

IslandWidgetFace islandColorPickerWidgetFace(const ColorHistory& history, bool isPicking,
                                             const ColorPickerPreferences& preferences);

}  // namespace korvane
