#include "platform/linux/media/screen_grabber_x11.h"

#include <QGuiApplication>
#include <QScreen>

// After Qt: Xlib's macros (None, Bool, Status) would rewrite Qt's names.
#include <X11/Xlib.h>

#include "platform/linux/media/display_grab_x11.h"
#include "platform/linux/media/front_window_x11.h"

namespace korvane::platform {
namespace {

using Failure = ScreenGrabber::Failure;

// The display that shows this point of the desktop; null when none does.
QScreen* screenShowing(QPoint point) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(point))
            return screen;
    return nullptr;
}

// Pixels per desktop unit where the point is: its display's, else the primary display's, else 1.
double scaleAt(ScreenPoint point) {
    QScreen* screen = screenShowing(QPoint(point.x, point.y));
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

ScreenGrabberX11::ScreenGrabberX11(std::string display) : connection_(std::move(display)) {}

ScreenGrabberX11::~ScreenGrabberX11() = default;

Result<ScreenGrabber::DisplayGrab, Failure> ScreenGrabberX11::grabScreen(
    std::optional<ScreenRect> named) {
    Display* display = connection_.display();
    if (display == nullptr)
        return fail(Failure::noDisplay);
    // A point held by no monitor takes the first one, so that an unknown display captures the
    // first display.
    const ScreenPoint point = named ? named->center() : ScreenPoint{-1, -1};
    const std::vector<std::uint32_t> own = ownShownWindowsX11(display);
    auto grab = grabDisplayX11(display, point, own, UnheldPoint::firstMonitor);
    if (grab)
        grab->scale = scaleAt(point);
    return grab;
}

Result<ScreenGrabber::WindowGrab, Failure> ScreenGrabberX11::grabFrontWindow() {
    Display* display = connection_.display();
    if (display == nullptr || QGuiApplication::screens().isEmpty())
        return fail(Failure::noDisplay);
    const std::optional<FrontWindowX11> window = findFrontWindowX11(display, scaleAt);
    if (!window)
        return fail(Failure::noWindow);
    std::optional<WindowGrab> grab = grabWindowX11(display, *window);
    if (!grab)
        return fail(Failure::encodingFailed);
    return std::move(*grab);
}

Result<ScreenGrabber::DisplayGrab, Failure> ScreenGrabberX11::grabDisplay(
    ScreenRect area, std::span<const std::uint32_t> leaveOut) {
    const ScreenPoint centre = area.center();
    auto grab = grabDisplayX11(connection_.display(), centre, leaveOut);
    if (grab) {
        if (QScreen* screen = screenShowing(QPoint(centre.x, centre.y)))
            grab->scale = screen->devicePixelRatio();
    }
    return grab;
}

}  // namespace korvane::platform
