#include "app/tray/tray_glyph.h"

#include <gtest/gtest.h>

namespace korvane::app {
namespace {

using platform::PanelHints;
using platform::RgbColor;

TEST(TrayGlyphTest, FollowsThePanelsLightOrDarkLook) {
    struct Case {
        const char* what;
        PanelHints hints;
        TrayGlyph glyph;
    };
    const RgbColor white{1, 1, 1};
    const RgbColor nearBlack{0.12, 0.12, 0.12};
    const Case cases[] = {
        {"nothing known", {}, TrayGlyph::light},
        {"tray draws light icons", {{"XFCE"}, "Greybird", white}, TrayGlyph::light},
        {"tray draws dark icons", {{"MATE"}, "Menta", nearBlack}, TrayGlyph::dark},
        {"tray colour wins over a dark theme",
         {{"XFCE"}, "Adwaita-dark", nearBlack},
         TrayGlyph::dark},
        {"tray colour wins over GNOME", {{"GNOME"}, std::nullopt, nearBlack}, TrayGlyph::dark},
        {"GNOME's bar is dark in its light theme",
         {{"GNOME"}, "Adwaita", std::nullopt},
         TrayGlyph::light},
        {"one of several desktop names",
         {{"ubuntu", "GNOME"}, "Yaru", std::nullopt},
         TrayGlyph::light},
        {"Cinnamon", {{"X-Cinnamon"}, "Mint-Y", std::nullopt}, TrayGlyph::light},
        {"desktop names in any case", {{"gnome"}, "Adwaita", std::nullopt}, TrayGlyph::light},
        {"light theme on a panel that follows it",
         {{"XFCE"}, "Adwaita", std::nullopt},
         TrayGlyph::dark},
        {"KDE's light Breeze", {{"KDE"}, "Breeze", std::nullopt}, TrayGlyph::dark},
        {"KDE's Breeze Dark", {{"KDE"}, "Breeze-Dark", std::nullopt}, TrayGlyph::light},
        {"dark anywhere in the name", {{"MATE"}, "DarkCold", std::nullopt}, TrayGlyph::light},
        {"an empty theme name says nothing", {{"XFCE"}, "", std::nullopt}, TrayGlyph::light},
        {"mid-grey foreground counts as light",
         {{}, std::nullopt, RgbColor{0.6, 0.6, 0.6}},
         TrayGlyph::light},
        {"dark grey foreground counts as dark",
         {{}, std::nullopt, RgbColor{0.35, 0.35, 0.35}},
         TrayGlyph::dark},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(trayGlyphFor(testCase.hints), testCase.glyph) << testCase.what;
    }
}

}  // namespace
}  // namespace korvane::app
