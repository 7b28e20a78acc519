#pragma once

// XDisplayConnection: a connection of its own to an X display, opened on first use and closed
// with the object. A display that did not answer is not asked again. One thread.

#include <string>

struct _XDisplay;  // Xlib's Display, kept out of this header (its macros rewrite Qt's names)

namespace korvane::platform {

class XDisplayConnection {
public:
    // `name`: the X display, empty for $DISPLAY.
    explicit XDisplayConnection(std::string name);
    ~XDisplayConnection();
    XDisplayConnection(const XDisplayConnection&) = delete;
    XDisplayConnection& operator=(const XDisplayConnection&) = delete;

    // The open connection; null when no X server answers.
    _XDisplay* display();

private:
    std::string name_;
    bool opened_ = false;
    _XDisplay* display_ = nullptr;
};

}  // namespace korvane::platform
