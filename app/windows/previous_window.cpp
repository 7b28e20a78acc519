#include "app/windows/previous_window.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "core/logger.h"
#include "platform/windows/desktop_windows.h"

namespace korvane::app {
namespace {

// The window to give the keyboard back to, read before the program's own windows go, since the
// desktop may move the focus anywhere once they are hidden: the focused window when it is
// another program's (the user clicked the program's window without it taking the focus, as a
// click on an inactive window does here), else the frontmost shown window of another process.
std::optional<std::uint32_t> previousForeignWindow(platform::DesktopWindows& desktop) {
    const int self = static_cast<int>(::getpid());
    if (const auto focused = desktop.focusedWindow();
        focused && focused->id != 0 && focused->processId != 0 && focused->processId != self)
        return focused->id;
    const auto windows = desktop.onScreenWindows();
    if (!windows)
        return std::nullopt;
    for (const platform::ListedWindow& window : *windows)
        if (window.ownerProcessId != self && window.id != 0)
            return window.id;
    return std::nullopt;
}

bool takesFocus(const QWindow& window) {
    const Qt::WindowType type = window.type();
    return window.isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
           !window.flags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
           !window.flags().testFlag(Qt::BypassWindowManagerHint);
}

}  // namespace

void leaveForPreviousWindow(platform::DesktopWindows& desktop) {
    const std::optional<std::uint32_t> previous = previousForeignWindow(desktop);
    int hidden = 0;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (takesFocus(*window)) {
            window->hide();
            ++hidden;
        }
    const bool activated = previous && desktop.activate(*previous);
    Logger("app.korvane", "Windows")
        .info("Stepped aside: {} windows hidden, {}", hidden,
              activated ? "the window before them has the focus" : "no other window to focus");
}

}  // namespace korvane::app
