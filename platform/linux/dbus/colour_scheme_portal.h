#pragma once

// ColourSchemePortal: the colour scheme the user prefers, as the desktop's settings portal gives
// it: the setting "color-scheme" of the namespace "org.freedesktop.appearance", read through
// org.freedesktop.portal.Settings and followed through its SettingChanged signal. The first
// follow() asks the portal, without waiting for its answer; a portal not yet on the bus is not
// started for it, but asked as soon as it takes its name (as again after a restart). Until the
// portal answers, and without one, the scheme is light; an answer that is no preference (0) or
// light (2) is light too. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"
#include "platform/display/desktop_appearance.h"
#include "platform/linux/dbus/dbus_client.h"

// Declared only: the X11 adapter that uses it includes Xlib, whose macros clash with Qt's names.
class QVariant;

namespace korvane::platform {

class ColourSchemePortal {
public:
    // `busAddress`: the bus the portal is on; empty for the session bus.
    explicit ColourSchemePortal(std::string busAddress = {});
    ~ColourSchemePortal();
    ColourSchemePortal(const ColourSchemePortal&) = delete;
    ColourSchemePortal& operator=(const ColourSchemePortal&) = delete;

    // Calls `changed` at once with the scheme as known now and again at every change, until the
    // token goes.
    [[nodiscard]] Subscription follow(std::function<void(ColourScheme)> changed);

private:
    class Client;
    std::string busAddress_;
    std::optional<DbusClient<Client>> client_;
};

// The scheme of the portal's value: an unsigned 1 is dark, anything else light. The portal's
// older Read wraps the value in a second variant; both forms are read.
ColourScheme colourSchemeOfPortalValue(const QVariant& value);

}  // namespace korvane::platform
