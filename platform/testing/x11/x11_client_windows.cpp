#include "platform/testing/x11/x11_client_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>
#include <thread>

namespace korvane::platform::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The listed window titled `title`, if one is.
std::optional<Window> clientTitled(Display* display, const std::string& title) {
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) != Success ||
        !data)
        return std::nullopt;
    std::optional<Window> found;
    const auto* windows = reinterpret_cast<const Window*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) {
        unsigned char* text = nullptr;
        unsigned long length = 0;
        if (XGetWindowProperty(display, windows[i], name, 0, 1024, False, utf8, &type, &format,
                               &length, &after, &text) != Success ||
            !text)
            continue;
        if (std::string(reinterpret_cast<const char*>(text), length) == title)
            found = windows[i];
        XFree(text);
    }
    XFree(data);
    return found;
}

}  // namespace

bool closeClientWindowTitled(const std::string& title, std::chrono::milliseconds limit) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const auto deadline = Clock::now() + limit;
    std::optional<Window> window;
    while (!(window = clientTitled(display, title)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool gone = false;
    if (window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = *window;
        event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        // Source indication 2: a pager or task bar, which the user works through.
        event.xclient.data.l[1] = 2;
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
        while (!(gone = !clientTitled(display, title)) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(display);
    return gone;
}

}  // namespace korvane::platform::testing
