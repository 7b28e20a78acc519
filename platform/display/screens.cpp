#include "platform/display/screens.h"

#include <cmath>

namespace korvane::platform {
namespace {

std::optional<Screen> screenHolding(const std::vector<Screen>& list,
                                    std::optional<ScreenPoint> point) {
    if (!point)
        return std::nullopt;
    for (const Screen& screen : list) {
        if (screen.frame.contains(*point))
            return screen;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Screen> activeScreen(Screens& screens) {
    const std::vector<Screen> list = screens.screens();
    if (list.empty())
        return std::nullopt;
    std::optional<ScreenPoint> focusedCenter;
    if (std::optional<ScreenRect> window = screens.focusedWindowFrame())
        focusedCenter = window->center();
    if (auto screen = screenHolding(list, focusedCenter))
        return screen;
    if (auto screen = screenHolding(list, screens.pointerLocation()))
        return screen;
    return list.front();
}

Rect pointRectOf(const ScreenRect& rect, const ScreenRect& primary) {
    return {static_cast<double>(rect.x - primary.x),
            static_cast<double>(primary.y + primary.height - (rect.y + rect.height)),
            static_cast<double>(rect.width), static_cast<double>(rect.height)};
}

ScreenRect screenRectOf(const Rect& rect, const ScreenRect& primary) {
    const auto pixel = [](double value) { return static_cast<int>(std::lround(value)); };
    const int left = primary.x + pixel(rect.x);
    const int right = primary.x + pixel(rect.x + rect.width);
    const int top = primary.y + primary.height - pixel(rect.y + rect.height);
    const int bottom = primary.y + primary.height - pixel(rect.y);
    return {left, top, right - left, bottom - top};
}

}  // namespace korvane::platform
