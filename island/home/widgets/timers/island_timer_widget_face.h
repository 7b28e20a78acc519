#pragma once

// The Timer widget's face at its small size: the time left as a clock (the length the next start
// runs, dimmed, while off; white while running; in the tint while paused or finished, rounded up
// to the whole second), "Ends at" and the end's time while running, "Paused" or "Time's Up"
// under the title, the bell while finished, and the circular button that starts, pauses,
// resumes or stops. Pure; any thread.

#include <optional>
#include <string_view>

#include "core/time/clock.h"
#include "island/home/widgets/island_widget_face.h"
#include "tools/timer/countdown.h"

namespace korvane {

// `lastLength` is what a plain start runs; `now` the moment of drawing; `timeZone` empty for the
// system's.
IslandWidgetFace islandTimerWidgetFace(const std::optional<Countdown>& countdown, double lastLength,
                                       WallTime now, std::string_view locale,
                                       std::string_view timeZone = {});

}  // namespace korvane
