#include "platform/linux/screen_grabber_x11.h"

#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

// After Qt: Xlib's macros (None, Bool, Status) would rewrite Qt's names.
#include <X11/Xlib.h>

#include "platform/linux/display_grab_x11.h"
#include "platform/linux/ignored_x_errors.h"
#include "platform/linux/x11_focused_window.h"

namespace korvane::platform {
namespace {

using Failure = ScreenGrabber::Failure;

Result<ScreenGrabber::Grab, Failure> encoded(const QPixmap& pixmap, double scale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = pixmap.toImage();
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return fail(Failure::encodingFailed);
    return ScreenGrabber::Grab{
        .png = {{image.width(), image.height()}, std::string(bytes.constData(), bytes.size())},
        .scale = scale,
    };
}

// The display that shows this point of the desktop; null when none does.
QScreen* screenShowing(QPoint point) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(point))
            return screen;
    return nullptr;
}

}  // namespace

ScreenGrabberX11::ScreenGrabberX11(std::string display) : connection_(std::move(display)) {}

ScreenGrabberX11::~ScreenGrabberX11() = default;

Result<ScreenGrabber::Grab, Failure> ScreenGrabberX11::grabArea(ScreenRect area) {
    const QRect asked(area.x, area.y, area.width, area.height);
    QScreen* screen = asked.isEmpty() ? nullptr : screenShowing(asked.center());
    if (screen == nullptr)
        return fail(Failure::noDisplay);
    const QRect shown = asked.intersected(screen->geometry());
    // The root window's coordinates on this display start at the display's corner.
    const QPixmap pixmap =
        screen->grabWindow(0, shown.x() - screen->geometry().x(),
                           shown.y() - screen->geometry().y(), shown.width(), shown.height());
    if (pixmap.isNull())
        return fail(Failure::noDisplay);
    return encoded(pixmap, screen->devicePixelRatio());
}

Result<ScreenGrabber::Grab, Failure> ScreenGrabberX11::grabFrontWindow() {
    Display* display = connection_.display();
    if (display == nullptr || QGuiApplication::screens().isEmpty())
        return fail(Failure::noDisplay);
    Window window = 0;
    QRect frame;
    {
        IgnoredXErrors ignored;
        const Window root = DefaultRootWindow(display);
        window = focusedWindow(display, root);
        // The assistant's own panel is never what the user means by the front window.
        if (window != 0 &&
            windowProcessID(display, window) == static_cast<unsigned long>(::getpid()))
            window = 0;
        XWindowAttributes attributes{};
        int x = 0;
        int y = 0;
        Window child = 0;
        if (window != 0 && XGetWindowAttributes(display, window, &attributes) != 0 &&
            attributes.map_state == IsViewable &&
            XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) != 0)
            frame = QRect(x, y, attributes.width, attributes.height);
        // Errors of a window that closed meanwhile arrive here and are dropped with the trap.
        XSync(display, False);
    }
    if (frame.isEmpty())
        return fail(Failure::noWindow);
    QScreen* screen = screenShowing(frame.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // Grabbed from the root window where the depths agree, so what covers the window shows too,
    // as it does on screen.
    const QPixmap pixmap = screen->grabWindow(static_cast<WId>(window));
    if (pixmap.isNull())
        return fail(Failure::noWindow);
    return encoded(pixmap, screen->devicePixelRatio());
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
