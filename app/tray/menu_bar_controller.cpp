#include "app/tray/menu_bar_controller.h"

#include "app/tray/tray_icon.h"

namespace korvane::app {

TrayActivity trayActivity(RecordingCoordinator::State state) {
    switch (state) {
        case RecordingCoordinator::State::recording:
            return TrayActivity::recording;
        case RecordingCoordinator::State::processing:
            return TrayActivity::processing;
        case RecordingCoordinator::State::idle:
            break;
    }
    return TrayActivity::idle;
}

MenuBarController::MenuBarController(TrayMenuActions actions,
                                     const platform::DesktopAppearance& appearance,
                                     Observable<RecordingCoordinator::State>& dictation)
    : trayIcon_(std::make_unique<TrayIcon>(std::move(actions), appearance)) {
    trayIcon_->showActivity(trayActivity(dictation.get()));
    dictationState_ = dictation.subscribe([this](RecordingCoordinator::State state) {
        trayIcon_->showActivity(trayActivity(state));
    });
}

MenuBarController::~MenuBarController() = default;

}  // namespace korvane::app
