#pragma once

// The tray menu's pictures for `make screenshots`: its rows at rest, and while a dictation records
// with the keyboard locked and meeting notes running, each row beside the global shortcut the
// program's default settings give it. Needs a QApplication.

#include <string>

namespace korvane::app {

// Writes TrayMenuAtRest.png and TrayMenuBusy.png into `folder`; false when one was not written.
bool renderTrayMenuPictures(const std::string& folder);

}  // namespace korvane::app
