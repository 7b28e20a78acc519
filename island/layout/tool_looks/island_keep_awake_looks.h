#pragma once

// The keep-awake tool's looks as the keep-awake service's state draws them at a moment: the
// button (the cup on a clear capsule while off; the filled cup on amber while on, followed by
// infinity until stopped or the time left in one narrow unit, with the green presence dot while
// the user is shown as active), its help and accessibility value; the menu's choices, which one
// is selected, and its header's time text. The time left never goes below 0. Plain functions,
// any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/geometry.h"
#include "island/actions/settings/island_settings_link.h"
#include "tools/system/keep_awake_duration.h"

namespace korvane {

// The menu card's size.
inline constexpr Size kIslandKeepAwakeMenuSize{330, 122};

struct IslandKeepAwakeButtonLook {
    bool on = false;
    std::string_view symbol = "cup.and.saucer";
    // After the cup while on: infinity until stopped, else the time left ("42m").
    bool showsInfinity = false;
    std::string timeText;
    // The green dot over the cup: on, and the user shown as active.
    bool showsPresence = false;
    std::string help;
    std::string accessibilityValue;

    bool operator==(const IslandKeepAwakeButtonLook&) const = default;
};

IslandKeepAwakeButtonLook islandKeepAwakeButtonLook(const std::optional<KeepAwakeSession>& session,
                                                    bool keepsActive, WallTime now,
                                                    std::string_view locale);

// The ring around a presence dot of `diameter` reaches this far beyond it: a quarter of the
// diameter, at least 1 point.
double islandPresenceRingWidth(double diameter);

// One choice of the menu: the five timed lengths, then "Until Stopped".
struct IslandKeepAwakeChoice {
    KeepAwakeDuration duration = KeepAwakeDuration::untilStopped;
    std::string title;
    // A session of this length runs.
    bool selected = false;

    bool operator==(const IslandKeepAwakeChoice&) const = default;
};

std::vector<IslandKeepAwakeChoice> islandKeepAwakeChoices(
    const std::optional<KeepAwakeSession>& session, std::string_view locale);

// The menu header's "42 min left" while a session with an end runs; empty otherwise.
std::string islandKeepAwakeMenuTimeText(const std::optional<KeepAwakeSession>& session,
                                        WallTime now, std::string_view locale);

// "Keep Awake Settings…": the island pane's keep-awake page.
IslandSettingsLink islandKeepAwakeSettingsLink();

// The Stay Active switch's tooltip and its accessibility value ("On" / "Off").
std::string islandStayActiveHelp();
std::string islandStayActiveValue(bool on);

}  // namespace korvane
