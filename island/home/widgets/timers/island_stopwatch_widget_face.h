#pragma once

// The Stopwatch widget's face: the elapsed time as a clock ("0:00" dimmed while off, in the tint
// while paused, white while running), "Paused" under the title while paused, the circular button
// that starts, pauses or resumes, and a reset button while paused. Pure; any thread.

#include <string_view>

#include "island/home/widgets/island_widget_face.h"
#include "tools/stopwatch/stopwatch.h"

namespace korvane {

IslandWidgetFace islandStopwatchWidgetFace(const Stopwatch& stopwatch, double elapsed,
                                           std::string_view locale);

}  // namespace korvane
