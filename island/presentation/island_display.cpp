#include "island/presentation/island_display.h"

#include <algorithm>

#include "platform/display/screens.h"

namespace korvane {
namespace {

bool isUsable(const platform::Screen& screen) {
    return screen.frame.width > 0 && screen.frame.height > 0;
}

// From the desktop's coordinates (top-left origin, y down) to the island's (origin at the bottom
// left of the primary display, y up).
Rect islandRect(const platform::ScreenRect& rect, const platform::ScreenRect& primaryFrame) {
    return {static_cast<double>(rect.x - primaryFrame.x),
            static_cast<double>(primaryFrame.y + primaryFrame.height - (rect.y + rect.height)),
            static_cast<double>(rect.width), static_cast<double>(rect.height)};
}

// The strip of the top edge between the two auxiliary areas, when the screen has one.
std::optional<Rect> cameraHousing(const platform::Screen& screen, const Rect& frame) {
    const double top = screen.safeAreaTopInset;
    if (!screen.auxiliaryTopLeftArea || !screen.auxiliaryTopRightArea || !(top > 0)) {
        return std::nullopt;
    }
    const double left = screen.auxiliaryTopLeftArea->width;
    const double width = frame.width - left - screen.auxiliaryTopRightArea->width;
    if (!(width > 0)) {
        return std::nullopt;
    }
    return Rect{frame.minX() + left, frame.maxY() - top, width, top};
}

}  // namespace

Point islandPoint(Point desktopPoint, const platform::ScreenRect& primaryFrame) {
    return {desktopPoint.x - primaryFrame.x,
            static_cast<double>(primaryFrame.y + primaryFrame.height) - desktopPoint.y};
}

std::optional<Rect> activeScreenFrame(platform::Screens& screens) {
    const std::vector<platform::Screen> list = screens.screens();
    const std::optional<platform::Screen> active = platform::activeScreen(screens);
    if (list.empty() || !active)
        return std::nullopt;
    return islandRect(active->frame, list.front().frame);
}

IslandDisplay IslandDisplay::fromScreen(const platform::Screen& screen,
                                        const platform::ScreenRect& primaryFrame,
                                        double statusBarThickness) {
    IslandDisplay display;
    display.frame = islandRect(screen.frame, primaryFrame);
    const Rect visible = islandRect(screen.visibleFrame, primaryFrame);
    display.ridud = cameraHousing(screen, display.frame);
    const double housingHeight = display.ridud ? display.ridud->height : 0;
    display.menuBarHeight = std::max(housingHeight, display.frame.maxY() - visible.maxY());
    if (!(display.menuBarHeight > 0)) {
        display.menuBarHeight = statusBarThickness;
    }
    display.dockHeight = std::max(0.0, visible.minY() - display.frame.minY());
    return display;
}

std::optional<IslandDisplay> IslandDisplay::matching(std::optional<Rect> screenFrame,
                                                     std::span<const IslandDisplay> displays) {
    if (displays.empty()) {
        return std::nullopt;
    }
    if (screenFrame) {
        auto same = std::ranges::find(displays, *screenFrame, &IslandDisplay::frame);
        if (same != displays.end()) {
            return *same;
        }
    }
    auto withHousing =
        std::ranges::find_if(displays, [](const IslandDisplay& d) { return d.ridud.has_value(); });
    return withHousing != displays.end() ? *withHousing : displays.front();
}

std::optional<Rect> IslandDisplay::hoverZone() const {
    if (isFree) {
        return std::nullopt;
    }
    if (edge == IslandEdge::top && ridud) {
        return Rect{ridud->x - 8, ridud->y, ridud->width + 16, ridud->height};
    }
    constexpr double kBandHeight = 6;
    const double width = std::clamp(frame.width / 3, 420.0, 820.0);
    const double y = edge == IslandEdge::top ? frame.maxY() - kBandHeight : frame.minY();
    return Rect{frame.midX() - width / 2, y, width, kBandHeight};
}

std::vector<IslandDisplay> islandDisplays(std::span<const platform::Screen> screens,
                                          double statusBarThickness, IslandPosition position,
                                          IslandShapeStyle shape) {
    std::vector<IslandDisplay> displays;
    displays.reserve(screens.size());
    const platform::Screen* primary = nullptr;
    for (const auto& screen : screens) {
        if (!isUsable(screen)) {
            continue;
        }
        // The primary display comes first; when it cannot be used the next one sets the origin.
        if (!primary) {
            primary = &screen;
        }
        displays.push_back(IslandDisplay::fromScreen(screen, primary->frame, statusBarThickness));
    }

    // The drawn housing copies the size of the first camera housing, so that every display
    // shows the island alike.
    Size drawnSize = kDefaultStandInRidudSize;
    auto withHousing =
        std::ranges::find_if(displays, [](const IslandDisplay& d) { return d.ridud.has_value(); });
    if (withHousing != displays.end()) {
        drawnSize = withHousing->ridud->size();
    }

    const bool drawsHousing = position == IslandPosition::top && shape == IslandShapeStyle::ridud;
    for (auto& display : displays) {
        display.edge = position == IslandPosition::bottom ? IslandEdge::bottom : IslandEdge::top;
        display.isFree = position == IslandPosition::free;
        if (drawsHousing && !display.ridud) {
            display.standInRidud =
                Rect{display.frame.midX() - drawnSize.width / 2,
                     display.frame.maxY() - drawnSize.height, drawnSize.width, drawnSize.height};
        }
    }
    return displays;
}

}  // namespace korvane
