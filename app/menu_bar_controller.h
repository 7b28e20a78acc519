#pragma once

// MenuBarController: the program's item in the status bar (the system tray) with its menu; the
// menu-bar subsystem fills out the menu. It owns the tray icon, which appears when the controller
// is made and goes away with it. Main thread; needs a QApplication.

#include <functional>
#include <memory>

namespace korvane::app {

class TrayIcon;

class MenuBarController {
public:
    // `quit` runs when the user picks "Quit Korvane" (the program's orderly quit).
    explicit MenuBarController(std::function<void()> quit);
    ~MenuBarController();
    MenuBarController(const MenuBarController&) = delete;
    MenuBarController& operator=(const MenuBarController&) = delete;

    TrayIcon& trayIcon() { return *trayIcon_; }

private:
    std::unique_ptr<TrayIcon> trayIcon_;
};

}  // namespace korvane::app
