#pragma once

// Tells assistive tools which controls are turned off: once installed, a disabled control (a
// button, check box, switch, segment, link, drop-down, menu item or list row, by its role) is
// described by DisabledControlAccessible (disabled_control_accessible.h), which reads as neither
// enabled nor sensitive and offers no action, where Qt Quick 6.4 would describe it as enabled.
// A control is described anew as it is turned off and on again, and the change is announced.
//
// installDisabledControlAccessibility() is called before the first view is made
// (configureQmlEngine does it for every QML engine of the program); a second call changes
// nothing. Main thread.

namespace korvane::ui {

void installDisabledControlAccessibility();

}  // namespace korvane::ui
