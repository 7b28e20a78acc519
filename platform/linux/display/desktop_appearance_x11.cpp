#include "platform/linux/display/desktop_appearance_x11.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <vector>

#include "platform/linux/dbus/colour_scheme_portal.h"
#include "platform/linux/display/gsettings_flag.h"
#include "platform/linux/display/xsettings.h"
#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x_display_connection.h"

namespace korvane::platform {

namespace {

// Settings managers publish a few kilobytes; anything past this is not read.
constexpr long kMaxPropertyWords = 64 * 1024;

// The property `name` of the owner of selection `selection`, as `format`-bit items of `type`
// (AnyPropertyType for any); empty when there is no owner or no such property.
std::vector<unsigned long> ownerProperty(Display* display, const std::string& selection,
                                         const char* name, Atom type, int format) {
    const Window owner =
        XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
    if (owner == None)
        return {};
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, owner, XInternAtom(display, name, False), 0, kMaxPropertyWords,
                           False, type, &actualType, &actualFormat, &count, &remaining, &data);
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (status != Success || data == nullptr || actualFormat != format)
        return {};
    std::vector<unsigned long> items(count);
    for (unsigned long i = 0; i < count; ++i) {
        // Xlib hands 32-bit items over as longs, 8-bit ones as bytes.
        items[i] =
            format == 32 ? static_cast<unsigned long>(reinterpret_cast<long*>(data)[i]) : data[i];
    }
    return items;
}

std::vector<std::string> splitDesktops(const std::string& value) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= value.size()) {
        const auto end = value.find(':', start);
        auto name = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!name.empty())
            names.push_back(std::move(name));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return names;
}

}  // namespace

DesktopAppearanceX11::DesktopAppearanceX11(std::string display, std::string currentDesktop)
    : display_(std::move(display)), currentDesktop_(std::move(currentDesktop)) {}

DesktopAppearanceX11::DesktopAppearanceX11(DesktopAppearanceX11&&) noexcept = default;
DesktopAppearanceX11::~DesktopAppearanceX11() = default;

DesktopAppearanceX11 DesktopAppearanceX11::fromEnvironment() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return DesktopAppearanceX11({}, desktop ? desktop : "");
}

PanelHints DesktopAppearanceX11::panelHints() const {
    PanelHints hints;
    hints.desktops = splitDesktops(currentDesktop_);
    // A connection per call: the hints are read seldom.
    XDisplayConnection connection(display_);
    Display* display = connection.display();
    if (display == nullptr)
        return hints;
    const IgnoredXErrors ignored;
    const std::string screen = std::to_string(DefaultScreen(display));

    const auto settingBytes =
        ownerProperty(display, "_XSETTINGS_S" + screen, "_XSETTINGS_SETTINGS", AnyPropertyType, 8);
    const std::vector<std::uint8_t> bytes(settingBytes.begin(), settingBytes.end());
    if (const auto settings = parseXSettings(bytes)) {
        if (const auto found = settings->find("Net/ThemeName"); found != settings->end()) {
            if (const auto* name = std::get_if<std::string>(&found->second)) {
                hints.themeName = *name;
            }
        }
    }

    // Foreground, error, warning and success colours, three 16-bit components each.
    const auto colours = ownerProperty(display, "_NET_SYSTEM_TRAY_S" + screen,
                                       "_NET_SYSTEM_TRAY_COLORS", XA_CARDINAL, 32);
    if (colours.size() >= 3) {
        const auto part = [](unsigned long value) { return (value & 0xffff) / 65535.0; };
        hints.trayForeground = RgbColor{part(colours[0]), part(colours[1]), part(colours[2])};
    }
    XSync(display, False);  // any error of these reads arrives while it is still ignored
    return hints;
}

DisplayAccessibility DesktopAppearanceX11::displayAccessibility() const {
    DisplayAccessibility settings;
    settings.reduceMotion =
        !readGSettingsFlag("org.gnome.desktop.interface", "enable-animations").value_or(true);
    settings.increasedContrast =
        readGSettingsFlag("org.gnome.desktop.a11y.interface", "high-contrast").value_or(false);
    return settings;
}

Subscription DesktopAppearanceX11::followColourScheme(std::function<void(ColourScheme)> changed) {
    if (!portal_)
        portal_ = std::make_unique<ColourSchemePortal>();
    return portal_->follow(std::move(changed));
}

}  // namespace korvane::platform
