#pragma once

// DesktopView: what the X server of a journey's desktop shows, read as window managers and screen
// readers read it: the client windows (top-level ones and those inside the window manager's
// frames, with their title, class, owner's pid and place on screen), the window an XEmbed tray
// holds, and the screen's pixels. Its own X connection; apart from Qt's headers, since Xlib's
// macros would rewrite them. Test code only.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace korvane::journeys {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    bool operator==(const ScreenRect&) const = default;
};

struct ShownWindow {
    unsigned long id = 0;
    std::string title;      // _NET_WM_NAME, else WM_NAME
    std::string className;  // WM_CLASS's class ("Korvane", "Mousepad", "XTerm")
    pid_t pid = 0;          // _NET_WM_PID; 0 when the window does not say
    ScreenRect frame;       // on screen
    bool overrideRedirect = false;
    bool insideTray = false;  // embedded in the XEmbed tray's panel
};

// The pixels of a region of the screen, 0xAARRGGBB each, row by row.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
};

// How much of what a window draws the screen shows: the opaque pixels the window holds (over the
// part of it on screen), and those of them that stand on screen as the window drew them.
struct WindowOnScreen {
    int drawn = 0;
    int shown = 0;
};

class DesktopView {
public:
    explicit DesktopView(const std::string& display);
    ~DesktopView();
    DesktopView(const DesktopView&) = delete;
    DesktopView& operator=(const DesktopView&) = delete;

    bool connected() const { return display_ != nullptr; }
    ScreenRect screen() const;

    // Every viewable client window now, top-level ones and framed ones, bottom to top.
    std::vector<ShownWindow> windows();
    std::vector<ShownWindow> windowsOf(pid_t pid);
    std::optional<ShownWindow> find(const std::function<bool(const ShownWindow&)>& matches);
    // The window that has the desktop's focus (_NET_ACTIVE_WINDOW); 0 when none.
    unsigned long activeWindow();
    // The window that holds the desktop keyboard's focus (the core keyboard's, which the program
    // and the window manager set); 0 when none, 1 when it follows the pointer.
    unsigned long keyboardFocus();

    // The window that holds the desktop's clipboard (the CLIPBOARD selection); 0 while nobody
    // does.
    unsigned long clipboardOwner();

    // Asks the window manager to close `window`, as its close button or a task bar does
    // (_NET_CLOSE_WINDOW).
    void closeWindow(unsigned long window);

    // The pixels of `area` (the whole screen when none).
    ScreenImage capture(const std::optional<ScreenRect>& area = std::nullopt);
    // `window`'s own pixels beside the screen's at its place, for a window with an alpha channel
    // (32 bits deep, as the program's translucent windows are): such a window keeps its pixels
    // apart from the screen (the X server lays them on it, or a compositing manager does), so what
    // it drew is read even where the screen shows something else. None while the window is not
    // shown, or for a window without an alpha channel, whose covered pixels are the screen's.
    std::optional<WindowOnScreen> windowOnScreen(unsigned long window);

    // Whether another client holds the pointer grabbed now (as a colour pick or a selection tool
    // does), found by trying to grab it.
    bool pointerGrabbed();

    // Paints the root window `rgb`, so that black windows and their shapes stand out in pictures.
    void paintBackground(std::uint32_t rgb);

private:
    void collect(unsigned long window, int depth, bool insideTray, std::vector<ShownWindow>& into);

    ::_XDisplay* display_ = nullptr;
};

}  // namespace korvane::journeys
