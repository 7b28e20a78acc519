#include "platform/linux/screens_x11.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

// After Qt: Xlib's macros (None, Bool, Status) would rewrite Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/linux/ignored_x_errors.h"

namespace korvane::platform {
namespace {

ScreenRect rectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The window the window manager names active, or 0.
Window activeWindow(Display* display, Window root) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(
        display, root, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1, False, XA_WINDOW,
        &type, &format, &count, &remaining, &data);
    Window window = 0;
    if (status == Success && data != nullptr && format == 32 && count == 1)
        window = static_cast<Window>(reinterpret_cast<unsigned long*>(data)[0]);
    if (data != nullptr)
        XFree(data);
    return window;
}

// The top-level window (a child of the root) that holds `window`, or 0.
Window topLevelOf(Display* display, Window root, Window window) {
    // A window tree deeper than this is not a real one.
    for (int depth = 0; depth < 64 && window != 0; ++depth) {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int childCount = 0;
        if (XQueryTree(display, window, &rootReturn, &parent, &children, &childCount) == 0)
            return 0;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
    return 0;
}

// The window with the keyboard focus: the window manager's active window, else the top-level
// window holding the X input focus; 0 for none.
Window focusedWindow(Display* display, Window root) {
    if (Window active = activeWindow(display, root))
        return active;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // None (0) and PointerRoot (1) name no window.
    if (focus <= PointerRoot || focus == root)
        return 0;
    return topLevelOf(display, root, focus);
}

}  // namespace

ScreensX11::ScreensX11(std::string display) : connection_(std::move(display)) {}

ScreensX11::~ScreensX11() = default;

std::vector<Screen> ScreensX11::screens() {
    std::vector<Screen> list;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        list.push_back({rectOf(primary->geometry()), rectOf(primary->availableGeometry())});
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            list.push_back({rectOf(screen->geometry()), rectOf(screen->availableGeometry())});
    }
    return list;
}

std::optional<ScreenPoint> ScreensX11::pointerLocation() {
    if (QGuiApplication::screens().isEmpty())
        return std::nullopt;
    const QPoint point = QCursor::pos();
    return ScreenPoint{point.x(), point.y()};
}

std::optional<ScreenRect> ScreensX11::focusedWindowFrame() {
    Display* display = connection_.display();
    if (display == nullptr)
        return std::nullopt;
    IgnoredXErrors ignored;
    const Window root = DefaultRootWindow(display);
    const Window window = focusedWindow(display, root);
    std::optional<ScreenRect> frame;
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = 0;
    if (window != 0 && XGetWindowAttributes(display, window, &attributes) != 0 &&
        XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) != 0)
        frame = ScreenRect{x, y, attributes.width, attributes.height};
    // Errors of a window that closed meanwhile arrive here and are dropped with the trap.
    XSync(display, False);
    return frame;
}

}  // namespace korvane::platform
