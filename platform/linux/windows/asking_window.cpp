#include "platform/linux/windows/asking_window.h"

#include <QGuiApplication>
#include <QWindow>

namespace korvane::platform {

QWindow* askingWindow() {
    QWindow* focused = QGuiApplication::focusWindow();
    if (!focused || !focused->isVisible())
        return nullptr;
    const Qt::WindowType type = focused->type();
    if (type == Qt::Popup || type == Qt::ToolTip ||
        focused->flags().testFlag(Qt::X11BypassWindowManagerHint))
        return nullptr;
    return focused;
}

}  // namespace korvane::platform
