#include "platform/linux/display/desktop_windows_x11.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_window_property.h"

namespace korvane::platform {
namespace {

std::optional<unsigned long> single(Display* display, Window window, Atom property, Atom type) {
    const auto items = windowProperty32(display, window, property, type, 1);
    if (!items || items->size() != 1)
        return std::nullopt;
    return items->front();
}

// Where the window is on the desktop; none when it cannot be read.
std::optional<ScreenRect> frameOf(Display* display, Window window) {
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    if (!XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
        return std::nullopt;
    return ScreenRect{x, y, static_cast<int>(width), static_cast<int>(height)};
}

int processOf(Display* display, Window window) {
    const auto pid =
        single(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL);
    return pid ? static_cast<int>(*pid) : 0;
}

// The application's name from the window's WM_CLASS: its class part ("XTerm"), else its instance
// part; empty when the window has none.
std::string applicationOf(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return {};
    std::string name;
    if (hint.res_class != nullptr && hint.res_class[0] != '\0')
        name = hint.res_class;
    else if (hint.res_name != nullptr)
        name = hint.res_name;
    if (hint.res_name != nullptr)
        XFree(hint.res_name);
    if (hint.res_class != nullptr)
        XFree(hint.res_class);
    return name;
}

}  // namespace

DesktopWindowsX11::DesktopWindowsX11(std::string display) : connection_(std::move(display)) {}

DesktopWindowsX11::~DesktopWindowsX11() = default;

std::optional<FocusedWindow> DesktopWindowsX11::focusedWindow() {
    Display* display = connection_.display();
    if (display == nullptr)
        return std::nullopt;
    IgnoredXErrors ignored;
    const Window root = DefaultRootWindow(display);
    const auto active =
        single(display, root, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), XA_WINDOW);
    std::optional<FocusedWindow> focused;
    if (active && *active != 0) {
        const Window window = *active;
        const auto state = windowProperty32(display, window,
                                            XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM);
        const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        focused = FocusedWindow{processOf(display, window),
                                state && std::ranges::find(*state, fullScreen) != state->end(),
                                frameOf(display, window), static_cast<std::uint32_t>(window)};
    }
    // Errors of a window that closed meanwhile arrive here and are dropped with the trap.
    XSync(display, False);
    return focused;
}

std::optional<std::vector<ListedWindow>> DesktopWindowsX11::onScreenWindows() {
    Display* display = connection_.display();
    if (display == nullptr)
        return std::nullopt;
    IgnoredXErrors ignored;
    const auto stacking =
        windowProperty32(display, DefaultRootWindow(display),
                         XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), XA_WINDOW);
    std::optional<std::vector<ListedWindow>> list;
    if (stacking) {
        list.emplace();
        // The hint lists bottom to top.
        for (auto it = stacking->rbegin(); it != stacking->rend(); ++it) {
            const Window window = *it;
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display, window, &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            // Panels and the desktop's background are the desktop's own, not an application's.
            if (const auto types = windowProperty32(
                    display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM);
                types && std::ranges::any_of(*types, [&](unsigned long type) {
                    return type == XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False) ||
                           type == XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
                }))
                continue;
            if (const auto frame = frameOf(display, window))
                list->push_back({processOf(display, window), *frame,
                                 static_cast<std::uint32_t>(window),
                                 applicationOf(display, window)});
        }
    }
    XSync(display, False);
    return list;
}

bool DesktopWindowsX11::activate(std::uint32_t id) {
    Display* display = connection_.display();
    if (display == nullptr || id == 0)
        return false;
    bool shown = false;
    {
        IgnoredXErrors ignored;
        XWindowAttributes attributes{};
        shown =
            XGetWindowAttributes(display, id, &attributes) && attributes.map_state == IsViewable;
        XSync(display, False);
    }
    if (!shown)
        return false;
    // The request the window manager acts on (EWMH): a client message to the root about the
    // window, with the source (2: a pager, acting for the user), the time and the window the
    // requester has active (none).
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = 0;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return true;
}

}  // namespace korvane::platform
