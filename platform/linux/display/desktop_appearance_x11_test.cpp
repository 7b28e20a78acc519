#include "platform/linux/display/desktop_appearance_x11.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would rewrite its names.
#include <X11/Xlib.h>

#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_panel_publisher.h"

namespace korvane::platform {
namespace {

// What the desktop publishes badly; the port's behaviour is in the contract suite.
TEST(DesktopAppearanceX11Test, BrokenOrVanishedPublishersGiveNoHints) {
    testing::PrivateDisplay xserver;
    ASSERT_FALSE(xserver.name().empty()) << "Xvfb did not start";
    testing::X11PanelPublisher desktop(xserver.name());
    ASSERT_TRUE(desktop.ready());
    desktop.publishSettings({0, 0, 0, 0, 1, 0});   // cut short
    desktop.publishTrayColours({0xffff, 0xffff});  // fewer than three components
    auto hints = DesktopAppearanceX11(xserver.name(), "").panelHints();
    EXPECT_TRUE(hints.desktops.empty());
    EXPECT_FALSE(hints.themeName);
    EXPECT_FALSE(hints.trayForeground);

    // A tray that has gone leaves no owner behind.
    XDestroyWindow(desktop.display(), desktop.publishTrayColours({0, 0, 0}));
    XSync(desktop.display(), False);
    hints = DesktopAppearanceX11(xserver.name(), "").panelHints();
    EXPECT_FALSE(hints.trayForeground);
}

TEST(DesktopAppearanceX11WithoutDisplayTest, GivesTheDesktopNamesOnly) {
    const auto hints = DesktopAppearanceX11(":9999", "KDE").panelHints();
    EXPECT_EQ(hints.desktops, std::vector<std::string>{"KDE"});
    EXPECT_FALSE(hints.themeName);
}

}  // namespace
}  // namespace korvane::platform
