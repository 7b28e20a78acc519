#include "platform/linux/input/caps_lock_indicator_x11.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "platform/linux/x11/x11_input_connection.h"

namespace korvane::platform {

CapsLockIndicatorX11::CapsLockIndicatorX11(std::string displayName)
    : displayName_(std::move(displayName)) {}

CapsLockIndicatorX11::~CapsLockIndicatorX11() = default;

bool CapsLockIndicatorX11::connect() {
    if (connection_)
        return true;
    if (triedToConnect_)
        return false;
    triedToConnect_ = true;
    auto connection = X11InputConnection::open(displayName_, /*watchRawInput=*/false);
    if (!connection)
        return false;
    int opcode = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(connection->display(), &opcode, &xkbEventBase_, &errorBase, &major,
                           &minor)) {
        return false;
    }
    XkbSelectEventDetails(connection->display(), XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask,
                          XkbModifierLockMask);
    XFlush(connection->display());
    connection_ = std::move(connection);
    return true;
}

std::optional<bool> CapsLockIndicatorX11::isOn() {
    if (!connect())
        return std::nullopt;
    XkbStateRec state{};
    if (XkbGetState(connection_->display(), XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return (state.locked_mods & LockMask) != 0;
}

std::optional<Subscription> CapsLockIndicatorX11::onChange(std::function<void(bool on)> changed) {
    if (!connect())
        return std::nullopt;
    const int eventBase = xkbEventBase_;
    return connection_->subscribeCore([eventBase, changed = std::move(changed)](XEvent& event) {
        if (event.type != eventBase)
            return;
        const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
        if (xkb.any.xkb_type != XkbStateNotify)
            return;
        if (!(xkb.state.changed & XkbModifierLockMask))
            return;
        changed((xkb.state.locked_mods & LockMask) != 0);
    });
}

}  // namespace korvane::platform
