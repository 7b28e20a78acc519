#include "ui/windows/window_screen_number.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace korvane::ui {
namespace {

// A screen's frame in the desktop's device pixels, as the X server and platform::Screens give it.
platform::ScreenRect devicePixelFrame(const QScreen& screen) {
    const QRect geometry = screen.geometry();
    const double ratio = screen.devicePixelRatio();
    const auto scaled = [ratio](int value) { return static_cast<int>(std::lround(value * ratio)); };
    return {scaled(geometry.x()), scaled(geometry.y()), scaled(geometry.width()),
            scaled(geometry.height())};
}

// Qt keeps the last screen of a window moved off every display, so the window's own frame decides.
bool liesOnSomeScreen(const QWindow& window) {
    const QRect frame = window.frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(frame))
            return true;
    return false;
}

}  // namespace

std::optional<std::uint32_t> windowScreenNumber(const QWindow* window,
                                                std::span<const platform::Screen> screens) {
    if (window == nullptr || !window->isVisible() || !liesOnSomeScreen(*window))
        return std::nullopt;
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return std::nullopt;
    const platform::ScreenRect frame = devicePixelFrame(*screen);
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].frame == frame)
            return static_cast<std::uint32_t>(i + 1);
    return std::nullopt;
}

}  // namespace korvane::ui
