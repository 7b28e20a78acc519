#include "island/layout/island_chrome_buttons.h"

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
    EXPECT_EQ(hidden.tooltip,
              "Hidden from screen sharing \u2014 only you can see the Island and the AI Assistant. "
              "Click to show them.");

    const auto visible = islandScreenSharingButtonLook(false);
    EXPECT_EQ(visible.symbol, "eye");
    EXPECT_EQ(visible.resting, Tint::white(0.55));
    EXPECT_EQ(visible.circle, Tint::clear());
    EXPECT_EQ(visible.accessibilityLabel, "Hide from screen sharing");
    EXPECT_EQ(visible.accessibilityValue, "Off");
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
