#include "platform/linux/windows/every_desktop_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include "platform/linux/display/desktop_windows_x11.h"

namespace korvane::platform {

namespace {

// Asks once, at the window's first expose: the window manager manages a window as it maps it.
class KeepOnEveryDesktopAtExpose final : public QObject {
public:
    explicit KeepOnEveryDesktopAtExpose(QWindow& window) : QObject(&window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isExposed()) {
                askToKeepAboveOnEveryDesktop(*window);
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void DesktopWindowsX11::keepOnEveryDesktop(QWindow& window) {
    if (window.isExposed()) {
        askToKeepAboveOnEveryDesktop(window);
        return;
    }
    window.installEventFilter(new KeepOnEveryDesktopAtExpose(window));
}

}  // namespace korvane::platform

// After the Qt code: Xlib's macros (None, Bool, CursorShape) would rewrite Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {

void askToKeepAboveOnEveryDesktop(QWindow& shown) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    const Window window = static_cast<Window>(shown.winId());
    const Window root = DefaultRootWindow(display);
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    auto request = [&](Atom type, long a, long b, long c) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        event.xclient.data.l[0] = a;
        event.xclient.data.l[1] = b;
        event.xclient.data.l[2] = c;
        // 1: the request comes from an application.
        event.xclient.data.l[3] = 1;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    };
    const unsigned long allDesktops = 0xFFFFFFFF;
    XChangeProperty(display, window, atom("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&allDesktops), 1);
    // 1: add.
    request(atom("_NET_WM_STATE"), 1, static_cast<long>(atom("_NET_WM_STATE_STICKY")),
            static_cast<long>(atom("_NET_WM_STATE_ABOVE")));
    request(atom("_NET_WM_DESKTOP"), static_cast<long>(allDesktops), 1, 0);
    XFlush(display);
}

}  // namespace korvane::platform
