#include "island/layout/buttons/island_chrome_buttons.h"

#include <fmt/core.h>

#include "core/format/number_text.h"
#include "core/localized.h"

namespace korvane {
namespace {

IslandChromeButtonLook greyAtRest(std::string symbol) {
    IslandChromeButtonLook look;
    look.symbol = std::move(symbol);
    look.resting = IslandChromeTint::white(0.55);
    look.hovered = IslandChromeTint::white(0.85);
    look.circle = IslandChromeTint::clear();
    return look;
}

}  // namespace

IslandChromeButtonLook islandBandTabLook(IslandTab tab, bool selected) {
    IslandChromeButtonLook look = greyAtRest(std::string(islandTabSymbol(tab)));
    if (selected) {
        look.resting = IslandChromeTint::white(1);
        look.hovered = IslandChromeTint::white(1);
        look.circle = IslandChromeTint::white(0.2);
    } else {
        look.circle = IslandChromeTint::white(0);
    }
    look.tooltip = islandTabTitle(tab);
    look.accessibilityLabel = look.tooltip;
    look.selected = selected;
    return look;
}

IslandChromeButtonLook islandNotificationsTabLook(bool selected, int unread,
                                                  std::string_view locale) {
    IslandChromeButtonLook look = islandBandTabLook(IslandTab::notifications, selected);
    look.symbol = "bell.fill";
    look.resting = IslandChromeTint::white(unread > 0 || selected ? 1 : 0.55);
    look.hovered = IslandChromeTint::white(selected ? 1 : 0.85);
    look.tooltip = localized("IslandChromeButtons", "Notifications");
    look.accessibilityLabel = look.tooltip;
    if (unread >= 1) {
        look.accessibilityValue =
            fmt::format(fmt::runtime(localized("IslandChromeButtons", "Unread: {}")),
                        formatInteger(unread, locale));
        look.badge = islandUnreadBadgeText(unread, locale);
    }
    return look;
}

IslandChromeButtonLook islandRemindersTabLook(bool selected, int due, std::string_view locale) {
    IslandChromeButtonLook look = islandBandTabLook(IslandTab::reminders, selected);
    look.symbol = "checklist";
    look.tooltip = localized("IslandChromeButtons", "Reminders");
    look.accessibilityLabel = look.tooltip;
    if (due >= 1) {
        look.accessibilityValue = fmt::format(
            fmt::runtime(localized("IslandChromeButtons", "Due: {}")), formatInteger(due, locale));
        look.badge = islandUnreadBadgeText(due, locale);
    }
    return look;
}

std::string islandUnreadBadgeText(int count, std::string_view locale) {
    return count > 99 ? std::string("99+") : formatInteger(count, locale);
}

IslandChromeButtonLook islandPinButtonLook(bool pinned) {
    IslandChromeButtonLook look = greyAtRest(pinned ? "pin.fill" : "pin");
    if (pinned) {
        look.resting = IslandChromeTint::black();
        look.hovered = IslandChromeTint::black();
        look.circle = IslandChromeTint::white(1);
    }
    look.tooltip = (pinned ? localized("IslandChromeButtons", "Unpin")
                           : localized("IslandChromeButtons", "Pin"));
    look.accessibilityLabel = look.tooltip;
    return look;
}

IslandChromeButtonLook islandScreenSharingButtonLook(bool hidden) {
    IslandChromeButtonLook look = greyAtRest(hidden ? "eye.slash" : "eye");
    if (hidden) {
        look.resting = {kIslandRecordingRed, 1};
        look.hovered = {kIslandRecordingRed, 1};
        look.circle = {kIslandRecordingRed, 0.22};
        look.tooltip =
            localized("IslandChromeButtons",
                      "Hidden from screen sharing \u2014 only you can see the Island and "
                      "the AI Assistant. Click to show them.");
    } else {
        look.tooltip = localized("IslandChromeButtons",
                                 "Visible in screen sharing \u2014 others can see the Island and "
                                 "the AI Assistant. Click to hide them.");
    }
    look.accessibilityLabel = localized("IslandChromeButtons", "Hide from screen sharing");
    look.accessibilityValue =
        (hidden ? localized("IslandChromeButtons", "On") : localized("IslandChromeButtons", "Off"));
    look.checkable = true;
    look.checked = hidden;
    return look;
}

IslandChromeButtonLook islandSettingsButtonLook(const IslandSettingsLink& link) {
    IslandChromeButtonLook look = greyAtRest("gearshape.fill");
    look.hasCircle = false;
    look.tooltip = link.title;
    look.accessibilityLabel = link.title;
    return look;
}

}  // namespace korvane
