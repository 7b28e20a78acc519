#include "app/tray/tray_glyph.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace korvane::app {

namespace {

// Desktops whose top or bottom bar stays dark in their light themes too.
constexpr std::array<std::string_view, 6> kDarkPanelDesktops = {"GNOME", "X-Cinnamon", "Cinnamon",
                                                                "Unity", "Budgie",     "Pantheon"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool namesDarkTheme(std::string_view theme) {
    for (std::size_t i = 0; i + 4 <= theme.size(); ++i) {
        if (equalsIgnoringCase(theme.substr(i, 4), "dark"))
            return true;
    }
    return false;
}

// Relative luminance of an sRGB colour (WCAG), 0 for black to 1 for white.
double luminance(const platform::RgbColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

}  // namespace

TrayGlyph trayGlyphFor(const platform::PanelHints& hints) {
    if (hints.trayForeground) {
        // Mid-grey, luminance about 0.18, splits light from dark foregrounds.
        return luminance(*hints.trayForeground) > 0.18 ? TrayGlyph::light : TrayGlyph::dark;
    }
    for (const auto& desktop : hints.desktops) {
        for (std::string_view dark : kDarkPanelDesktops) {
            if (equalsIgnoringCase(desktop, dark))
                return TrayGlyph::light;
        }
    }
    if (hints.themeName && !hints.themeName->empty()) {
        return namesDarkTheme(*hints.themeName) ? TrayGlyph::light : TrayGlyph::dark;
    }
    return TrayGlyph::light;
}

const char* traySymbolFor(TrayActivity activity) {
    switch (activity) {
        case TrayActivity::recording:
            return "waveform.circle.fill";
        case TrayActivity::processing:
            return "ellipsis.circle";
        case TrayActivity::idle:
            break;
    }
    return "waveform";
}

}  // namespace korvane::app
