#pragma once

// The colour scheme the user prefers, as the desktop's settings portal gives it: the setting
// "color-scheme" of the namespace "org.freedesktop.appearance", read through
// org.freedesktop.portal.Settings. Only a portal already on the bus is asked (none is started for
// it) and for at most a quarter of a second; no portal, no answer in time, or an answer that is
// no preference (0) or light (2) gives light. Main thread.

#include "platform/display/desktop_appearance.h"

// Declared only: the X11 adapter that reads it includes Xlib, whose macros clash with Qt's names.
class QDBusConnection;
class QVariant;

namespace korvane::platform {

ColourScheme readPortalColourScheme(const QDBusConnection& bus);
// Over the session bus.
ColourScheme readSessionPortalColourScheme();

// The scheme of the portal's answer: an unsigned 1 is dark, anything else light. The portal's
// older Read wraps the value in a second variant; both forms are read.
ColourScheme colourSchemeOfPortalValue(const QVariant& value);

}  // namespace korvane::platform
