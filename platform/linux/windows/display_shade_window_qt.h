#pragma once

// DisplayShadeWindowQt: the black shade over one display: a borderless window above every other
// (the window manager does not place, decorate or focus it; the pointer passes through it),
// covering the display's frame, made `opacity` opaque. Only a compositing manager blends it with
// what lies below: without one X shows it black (the displays adapter dims by gamma there).
// Main thread, with a QGuiApplication on xcb.

#include <memory>

class QRect;

namespace korvane::platform {

class DisplayShadeWindowQt {
public:
    DisplayShadeWindowQt();
    ~DisplayShadeWindowQt();
    DisplayShadeWindowQt(const DisplayShadeWindowQt&) = delete;
    DisplayShadeWindowQt& operator=(const DisplayShadeWindowQt&) = delete;

    // Shows the shade over `frame` (X pixels of the desktop) at `opacity` (0 to 1).
    void show(const QRect& frame, double opacity);

private:
    class Window;

    std::unique_ptr<Window> window_;
};

}  // namespace korvane::platform
