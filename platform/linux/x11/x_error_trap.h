#pragma once

// XErrorTrap: the X errors of one display, collected while the trap lives, so that a request's
// failure (a key another client has grabbed) can be told after a round trip. Include after Qt
// headers (Xlib's macros rewrite Qt's names).

#include <X11/Xlib.h>

#include <map>

namespace korvane::platform {

// Collects the X errors of one display while it lives; errors of other displays go to the handler
// that was there before. Xlib's error handler is process-wide, so the trap is main-thread only.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) : display_(display) {
        active_ = this;
        previous_ = XSetErrorHandler(&XErrorTrap::handle);
    }
    ~XErrorTrap() {
        XSetErrorHandler(previous_);
        active_ = nullptr;
    }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Error codes by the serial number of the failed request.
    const std::map<unsigned long, int>& errors() const { return errors_; }

private:
    static int handle(Display* display, XErrorEvent* error) {
        if (active_ && display == active_->display_) {
            active_->errors_.emplace(error->serial, error->error_code);
            return 0;
        }
        return active_ && active_->previous_ ? active_->previous_(display, error) : 0;
    }

    static inline XErrorTrap* active_ = nullptr;
    Display* display_;
    XErrorHandler previous_ = nullptr;
    std::map<unsigned long, int> errors_;
};

}  // namespace korvane::platform
