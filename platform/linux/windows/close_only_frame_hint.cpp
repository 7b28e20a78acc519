#include "platform/linux/windows/close_only_frame_hint.h"

#include <QGuiApplication>
#include <QWindow>

// After the Qt code: Xlib's macros (None, Bool, CursorShape) would rewrite Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {

void askForCloseButtonOnlyFrame(QWindow& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    // winId() makes the native window; Qt writes its own window type there as it does, so ours
    // replaces it afterwards. Qt does not write the type again when it maps the window.
    const Window native = static_cast<Window>(window.winId());
    const Atom types[] = {XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLBAR", False),
                          XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False)};
    XChangeProperty(display, native, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(types), 2);
    XFlush(display);
}

}  // namespace korvane::platform
