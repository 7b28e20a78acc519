#pragma once

// PictureViewerSharing: how a picture viewer's window follows the setting that hides the program
// from screen sharing. A window opened while the setting is on is hidden from captures; turning
// it on hides the open window at once; turning it off makes the window anew on a later turn of the
// main thread (a hidden window is never switched back), provided a hidden window is still open
// and the setting is still off then. X11 cannot keep a window out of other programs' captures,
// so the type is what the window asks for. Main thread; the setting outlives this.

#include <functional>
#include <memory>
#include <optional>

#include "core/observable.h"
#include "platform/windows/window_sharing_type.h"
#include "settings/storage/setting.h"

namespace korvane {

class PictureViewerSharing {
public:
    // Without `setting` every window is seen by captures. `isOpen` tells whether a window is
    // open; `remake` makes the open one anew.
    PictureViewerSharing(Setting<bool>* setting, std::function<bool()> isOpen,
                         std::function<void()> remake);

    // A window was opened: hidden when the setting is on.
    void windowOpened();
    platform::WindowSharingType type() const { return type_; }

private:
    std::function<bool()> isOpen_;
    std::function<void()> remake_;
    platform::WindowSharingType type_ = platform::WindowSharingType::readOnly;
    std::optional<bool> hidden_;
    Subscription followed_;
    // Dropped with this, so that a remake asked for before it went does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
