#include "platform/linux/display/current_desktop_watch.h"

#include "platform/linux/x11/x11_input_connection.h"

// Xlib after the Qt headers the connection brings in: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

// The desktop shown, from _NET_CURRENT_DESKTOP; none when unset or malformed.
std::optional<long> currentDesktop(Display* display, Window root, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::optional<long> desktop;
    if (XGetWindowProperty(display, root, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        desktop = reinterpret_cast<long*>(data)[0];
    if (data != nullptr)
        XFree(data);
    return desktop;
}

}  // namespace

std::unique_ptr<CurrentDesktopWatch> CurrentDesktopWatch::open(const std::string& display,
                                                               std::function<void()> switched) {
    auto connection = X11InputConnection::open(display, /*watchRawInput=*/false);
    if (!connection)
        return nullptr;
    return std::unique_ptr<CurrentDesktopWatch>(
        new CurrentDesktopWatch(std::move(connection), std::move(switched)));
}

CurrentDesktopWatch::CurrentDesktopWatch(std::unique_ptr<X11InputConnection> connection,
                                         std::function<void()> switched)
    : connection_(std::move(connection)), switched_(std::move(switched)) {
    Display* display = connection_->display();
    const Window root = connection_->rootWindow();
    property_ = XInternAtom(display, "_NET_CURRENT_DESKTOP", False);
    desktop_ = currentDesktop(display, root, property_);
    XSelectInput(display, root, PropertyChangeMask);
    XFlush(display);
    subscription_ = connection_->subscribeCore([this](XEvent& event) {
        if (event.type != PropertyNotify || event.xproperty.atom != property_)
            return;
        const auto desktop =
            currentDesktop(connection_->display(), connection_->rootWindow(), property_);
        if (desktop == desktop_)
            return;
        desktop_ = desktop;
        switched_();
    });
}

CurrentDesktopWatch::~CurrentDesktopWatch() = default;

}  // namespace korvane::platform
