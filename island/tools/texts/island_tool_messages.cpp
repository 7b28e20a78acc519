#include "island/tools/texts/island_tool_messages.h"

#include <fmt/core.h>

#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"
#include "island/tools/texts/island_duration_titles.h"
#include "tools/timer/countdown.h"

namespace korvane {

std::string keepAwakeStoppedMessage() {
    return localized("IslandToolMessage", "This computer can sleep again");
}

std::string keepAwakeRefusedMessage() {
    return localized("IslandToolMessage", "Couldn't keep this computer awake");
}

std::string showActiveNeedsAccessibilityMessage() {
    return localized("IslandToolMessage",
                     "Korvane can't show you as active: this desktop doesn't let it move the "
                     "pointer");
}

std::string keepAwakeStartedMessage(KeepAwakeDuration duration, bool showsActive,
                                    std::string_view locale) {
    if (duration == KeepAwakeDuration::untilStopped) {
        return showsActive ? localized("IslandToolMessage", "Showing you as active")
                           : localized("IslandToolMessage", "Keeping this computer awake");
    }
    const std::string format =
        showsActive ? localized("IslandToolMessage", "Showing you as active for {}")
                    : localized("IslandToolMessage", "Keeping this computer awake for {}");
    return fmt::format(fmt::runtime(format), keepAwakeDurationTitle(duration, locale));
}

std::string keyboardUnlockedMessage() {
    return localized("IslandToolMessage", "Keyboard unlocked");
}

std::string keyboardLockRefusedMessage() {
    return localized("IslandToolMessage",
                     "Couldn't lock the keyboard: another program is holding it");
}

std::string keyboardLockedMessage(KeyboardLockDuration duration, std::string_view locale) {
    if (duration == KeyboardLockDuration::untilUnlocked)
        return localized("IslandToolMessage", "Keyboard locked — hold Esc to unlock");
    return fmt::format(fmt::runtime(localized("IslandToolMessage", "Keyboard locked for {}")),
                       keyboardLockDurationTitle(duration, locale));
}

std::string screenLockFailedMessage() {
    return localized("IslandToolMessage", "Couldn't lock this computer");
}

std::string toolNotAvailableMessage(std::string_view toolTitle) {
    return fmt::format(
        fmt::runtime(localized("IslandToolMessage", "{} is not in this version of Korvane yet")),
        toolTitle);
}

std::optional<std::string> timerSetMessage(const Countdown& countdown, std::string_view locale,
                                           std::string_view timeZone) {
    const auto* running = std::get_if<Countdown::Running>(&countdown.phase);
    if (!running)
        return std::nullopt;
    return fmt::format(
        fmt::runtime(localized("IslandToolMessage", "Timer set for {} — ends at {}")),
        fullDurationText(countdown.asked, locale),
        shortTimeText(running->endsAt, locale, timeZone));
}

}  // namespace korvane
