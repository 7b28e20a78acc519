#include "island/island_tool_messages.h"

#include <fmt/format.h>

#include "core/localized.h"
#include "core/clock_time_text.h"
#include "island/duration_text.h"
#include "island/island_duration_titles.h"
#include "tools/timer/countdown.h"

namespace korvane {
namespace {

constexpr const char* kContext = "IslandToolMessage";

}  // namespace

std::string keepAwakeStoppedMessage() {
    return localized(kContext, "This computer can sleep again");
}

std::string keepAwakeRefusedMessage() {
    return localized(kContext, "Couldn't keep this computer awake");
}

std::string showActiveNeedsAccessibilityMessage() {
    return localized(kContext, "Korvane needs Accessibility to show you as active");
}

std::string keepAwakeStartedMessage(KeepAwakeDuration duration, bool showsActive,
                                    std::string_view locale) {
    if (duration == KeepAwakeDuration::untilStopped) {
        return showsActive ? localized(kContext, "Showing you as active")
                           : localized(kContext, "Keeping this computer awake");
    }
    const std::string format = showsActive
                                   ? localized(kContext, "Showing you as active for {}")
                                   : localized(kContext, "Keeping this computer awake for {}");
    return fmt::format(fmt::runtime(format), keepAwakeDurationTitle(duration, locale));
}

std::string keyboardUnlockedMessage() {
    return localized(kContext, "Keyboard unlocked");
}

std::string keyboardLockRefusedMessage() {
    return localized(kContext, "Korvane needs Accessibility to lock the keyboard");
}

std::string keyboardLockedMessage(KeyboardLockDuration duration, std::string_view locale) {
    if (duration == KeyboardLockDuration::untilUnlocked)
        return localized(kContext, "Keyboard locked — hold Esc to unlock");
    return fmt::format(fmt::runtime(localized(kContext, "Keyboard locked for {}")),
                       keyboardLockDurationTitle(duration, locale));
}

std::string screenLockFailedMessage() {
    return localized(kContext, "Couldn't lock this computer");
}

std::optional<std::string> timerSetMessage(const Countdown& countdown, std::string_view locale,
                                           std::string_view timeZone) {
    const auto* running = std::get_if<Countdown::Running>(&countdown.phase);
    if (!running)
        return std::nullopt;
    return fmt::format(fmt::runtime(localized(kContext, "Timer set for {} — ends at {}")),
                       fullDurationText(countdown.asked, locale),
                       shortTimeText(running->endsAt, locale, timeZone));
}

}  // namespace korvane
