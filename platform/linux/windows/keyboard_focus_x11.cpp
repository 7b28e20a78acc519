#include "platform/linux/windows/keyboard_focus_x11.h"

#include <QGuiApplication>
#include <QWindow>

// After Qt: Xlib's macros (None, Bool) would rewrite Qt's names.
#include <X11/Xlib.h>

namespace korvane::platform {

void giveKeyboardFocusNow(QWindow& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !window.isVisible())
        return;
    XSetInputFocus(display, static_cast<Window>(window.winId()), RevertToParent, CurrentTime);
    XFlush(display);
}

}  // namespace korvane::platform
