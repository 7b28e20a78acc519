#pragma once

// Popup menus on the accessibility bus. Qt leaves popup windows out of the application's
// accessible children, so the tray icon's menu (which Qt draws itself in an XEmbed tray) could be
// heard item by item as the keyboard moved through it, but a screen reader looking for "Settings…"
// or "Quit Korvane" by name found nothing. Once installed, the application's accessible object
// lists each shown popup menu after its windows, with the menu's items below it by name and role.
//
// installPopupMenuAccessibility() is called once, right after the application object is made.
// Main thread.

namespace korvane::app {

void installPopupMenuAccessibility();

}  // namespace korvane::app
