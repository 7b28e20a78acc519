#pragma once

// HudPanel: the window the recording HUD is drawn in, as its controller moves it: a floating
// panel of a fixed size that takes no focus and no input and stays above every window on every
// desktop. The program's panel draws the HUD view (dictation/views/hud/RecordingHUDView.qml) over the
// controller's mode and style; tests record what is asked of it. Main thread.

#include <functional>
#include <memory>

#include "core/observable.h"
#include "dictation/hud/recording_hud_mode.h"
#include "dictation/indicator/hud_style.h"
#include "platform/display/screens.h"

namespace korvane {

class HudPanel {
public:
    virtual ~HudPanel() = default;

    // Puts the panel's top-left corner at `origin` (desktop pixels).
    virtual void moveTo(platform::ScreenPoint origin) = 0;
    // Shows the panel above every window, without taking the focus from the application the user
    // works in; a shown panel is raised again.
    virtual void orderFront() = 0;
    // Hides the panel; it keeps its view and position for the next orderFront().
    virtual void orderOut() = 0;
};

// Makes the panel over the values its view shows; both outlive the panel.
using MakeHudPanel = std::function<std::unique_ptr<HudPanel>(
    Observable<RecordingHUDMode>& mode, Observable<HUDStyle>& style)>;

}  // namespace korvane
