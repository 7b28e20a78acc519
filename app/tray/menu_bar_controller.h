#pragma once

// MenuBarController: the program's item in the status bar (the system tray) with its menu; the
// menu-bar subsystem fills out the menu. It owns the tray icon, which appears when the controller
// is made and goes away with it, and keeps the icon in step with the dictation: at rest,
// recording or transcribing. Main thread; needs a QApplication.

#include <functional>
#include <memory>

#include "core/observable.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "tools/system/tray_menu/tray_activity.h"

namespace korvane::platform {
class DesktopAppearance;
}

namespace korvane::app {

class TrayIcon;
struct TrayMenuActions;

// What the tray shows of the dictation in `state`.
TrayActivity trayActivity(RecordingCoordinator::State state);

class MenuBarController {
public:
    // `actions` are what the menu's items do (tray_icon.h); "Quit Korvane" runs the program's
    // orderly quit. The icon follows the look of the desktop's panel from `appearance` and the
    // dictation's state `dictation`; both outlive the controller.
    MenuBarController(TrayMenuActions actions, const platform::DesktopAppearance& appearance,
                      Observable<RecordingCoordinator::State>& dictation);
    ~MenuBarController();
    MenuBarController(const MenuBarController&) = delete;
    MenuBarController& operator=(const MenuBarController&) = delete;

    TrayIcon& trayIcon() { return *trayIcon_; }

private:
    std::unique_ptr<TrayIcon> trayIcon_;
    Subscription dictationState_;
};

}  // namespace korvane::app
