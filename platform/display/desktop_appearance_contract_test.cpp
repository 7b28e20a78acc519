// The desktop-appearance port's contract, over the sim and over an X11 desktop on a private X
// server: a settings manager and a system tray published by the test, and the desktop's
// accessibility settings in GSettings (kept in memory for the test's process).

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/display/desktop_appearance.h"
#include "platform/linux/display/desktop_appearance_x11.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_panel_publisher.h"
#include "platform/testing/x11/xsettings_blob.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace desktop_appearance_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    DesktopAppearance& port() { return appearance; }
    // The desktop starts with, or the user switches to, this look.
    void publish(const PanelHints& hints) { appearance.setHints(hints); }
    void publish(const DisplayAccessibility& settings) {
        appearance.setDisplayAccessibility(settings);
    }

    DesktopAppearanceSim appearance;
};

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend()
        : gsettingsInMemory((::setenv("GSETTINGS_BACKEND", "memory", 1), true)),
          desktop(xserver.name()),
          appearance(std::make_unique<DesktopAppearanceX11>(xserver.name(), "")) {}
    std::string problem() const {
        return !xserver.name().empty() && desktop.ready() ? "" : "Xvfb did not start";
    }
    DesktopAppearance& port() { return *appearance; }
    void publish(const PanelHints& hints) {
        std::string names;
        for (const auto& name : hints.desktops)
            names += (names.empty() ? "" : ":") + name;
        // The session's desktop names come with the program's environment at its start.
        appearance = std::make_unique<DesktopAppearanceX11>(xserver.name(), names);
        if (hints.themeName) {
            desktop.publishSettings(testing::XSettingsBlob()
                                        .add("Xft/DPI", std::int32_t{98304})
                                        .add("Net/ThemeName", *hints.themeName)
                                        .bytes());
        }
        if (const auto& colour = hints.trayForeground) {
            const auto component = [](double value) { return std::lround(value * 0xffff); };
            // The foreground, then the error, warning and success colours.
            desktop.publishTrayColours({component(colour->red), component(colour->green),
                                        component(colour->blue), 0xffff, 0, 0, 0xffff, 0xffff, 0, 0,
                                        0xffff, 0});
        }
    }

    // The user changes the settings as their desktop's settings tool would.
    void publish(const DisplayAccessibility& settings) {
        setFlag("org.gnome.desktop.interface", "enable-animations", !settings.reduceMotion);
        setFlag("org.gnome.desktop.a11y.interface", "high-contrast", settings.increasedContrast);
    }
    static void setFlag(const char* schema, const char* key, bool value) {
        GSettings* settings = g_settings_new(schema);
        g_settings_set_boolean(settings, key, value ? TRUE : FALSE);
        g_object_unref(settings);
    }

    // Before anything reads GSettings: the test's settings never reach the user's.
    bool gsettingsInMemory;
    testing::PrivateDisplay xserver;
    testing::X11PanelPublisher desktop;
    std::unique_ptr<DesktopAppearanceX11> appearance;
};

template <class Backend>
using DesktopAppearanceContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(DesktopAppearanceContractTest, Backends, testing::BackendNames);

TYPED_TEST(DesktopAppearanceContractTest, NoHintsWhereTheDesktopGivesNone) {
    EXPECT_EQ(this->port().panelHints(), PanelHints{});
    this->backend().publish({{"ubuntu", "GNOME"}, std::nullopt, std::nullopt});
    EXPECT_EQ(this->port().panelHints(), (PanelHints{{"ubuntu", "GNOME"}, {}, {}}))
        << "no settings manager and no tray: only the desktop's names are known";
}

TYPED_TEST(DesktopAppearanceContractTest, HintsAreReadAsTheDesktopGivesThemNow) {
    const PanelHints dark{
        {"XFCE"}, "Greybird-dark", RgbColor{0xeeee / 65535.0, 0xeeee / 65535.0, 1}};
    this->backend().publish(dark);
    EXPECT_EQ(this->port().panelHints(), dark);

    // The user switches the desktop's look.
    const PanelHints light{{"XFCE"}, "Greybird", RgbColor{0, 0, 0}};
    this->backend().publish(light);
    EXPECT_EQ(this->port().panelHints(), light);
}

TYPED_TEST(DesktopAppearanceContractTest, AccessibilitySettingsAreReadAsTheDesktopHasThemNow) {
    EXPECT_EQ(this->port().displayAccessibility(), DisplayAccessibility{})
        << "animations on and standard contrast until the user says otherwise";
    for (const DisplayAccessibility settings : {DisplayAccessibility{true, false},
                                                DisplayAccessibility{false, true},
                                                DisplayAccessibility{true, true},
                                                DisplayAccessibility{false, false}}) {
        this->backend().publish(settings);
        EXPECT_EQ(this->port().displayAccessibility(), settings)
            << settings.reduceMotion << settings.increasedContrast;
    }
}

}  // namespace desktop_appearance_contract
}  // namespace korvane::platform
