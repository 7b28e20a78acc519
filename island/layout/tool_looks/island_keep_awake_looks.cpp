#include "island/layout/tool_looks/island_keep_awake_looks.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"
#include "island/tools/texts/island_duration_titles.h"
#include "settings/window/island_settings_page.h"

namespace korvane {
namespace {

double keepAwakeSecondsLeft(WallTime endsAt, WallTime now) {
    return std::max(std::chrono::duration<double>(endsAt - now).count(), 0.0);
}

}  // namespace

IslandKeepAwakeButtonLook islandKeepAwakeButtonLook(const std::optional<KeepAwakeSession>& session,
                                                    bool keepsActive, WallTime now,
                                                    std::string_view locale) {
    IslandKeepAwakeButtonLook look;
    if (!session) {
        look.help = localized("IslandKeepAwakeButton", "Keep Awake — hold to choose how long");
        look.accessibilityValue = localized("IslandKeepAwakeButton", "Off");
        return look;
    }
    look.on = true;
    look.symbol = "cup.and.saucer.fill";
    look.showsPresence = keepsActive;
    look.help =
        keepsActive
            ? localized("IslandKeepAwakeButton", "Showing you as active — click to stop")
            : localized("IslandKeepAwakeButton", "Keeping this computer awake — click to stop");
    if (!session->endsAt) {
        look.showsInfinity = true;
        look.accessibilityValue =
            keepsActive ? localized("IslandKeepAwakeButton", "Until Stopped, showing you as active")
                        : localized("IslandKeepAwakeButton", "Until Stopped");
        return look;
    }
    const double left = keepAwakeSecondsLeft(*session->endsAt, now);
    look.timeText = narrowDurationText(left, locale);
    look.accessibilityValue = fmt::format(
        fmt::runtime(keepsActive
                         ? localized("IslandKeepAwakeButton", "{} left, showing you as active")
                         : localized("IslandKeepAwakeButton", "{} left")),
        shortDurationText(left, locale));
    return look;
}

double islandPresenceRingWidth(double diameter) {
    return std::max(diameter * 0.25, 1.0);
}

std::vector<IslandKeepAwakeChoice> islandKeepAwakeChoices(
    const std::optional<KeepAwakeSession>& session, std::string_view locale) {
    std::vector<IslandKeepAwakeChoice> choices;
    for (KeepAwakeDuration duration : kAllKeepAwakeDurations)
        choices.push_back({.duration = duration,
                           .title = keepAwakeDurationTitle(duration, locale),
                           .selected = session && session->duration == duration});
    return choices;
}

std::string islandKeepAwakeMenuTimeText(const std::optional<KeepAwakeSession>& session,
                                        WallTime now, std::string_view locale) {
    if (!session || !session->endsAt)
        return {};
    return fmt::format(fmt::runtime(localized("IslandKeepAwakeButton", "{} left")),
                       shortDurationText(keepAwakeSecondsLeft(*session->endsAt, now), locale));
}

IslandSettingsLink islandKeepAwakeSettingsLink() {
    return {{SettingsPane::island, IslandSettingsPage::keepAwake},
            localized("IslandKeepAwakeMenu", "Keep Awake Settings…")};
}

std::string islandStayActiveHelp() {
    return localized("IslandKeepAwakeMenu",
                     "While Keep Awake is on, Slack, Teams and other apps see you as active");
}

std::string islandStayActiveValue(bool on) {
    return on ? localized("IslandKeepAwakeMenu", "On") : localized("IslandKeepAwakeMenu", "Off");
}

}  // namespace korvane
