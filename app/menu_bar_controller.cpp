#include "app/menu_bar_controller.h"

#include "app/tray_icon.h"

namespace korvane::app {

MenuBarController::MenuBarController(std::function<void()> quit)
    : trayIcon_(std::make_unique<TrayIcon>(std::move(quit))) {}

MenuBarController::~MenuBarController() = default;

}  // namespace korvane::app
