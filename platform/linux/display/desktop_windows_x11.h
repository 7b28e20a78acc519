#pragma once

// DesktopWindowsX11: the windows of other applications from the window manager's EWMH hints,
// over a connection of its own to the display: the focused window is _NET_ACTIVE_WINDOW, its
// owner _NET_WM_PID, full screen when _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN; the list is
// _NET_CLIENT_LIST_STACKING (front first) without windows that are not mapped. A window is
// activated by the _NET_ACTIVE_WINDOW request to the window manager, sent as a pager sends it
// (source indication 2), so that focus-stealing prevention lets it through. Without a window
// manager no window is focused. A malformed property reads as absent (so a malformed state is
// not full screen). Main thread only.

#include <string>

#include "platform/linux/x11/x_display_connection.h"
#include "platform/windows/desktop_windows.h"

namespace korvane::platform {

class DesktopWindowsX11 final : public DesktopWindows {
public:
    // `display`: empty for $DISPLAY.
    explicit DesktopWindowsX11(std::string display);
    ~DesktopWindowsX11() override;

    std::optional<FocusedWindow> focusedWindow() override;
    std::optional<std::vector<ListedWindow>> onScreenWindows() override;
    bool activate(std::uint32_t id) override;
    // Through the window's own (Qt's) connection, once the window is first exposed.
    void keepOnEveryDesktop(QWindow& window) override;

private:
    XDisplayConnection connection_;
};

}  // namespace korvane::platform
