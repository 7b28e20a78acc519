#include "platform/linux/desktop_appearance_x11.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would rewrite its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

#include "platform/testing/private_display.h"
#include "platform/testing/xsettings_blob.h"

namespace korvane::platform {
namespace {

using testing::PrivateDisplay;
using testing::XSettingsBlob;

// Stands for the desktop on a private X server: a settings manager owning _XSETTINGS_S0 and a
// system tray owning _NET_SYSTEM_TRAY_S0, each publishing its property on its own window.
class DesktopAppearanceX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb did not start";
        desktop.reset(XOpenDisplay(xserver.name().c_str()));
        ASSERT_NE(desktop, nullptr);
    }

    Window ownSelection(const char* selection) {
        Display* display = desktop.get();
        const Window window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(display, XInternAtom(display, selection, False), window, CurrentTime);
        return window;
    }
    void publishSettings(const std::vector<std::uint8_t>& bytes) {
        Display* display = desktop.get();
        const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
        XChangeProperty(display, ownSelection("_XSETTINGS_S0"), settings, settings, 8,
                        PropModeReplace, bytes.data(), static_cast<int>(bytes.size()));
        XSync(display, False);
    }
    Window publishTrayColours(std::vector<long> colours) {
        Display* display = desktop.get();
        const Window tray = ownSelection("_NET_SYSTEM_TRAY_S0");
        XChangeProperty(display, tray, XInternAtom(display, "_NET_SYSTEM_TRAY_COLORS", False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(colours.data()),
                        static_cast<int>(colours.size()));
        XSync(display, False);
        return tray;
    }

    struct Closer {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    PrivateDisplay xserver;
    std::unique_ptr<Display, Closer> desktop;
};

TEST_F(DesktopAppearanceX11Test, WithoutSettingsManagerOrTrayOnlyTheDesktopNamesAreKnown) {
    const auto hints = DesktopAppearanceX11(xserver.name(), "ubuntu:GNOME").panelHints();
    EXPECT_EQ(hints.desktops, (std::vector<std::string>{"ubuntu", "GNOME"}));
    EXPECT_FALSE(hints.themeName);
    EXPECT_FALSE(hints.trayForeground);
}

TEST_F(DesktopAppearanceX11Test, ReadsTheThemeAndTheTraysForeground) {
    publishSettings(XSettingsBlob()
                        .add("Xft/DPI", std::int32_t{98304})
                        .add("Net/ThemeName", std::string("Greybird-dark"))
                        .bytes());
    // Foreground near white, then the error, warning and success colours.
    publishTrayColours({0xeeee, 0xeeee, 0xffff, 0xffff, 0, 0, 0xffff, 0xffff, 0, 0, 0xffff, 0});

    const auto hints = DesktopAppearanceX11(xserver.name(), "XFCE").panelHints();
    EXPECT_EQ(hints.desktops, std::vector<std::string>{"XFCE"});
    EXPECT_EQ(hints.themeName, "Greybird-dark");
    ASSERT_TRUE(hints.trayForeground);
    EXPECT_NEAR(hints.trayForeground->red, 0xeeee / 65535.0, 1e-9);
    EXPECT_DOUBLE_EQ(hints.trayForeground->blue, 1.0);
}

TEST_F(DesktopAppearanceX11Test, BrokenOrVanishedPublishersGiveNoHints) {
    publishSettings({0, 0, 0, 0, 1, 0});   // cut short
    publishTrayColours({0xffff, 0xffff});  // fewer than three components
    auto hints = DesktopAppearanceX11(xserver.name(), "").panelHints();
    EXPECT_TRUE(hints.desktops.empty());
    EXPECT_FALSE(hints.themeName);
    EXPECT_FALSE(hints.trayForeground);

    // A tray that has gone leaves no owner behind.
    XDestroyWindow(desktop.get(), publishTrayColours({0, 0, 0}));
    XSync(desktop.get(), False);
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
