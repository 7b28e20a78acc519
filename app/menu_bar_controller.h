#pragma once

// MenuBarController: the program's item in the status bar (the system tray) with its menu; the
// menu-bar subsystem fills out the menu. It owns the tray icon, which appears when the controller
// is made and goes away with it. Main thread; needs a QApplication.

#include <functional>
#include <memory>

namespace korvane::platform {
class DesktopAppearance;
}

namespace korvane::app {

class TrayIcon;

class MenuBarController {
public:
    // `openAbout` runs when the user picks "About Korvane", once the menu has closed; `quit` when
    // the user picks "Quit Korvane" (the program's orderly quit). The icon follows the look of
    // the desktop's panel from `appearance`, which outlives the controller.
    MenuBarController(std::function<void()> openAbout, std::function<void()> quit,
                      const platform::DesktopAppearance& appearance);
    ~MenuBarController();
    MenuBarController(const MenuBarController&) = delete;
    MenuBarController& operator=(const MenuBarController&) = delete;

    TrayIcon& trayIcon() { return *trayIcon_; }

private:
    std::unique_ptr<TrayIcon> trayIcon_;
};

}  // namespace korvane::app
