#include "island/strip/island_strip_choice.h"

#include "island/strip/island_activity.h"

namespace korvane {

std::optional<IslandStripContent> islandStripContentFor(const IslandActivity& a) {
    using C = IslandStripContent;
    const bool dictating =
        a.ridudCarries && a.dictationPhase != DictationIndicator::Phase::Kind::idle;
    // A finished timer rings and comes early; a running or paused one, and a stopwatch's banked
    // time, only fill a strip that has nothing more pressing to show.
    const struct {
        bool applies;
        C content;
    } order[] = {
        {dictating, C::dictation},
        {a.recordingStrip, C::recording},
        {a.keyboardLocked, C::keyboardLock},
        {a.timer == TimerStanding::finished, C::timer},
        {a.screenshotStrip, C::screenshot},
        {a.assistantEnabled && a.assistantListening, C::assistant},
        {a.microphoneMuted, C::microphoneMuted},
        {a.stopwatchRunning, C::stopwatch},
        {a.meetingSoonEnabled && a.meetingSoonEvent, C::meetingSoon},
        {a.nowPlayingEnabled && a.nowPlayingLive, C::song},
        {a.timer == TimerStanding::running, C::timer},
        {a.downloadOnRidud, C::download},
        {a.timer == TimerStanding::paused, C::timer},
        {a.stopwatchBanked, C::stopwatch},
    };
    for (const auto& entry : order) {
        if (entry.applies) {
            return entry.content;
        }
    }
    return std::nullopt;
}

bool islandStripAnswersWithPeek(std::optional<IslandStripContent> strip, TimerStanding timer) {
    using C = IslandStripContent;
    switch (strip.value_or(C::download)) {
        case C::dictation:
        case C::recording:
        case C::assistant:
        case C::microphoneMuted:
        case C::meetingSoon:
        case C::song:
            return true;
        case C::timer:
            return timer == TimerStanding::finished;
        default:
            return false;
    }
}

}  // namespace korvane
