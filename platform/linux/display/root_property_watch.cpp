#include "platform/linux/display/root_property_watch.h"

#include "platform/linux/x11/x11_input_connection.h"

// Xlib after the Qt headers the connection brings in: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

// The property's one 32-bit value (a desktop, a window); none when unset or malformed.
std::optional<long> rootPropertyValue(Display* display, Window root, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::optional<long> value;
    if (XGetWindowProperty(display, root, property, 0, 1, False, AnyPropertyType, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        value = reinterpret_cast<long*>(data)[0];
    if (data != nullptr)
        XFree(data);
    return value;
}

}  // namespace

std::unique_ptr<RootPropertyWatch> RootPropertyWatch::open(const std::string& display,
                                                           const std::string& property,
                                                           std::function<void()> changed) {
    auto connection = X11InputConnection::open(display, /*watchRawInput=*/false);
    if (!connection)
        return nullptr;
    return std::unique_ptr<RootPropertyWatch>(
        new RootPropertyWatch(std::move(connection), property, std::move(changed)));
}

RootPropertyWatch::RootPropertyWatch(std::unique_ptr<X11InputConnection> connection,
                                     const std::string& property, std::function<void()> changed)
    : connection_(std::move(connection)), changed_(std::move(changed)) {
    Display* display = connection_->display();
    const Window root = connection_->rootWindow();
    property_ = XInternAtom(display, property.c_str(), False);
    value_ = rootPropertyValue(display, root, property_);
    XSelectInput(display, root, PropertyChangeMask);
    XFlush(display);
    subscription_ = connection_->subscribeCore([this](XEvent& event) {
        if (event.type != PropertyNotify || event.xproperty.atom != property_)
            return;
        const auto value =
            rootPropertyValue(connection_->display(), connection_->rootWindow(), property_);
        if (value == value_)
            return;
        value_ = value;
        changed_();
    });
}

RootPropertyWatch::~RootPropertyWatch() = default;

}  // namespace korvane::platform
