#include "platform/linux/x11/x_display_connection.h"

#include <X11/Xlib.h>

namespace korvane::platform {

XDisplayConnection::XDisplayConnection(std::string name) : name_(std::move(name)) {}

XDisplayConnection::~XDisplayConnection() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

Display* XDisplayConnection::display() {
    if (!opened_) {
        opened_ = true;
        display_ = XOpenDisplay(name_.empty() ? nullptr : name_.c_str());
    }
    return display_;
}

}  // namespace korvane::platform
