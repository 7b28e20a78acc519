#include "island/tools/texts/island_tool_messages.h"

#include <fmt/core.h>

#include "core/localized.h"
#include "core/format/clock_time_text.h"
#include "island/tools/texts/duration_text.h"
#include "island/tools/texts/island_duration_titles.h"
#include "tools/timer/countdown.h"

namespace korvane {
namespace {

constexpr const char* kIslandToolMessagesContext = "IslandToolMessage";

}  // namespace

std::string keepAwakeStoppedMessage() {
    return localized(kIslandToolMessagesContext, "This computer can sleep again");
}

std::string keepAwakeRefusedMessage() {
    return localized(kIslandToolMessagesContext, "Couldn't keep this computer awake");
}

std::string showActiveNeedsAccessibilityMessage() {
    return localized(kIslandToolMessagesContext,
                     "Korvane can't show you as active: this desktop doesn't let it move the "
                     "pointer");
}

std::string keepAwakeStartedMessage(KeepAwakeDuration duration, bool showsActive,
                                    std::string_view locale) {
    if (duration == KeepAwakeDuration::untilStopped) {
        return showsActive ? localized(kIslandToolMessagesContext, "Showing you as active")
                           : localized(kIslandToolMessagesContext, "Keeping this computer awake");
    }
    const std::string format =
        showsActive ? localized(kIslandToolMessagesContext, "Showing you as active for {}")
                    : localized(kIslandToolMessagesContext, "Keeping this computer awake for {}");
    return fmt::format(fmt::runtime(format), keepAwakeDurationTitle(duration, locale));
}

std::string keyboardUnlockedMessage() {
    return localized(kIslandToolMessagesContext, "Keyboard unlocked");
}

std::string keyboardLockRefusedMessage() {
    return localized(kIslandToolMessagesContext,
                     "Couldn't lock the keyboard: another program is holding it");
}

std::string keyboardLockedMessage(KeyboardLockDuration duration, std::string_view locale) {
    if (duration == KeyboardLockDuration::untilUnlocked)
        return localized(kIslandToolMessagesContext, "Keyboard locked — hold Esc to unlock");
    return fmt::format(
        fmt::runtime(localized(kIslandToolMessagesContext, "Keyboard locked for {}")),
        keyboardLockDurationTitle(duration, locale));
}

std::string screenLockFailedMessage() {
    return localized(kIslandToolMessagesContext, "Couldn't lock this computer");
}

std::string toolNotAvailableMessage(std::string_view toolTitle) {
    return fmt::format(fmt::runtime(localized("IslandToolMessage",
                                              "{} is not in this version of Korvane yet")),
                       toolTitle);
}

std::optional<std::string> timerSetMessage(const Countdown& countdown, std::string_view locale,
                                           std::string_view timeZone) {
    const auto* running = std::get_if<Countdown::Running>(&countdown.phase);
    if (!running)
        return std::nullopt;
    return fmt::format(
        fmt::runtime(localized(kIslandToolMessagesContext, "Timer set for {} — ends at {}")),
        fullDurationText(countdown.asked, locale),
        shortTimeText(running->endsAt, locale, timeZone));
}

}  // namespace korvane
