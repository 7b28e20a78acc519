#include "app/menu_bar_controller.h"

#include "app/tray_icon.h"

namespace korvane::app {

MenuBarController::MenuBarController(std::function<void()> openAbout, std::function<void()> quit,
                                     const platform::DesktopAppearance& appearance)
    : trayIcon_(std::make_unique<TrayIcon>(std::move(openAbout), std::move(quit), appearance)) {}

MenuBarController::~MenuBarController() = default;

}  // namespace korvane::app
