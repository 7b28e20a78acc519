#include "island/home/widgets/timers/island_stopwatch_widget_face.h"

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {

IslandWidgetFace islandStopwatchWidgetFace(const Stopwatch& stopwatch, double elapsed,
                                           std::string_view locale) {
    IslandWidgetFace face;
    const Stopwatch::Standing standing = stopwatch.standing();
    face.value = clockDurationText(elapsed, locale);
    face.buttonOn = standing == Stopwatch::Standing::running;
    switch (standing) {
        case Stopwatch::Standing::off:
            face.symbol = "stopwatch";
            face.tone = IslandWidgetFace::Tone::dim;
            face.buttonSymbol = "play.fill";
            face.buttonLabel = localized("IslandStopwatchWidget", "Start");
            face.accessibilityValue = localized("IslandStopwatchWidget", "Off");
            break;
        case Stopwatch::Standing::paused:
            face.symbol = "stopwatch.fill";
            face.tone = IslandWidgetFace::Tone::tint;
            face.caption = localized("IslandStopwatchWidget", "Paused");
            face.buttonSymbol = "play.fill";
            face.buttonLabel = localized("IslandStopwatchWidget", "Resume");
            face.accessorySymbol = "arrow.counterclockwise";
            face.accessoryLabel = localized("IslandStopwatchWidget", "Reset");
            face.accessibilityValue =
                localized("IslandStopwatchWidget", "Paused, ") + shortDurationText(elapsed, locale);
            break;
        case Stopwatch::Standing::running:
            face.symbol = "stopwatch.fill";
            face.buttonSymbol = "pause.fill";
            face.buttonLabel = localized("IslandStopwatchWidget", "Pause");
            face.accessibilityValue = localized("IslandStopwatchWidget", "Running, ") +
                                      shortDurationText(elapsed, locale);
            break;
    }
    return face;
}

}  // namespace korvane
