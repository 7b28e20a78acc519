#pragma once

// CameraMirrorController: the one camera mirror, a floating panel that shows the camera's
// picture. The camera-mirror subsystem provides the implementation; callers take the controller
// by reference, so tests use the sim in testing/.
//
// Main thread.

#include <optional>

#include "core/geometry.h"
#include "core/observable.h"
#include "platform/display/screens.h"

namespace korvane {

class CameraMirrorController {
public:
    virtual ~CameraMirrorController() = default;

    // True while the mirror panel is shown.
    Observable<bool> isShowing{false};

    // Opens the panel at its stored size below `anchor` (x of its centre, y of its top edge) on
    // `screen` (the main screen when none); does nothing when it is already open.
    virtual void show(const std::optional<platform::Screen>& screen, Point anchor) = 0;
    // Closes the panel; the camera is no longer wanted and the panel's height is kept.
    virtual void hide() = 0;
    // Whether the mirror can show here; false for the program's form until it reaches a camera,
    // whose tool then says so instead of showing.
    virtual bool isAvailable() const { return true; }
};

}  // namespace korvane
