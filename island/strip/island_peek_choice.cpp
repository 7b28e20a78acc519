#include "island/strip/island_peek_choice.h"

#include "island/strip/island_activity.h"

namespace korvane {

IslandPeek islandPeekFor(bool meetingPromptActive, const IslandActivity& activity,
                         std::optional<IslandStripContent> strip) {
    if (meetingPromptActive) {
        return IslandPeek::meetingPrompt;
    }
    if (activity.timer == TimerStanding::finished) {
        return IslandPeek::timerAlert;
    }
    if (strip == IslandStripContent::dictation) {
        return IslandPeek::dictation;
    }
    if (activity.recordingStrip || activity.recordingResultPending) {
        return IslandPeek::recording;
    }
    if (activity.screenshotPreview) {
        return IslandPeek::screenshot;
    }
    if (activity.colorPreview) {
        return IslandPeek::color;
    }
    switch (strip.value_or(IslandStripContent::song)) {
        case IslandStripContent::assistant:
            return IslandPeek::assistant;
        case IslandStripContent::microphoneMuted:
            return IslandPeek::microphone;
        case IslandStripContent::meetingSoon:
            return IslandPeek::meetingSoon;
        default:
            return IslandPeek::song;
    }
}

}  // namespace korvane
