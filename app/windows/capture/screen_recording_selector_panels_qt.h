#pragma once

// ScreenRecordingSelectorPanelsQt: the selector's overlay on the desktop. Each display gets a
// borderless, translucent window above every other one (bypassing the window manager, like the
// island's panels) painted with QPainter: the display dimmed (where no compositor blends the
// window, over a still of it, the panel showing once the windows the folded island uncovered
// have drawn again), the area with its dashed outline, handles and size label, or the
// highlighted window, and the floating bar with the hint, "Record Entire Screen", the
// microphone, system audio and show-clicks toggles (stored in the settings at once) and Record /
// Cancel. The pointer, the keys and the bar's buttons go to the selector. The
// displays are numbered by their place in the desktop's list, as recording targets are; windows
// by their X window. The window of another program that had the keyboard focus when the
// selector opened is activated again when it closes (the panels take the focus meanwhile). On
// X11 the windows cannot be kept out of other programs' screen captures; the program's own
// recordings start after the overlay is gone. Main thread.

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "capture/recording/selector/screen_recording_selector_panels.h"

namespace korvane {
struct CaptureSettings;
namespace platform {
class DesktopWindows;
class Screens;
}  // namespace platform
}  // namespace korvane

namespace korvane::app {

class ScreenRecordingSelectorPanelsQt final : public ScreenRecordingSelectorPanels {
public:
    // All three outlive the panels.
    ScreenRecordingSelectorPanelsQt(platform::Screens& screens, platform::DesktopWindows& windows,
                                    CaptureSettings& settings);

    std::vector<SelectorDisplay> displays() override;
    std::vector<SelectorWindow> pickableWindows() override;
    std::optional<Point> pointerLocation() override;
    std::unique_ptr<ScreenRecordingSelectorPanel> open(
        const SelectorDisplay& display, const ScreenRecordingSelection& selection,
        ScreenRecordingSelectorInput& input) override;
    // Notes the focused window unless it is the program's own.
    void takeFocus() override;
    // Activates the noted window, once.
    void returnFocus() override;

    // What the panel over `display` shows for `selection`, as a transparent picture, with the
    // microphone, system audio and show-clicks toggles showing `options`.
    static QImage picture(const SelectorDisplay& display, const ScreenRecordingSelection& selection,
                          std::array<bool, 3> options);

private:
    platform::Screens& screens_;
    platform::DesktopWindows& windows_;
    CaptureSettings& settings_;
    std::optional<std::uint32_t> focusReturnsTo_;
};

}  // namespace korvane::app
