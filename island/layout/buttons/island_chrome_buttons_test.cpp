#include "island/layout/buttons/island_chrome_buttons.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Tint = IslandChromeTint;

TEST(IslandChromeButtonsTest, TheSelectedTabIsWhiteOverAFaintCircle) {
    const auto selected = islandBandTabLook(IslandTab::music, true);
    EXPECT_EQ(selected.symbol, "music.note");
    EXPECT_EQ(selected.resting, Tint::white(1));
    EXPECT_EQ(selected.hovered, Tint::white(1));
    EXPECT_EQ(selected.circle, Tint::white(0.2));
    EXPECT_TRUE(selected.selected);
    EXPECT_EQ(selected.tooltip, "Music");
    EXPECT_EQ(selected.accessibilityLabel, "Music");

    const auto other = islandBandTabLook(IslandTab::music, false);
    EXPECT_EQ(other.symbol, "music.note");
    EXPECT_EQ(other.resting, Tint::white(0.55));
    EXPECT_EQ(other.hovered, Tint::white(0.85));
    EXPECT_EQ(other.circle.opacity, 0);
    EXPECT_FALSE(other.selected);
}

TEST(IslandChromeButtonsTest, TheBellBrightensWithUnreadNotificationsAndCountsThemUpTo99) {
    const struct {
        bool selected;
        int unread;
        double resting;
        double hovered;
        const char* badge;
        const char* value;
    } cases[] = {
        {false, 0, 0.55, 0.85, "", ""},
        {false, 1, 1, 0.85, "1", "Unread: 1"},
        {true, 0, 1, 1, "", ""},
        {false, 99, 1, 0.85, "99", "Unread: 99"},
        {true, 100, 1, 1, "99+", "Unread: 100"},
    };
    for (const auto& c : cases) {
        const auto look = islandNotificationsTabLook(c.selected, c.unread, "en_US");
        EXPECT_EQ(look.symbol, "bell.fill");
        EXPECT_EQ(look.resting, Tint::white(c.resting)) << c.unread;
        EXPECT_EQ(look.hovered, Tint::white(c.hovered)) << c.unread;
        EXPECT_EQ(look.circle, Tint::white(c.selected ? 0.2 : 0)) << c.unread;
        EXPECT_EQ(look.badge, c.badge);
        EXPECT_EQ(look.accessibilityValue, c.value);
        EXPECT_EQ(look.accessibilityLabel, "Notifications");
        EXPECT_EQ(look.selected, c.selected);
    }
    EXPECT_EQ(islandUnreadBadgeText(1500, "de_DE"), "99+");
    EXPECT_EQ(islandUnreadBadgeText(7, "ar_EG"), "\u0667") << "the locale's own digits";
}

TEST(IslandChromeButtonsTest, ThePinTurnsBlackOnWhiteWhilePinned) {
    const auto pinned = islandPinButtonLook(true);
    EXPECT_EQ(pinned.symbol, "pin.fill");
    EXPECT_EQ(pinned.resting, Tint::black());
    EXPECT_EQ(pinned.hovered, Tint::black());
    EXPECT_EQ(pinned.circle, Tint::white(1));
    EXPECT_EQ(pinned.tooltip, "Unpin");

    const auto loose = islandPinButtonLook(false);
    EXPECT_EQ(loose.symbol, "pin");
    EXPECT_EQ(loose.resting, Tint::white(0.55));
    EXPECT_EQ(loose.hovered, Tint::white(0.85));
    EXPECT_EQ(loose.circle, Tint::clear());
    EXPECT_EQ(loose.tooltip, "Pin");
    EXPECT_EQ(loose.accessibilityLabel, "Pin");
}

TEST(IslandChromeButtonsTest, TheEyeIsStruckThroughInRedExactlyWhileHidden) {
    const auto hidden = islandScreenSharingButtonLook(true);
    EXPECT_EQ(hidden.symbol, "eye.slash");
    EXPECT_EQ(hidden.resting, (Tint{{1.0, 0.27, 0.23}, 1}));
    EXPECT_EQ(hidden.hovered, hidden.resting);
    EXPECT_EQ(hidden.circle, (Tint{{1.0, 0.27, 0.23}, 0.22}));
    EXPECT_EQ(hidden.accessibilityLabel, "Hide from screen sharing");
    EXPECT_EQ(hidden.accessibilityValue, "On");
    EXPECT_TRUE(hidden.checkable && hidden.checked);
    EXPECT_EQ(hidden.tooltip,
              "Hidden from screen sharing \u2014 only you can see the Island and the AI Assistant. "
              "Click to show them.");

    const auto visible = islandScreenSharingButtonLook(false);
    EXPECT_EQ(visible.symbol, "eye");
    EXPECT_EQ(visible.resting, Tint::white(0.55));
    EXPECT_EQ(visible.circle, Tint::clear());
    EXPECT_EQ(visible.accessibilityLabel, "Hide from screen sharing");
    EXPECT_EQ(visible.accessibilityValue, "Off");
    EXPECT_TRUE(visible.checkable && !visible.checked);
    EXPECT_EQ(visible.tooltip,
              "Visible in screen sharing \u2014 others can see the Island and the AI Assistant. "
              "Click to hide them.");
}

TEST(IslandChromeButtonsTest, TheGearHasNoCircleAndIsTitledByItsLink) {
    const auto link = IslandSettingsLink::forPage(IslandTab::music);
    const auto gear = islandSettingsButtonLook(link);
    EXPECT_EQ(gear.symbol, "gearshape.fill");
    EXPECT_FALSE(gear.hasCircle);
    EXPECT_EQ(gear.resting, Tint::white(0.55));
    EXPECT_EQ(gear.hovered, Tint::white(0.85));
    EXPECT_EQ(gear.tooltip, link.title);
    EXPECT_EQ(gear.accessibilityLabel, link.title);
    EXPECT_TRUE(gear.accessibilityValue.empty());
}

}  // namespace
}  // namespace korvane
