#include "platform/linux/display/compositor_watch_x11.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstring>
#include <string>

// After Qt: Xlib's macros (None, Bool) would rewrite Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace korvane::platform {
namespace {

Display* qtDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The start of an XFixes selection notification as the X protocol lays it out (xcb hands events
// over in wire form): type, subtype, sequence, window, owner, selection.
struct SelectionNotifyStart {
    std::uint8_t responseType;
    std::uint8_t subtype;
    std::uint16_t sequence;
    std::uint32_t window;
    std::uint32_t owner;
    std::uint32_t selection;
};

}  // namespace

CompositorWatchX11::CompositorWatchX11(std::function<void(bool running)> changed)
    : changed_(std::move(changed)) {
    Display* display = qtDisplay();
    if (!display)
        return;
    const int screen = DefaultScreen(display);
    selection_ = XInternAtom(display, ("_NET_WM_CM_S" + std::to_string(screen)).c_str(), False);
    int eventBase = 0;
    int errorBase = 0;
    if (XFixesQueryExtension(display, &eventBase, &errorBase)) {
        selectionNotifyEvent_ = eventBase + XFixesSelectionNotify;
        XFixesSelectSelectionInput(display, RootWindow(display, screen), selection_,
                                   XFixesSetSelectionOwnerNotifyMask |
                                       XFixesSelectionWindowDestroyNotifyMask |
                                       XFixesSelectionClientCloseNotifyMask);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    running_ = readOwner();
}

CompositorWatchX11::~CompositorWatchX11() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CompositorWatchX11::readOwner() const {
    Display* display = qtDisplay();
    return display && XGetSelectionOwner(display, selection_) != 0;
}

bool CompositorWatchX11::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    SelectionNotifyStart event{};
    std::memcpy(&event, message, sizeof(event));
    if ((event.responseType & 0x7f) != selectionNotifyEvent_ || event.selection != selection_)
        return false;
    // A new owner, or the old one gone: the owner is asked again rather than read from the event,
    // which names none when the owner's window or client went away.
    const bool running = readOwner();
    if (running != running_) {
        running_ = running;
        if (changed_)
            changed_(running_);
    }
    return false;
}

}  // namespace korvane::platform
