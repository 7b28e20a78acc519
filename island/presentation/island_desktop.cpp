#include "island/presentation/island_desktop.h"

#include "platform/display/screens.h"
#include "platform/input/event_monitors.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

// Where the island rests when the desktop reports no screen: a 1440 x 900 display with a 24-point
// menu bar and nothing else.
IslandDisplay fixedDisplay() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return display;
}

// A desktop point (pixels from the desktop's top-left corner, y down) in the island's
// coordinates against the primary screen.
Point islandPoint(platform::ScreenPoint point, const platform::ScreenRect& primary) {
    return {static_cast<double>(point.x - primary.x),
            static_cast<double>(primary.y + primary.height - point.y)};
}

Rect islandFrame(const platform::ScreenRect& rect, const platform::ScreenRect& primary) {
    return {static_cast<double>(rect.x - primary.x),
            static_cast<double>(primary.y + primary.height - (rect.y + rect.height)),
            static_cast<double>(rect.width), static_cast<double>(rect.height)};
}

}  // namespace

IslandDesktop::IslandDesktop(platform::Screens& screens, platform::EventMonitors& eventMonitors,
                             const AppSettings& settings)
    : screens_(screens), eventMonitors_(eventMonitors), settings_(settings) {}

IslandDisplay IslandDesktop::firstDisplay(platform::Screens& screens) {
    const auto displays = islandDisplays(screens.screens(), screens.statusBarThickness(),
                                         IslandPosition::top, IslandShapeStyle::ridud);
    return displays.empty() ? fixedDisplay() : displays.front();
}

std::vector<IslandDisplay> IslandDesktop::displays() const {
    return islandDisplays(screens_.screens(), screens_.statusBarThickness(),
                          settings_.islandPosition.get(), settings_.islandShape.get());
}

std::optional<Rect> IslandDesktop::activeScreenFrame() const {
    const auto screens = screens_.screens();
    if (screens.empty())
        return std::nullopt;
    const auto active = platform::activeScreen(screens_);
    if (!active)
        return std::nullopt;
    return islandFrame(active->frame, screens.front().frame);
}

std::optional<IslandDisplay> IslandDesktop::activeScreenDisplay() const {
    return activeScreenDisplay(displays());
}

std::optional<IslandDisplay> IslandDesktop::activeScreenDisplay(
    const std::vector<IslandDisplay>& displays) const {
    return IslandDisplay::matching(activeScreenFrame(), displays);
}

std::optional<IslandDisplay> IslandDesktop::displayUnderPointer() const {
    const auto current = displays();
    const auto screens = screens_.screens();
    const auto pointer = screens_.pointerLocation();
    if (pointer && !screens.empty()) {
        const Point location = islandPoint(*pointer, screens.front().frame);
        for (const IslandDisplay& display : current) {
            if (display.frame.contains(location))
                return display;
        }
    }
    return activeScreenDisplay(current);
}

Point IslandDesktop::pointerLocation() const {
    const auto screens = screens_.screens();
    const auto pointer = screens_.pointerLocation();
    // An unknown pointer is far from every island.
    if (!pointer || screens.empty())
        return Point{-1e6, -1e6};
    return islandPoint(*pointer, screens.front().frame);
}

bool IslandDesktop::leftButtonHeld() const {
    return (eventMonitors_.pressedMouseButtons() & platform::mouse_button::left) != 0;
}

}  // namespace korvane
