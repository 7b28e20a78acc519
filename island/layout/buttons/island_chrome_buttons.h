#pragma once

// The look and words of the small controls in the open island's band beside the page tabs: a
// page tab, the pin, the screen-sharing eye and the settings gear. Each is a symbol in a square of
// the band button size, over a circle filled with its state's colour (the gear has none), in a
// frame as tall as its clickable strip. Plain values, any thread.

#include <string>
#include <string_view>

#include "island/actions/settings/island_settings_link.h"
#include "island/island_tab.h"
#include "platform/display/desktop_appearance.h"

namespace korvane {

// A colour of the island's chrome: an sRGB colour at an opacity.
struct IslandChromeTint {
    platform::RgbColor color;
    double opacity = 1;

    static constexpr IslandChromeTint white(double opacity) { return {{1, 1, 1}, opacity}; }
    static constexpr IslandChromeTint black() { return {{0, 0, 0}, 1}; }
    static constexpr IslandChromeTint clear() { return {{0, 0, 0}, 0}; }
    bool operator==(const IslandChromeTint&) const = default;
};

// The island's recording red, opaque.
inline constexpr platform::RgbColor kIslandRecordingRed{1.0, 0.27, 0.23};

// The side of a band button's square unless the band sets another.
inline constexpr double kIslandBandButtonSize = 26;

struct IslandChromeButtonLook {
    std::string symbol;
    IslandChromeTint resting;
    IslandChromeTint hovered;
    bool hasCircle = true;
    IslandChromeTint circle;
    // The tooltip, also the accessibility label unless `accessibilityLabel` says otherwise.
    std::string tooltip;
    std::string accessibilityLabel;
    // Read after the label ("On", "Off"); empty when the control has none.
    std::string accessibilityValue;
    // The tab of the page on show carries the selected trait.
    bool selected = false;
    // An on/off control (the eye) is offered as a toggle, checked while on.
    bool checkable = false;
    bool checked = false;
    // The count on the button's corner (the unread notifications); empty: none.
    std::string badge;

    bool operator==(const IslandChromeButtonLook&) const = default;
};

// A page tab: full white over a faint circle while its page shows, grey without one otherwise.
IslandChromeButtonLook islandBandTabLook(IslandTab tab, bool selected);
// The Notifications tab: its bell in full white while notifications are unread (or its page
// shows), with their count on its corner.
IslandChromeButtonLook islandNotificationsTabLook(bool selected, int unread,
                                                  std::string_view locale);
// The Reminders tab: its checklist over a faint circle while its page shows, with the count of
// reminders due today (and overdue) on its corner.
IslandChromeButtonLook islandRemindersTabLook(bool selected, int due, std::string_view locale);
// The count on the bell: "99+" from 100 on, else the number as the locale writes it.
std::string islandUnreadBadgeText(int count, std::string_view locale);
// The pin: black on a white circle while pinned.
IslandChromeButtonLook islandPinButtonLook(bool pinned);
// The eye: struck through in red on a faint red circle while hidden from screen sharing.
IslandChromeButtonLook islandScreenSharingButtonLook(bool hidden);
// The gear, titled by the link it leads to; no circle.
IslandChromeButtonLook islandSettingsButtonLook(const IslandSettingsLink& link);

}  // namespace korvane
