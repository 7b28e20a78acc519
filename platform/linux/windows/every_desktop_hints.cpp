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

namespace {

Display* programDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// A request of the program's to the window manager about `window` (EWMH's client messages to the
// root window).
void askTheWindowManager(Display* display, Window window, Atom type, long a, long b, long c) {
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
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

void askToKeepAboveOnEveryDesktop(QWindow& shown) {
    Display* display = programDisplay();
    if (!display)
        return;
    const Window window = static_cast<Window>(shown.winId());
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    const unsigned long allDesktops = 0xFFFFFFFF;
    XChangeProperty(display, window, atom("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&allDesktops), 1);
    // 1: add.
    askTheWindowManager(display, window, atom("_NET_WM_STATE"), 1,
                        static_cast<long>(atom("_NET_WM_STATE_STICKY")),
                        static_cast<long>(atom("_NET_WM_STATE_ABOVE")));
    askTheWindowManager(display, window, atom("_NET_WM_DESKTOP"), static_cast<long>(allDesktops), 1,
                        0);
    XFlush(display);
}

void askToKeepAbove(QWindow& shown, bool above) {
    Display* display = programDisplay();
    if (!display)
        return;
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    // 1: add, 0: remove.
    askTheWindowManager(display, static_cast<Window>(shown.winId()), atom("_NET_WM_STATE"),
                        above ? 1 : 0, static_cast<long>(atom("_NET_WM_STATE_ABOVE")), 0);
    XFlush(display);
}

}  // namespace korvane::platform
