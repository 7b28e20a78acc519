#include "island/layout/tool_looks/island_stopwatch_button.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {

IslandStopwatchButtonLook islandStopwatchButtonLook(const Stopwatch& stopwatch, double elapsed,
                                                    std::string_view locale) {
    IslandStopwatchButtonLook look;
    look.standing = stopwatch.standing();
    switch (look.standing) {
        case Stopwatch::Standing::off:
            look.symbol = "stopwatch";
            look.help = localized("IslandStopwatchButton", "Stopwatch \u2014 click to start");
            look.accessibilityValue = localized("IslandStopwatchButton", "Off");
            return look;
        case Stopwatch::Standing::paused:
            look.help = localized("IslandStopwatchButton",
                                  "Stopwatch paused \u2014 click to continue, hold to reset");
            look.accessibilityValue =
                fmt::format(fmt::runtime(localized("IslandStopwatchButton", "Paused, {}")),
                            shortDurationText(elapsed, locale));
            break;
        case Stopwatch::Standing::running:
            look.help = localized("IslandStopwatchButton",
                                  "Stopwatch running \u2014 click to pause, hold to reset");
            look.accessibilityValue =
                fmt::format(fmt::runtime(localized("IslandStopwatchButton", "Running, {}")),
                            shortDurationText(elapsed, locale));
            break;
    }
    look.symbol = "stopwatch.fill";
    look.timeText = clockDurationText(elapsed, locale);
    return look;
}

double islandStopwatchStripSymbolSize(double height) {
    return std::min(height - 15, 13.0);
}

}  // namespace korvane
