#pragma once

// OverlayScreenRecordingSelector: the ScreenRecordingSelector of the program. Opening lays one
// panel over every display (ScreenRecordingSelectorPanels), all sharing one
// ScreenRecordingSelection; the panel under the pointer takes the keys. Return or keypad Enter
// confirms the choice, Space switches between area and window mode, Escape, a right-click or the
// bar's cancel button cancel, and "Record Entire Screen" picks the display of that bar. Every
// opening ends in exactly one call of its completion (none when cancelled, closed, replaced by a
// new opening, or when there is no display to choose on); the window that had the focus gets it
// back. It never starts a recording. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "capture/recording/selector/screen_recording_selector.h"
#include "capture/recording/selector/screen_recording_selector_panels.h"

namespace korvane {

class OverlayScreenRecordingSelector final : public ScreenRecordingSelector,
                                             private ScreenRecordingSelectorInput {
public:
    // `panels` outlives the selector.
    explicit OverlayScreenRecordingSelector(ScreenRecordingSelectorPanels& panels);
    // Takes the panels down; an open selection's completion is not called.
    ~OverlayScreenRecordingSelector() override;
    OverlayScreenRecordingSelector(const OverlayScreenRecordingSelector&) = delete;
    OverlayScreenRecordingSelector& operator=(const OverlayScreenRecordingSelector&) = delete;

    bool isSelecting() const override { return !open_.empty(); }
    // Area mode for `area` (and `screen`), window mode for `window`. An open selection is
    // cancelled first.
    void begin(ScreenRecordingMode mode,
               std::function<void(std::optional<ScreenRecordingTarget>)> onPick) override;
    // Ends an open selection with nothing; does nothing when none is open.
    void close() override { finish(std::nullopt); }
    // Ends the open selection with its choice; without a choice, or with an area on a display
    // that went away, the selector stays open.
    void confirm();

    // The open selection, for tests; null when closed.
    const ScreenRecordingSelection* selection() const { return selection_.get(); }

private:
    void finish(std::optional<ScreenRecordingTarget> result);
    void closePanels();

    void pointerMoved(const SelectorDisplay& display, Point point) override;
    void pointerPressed(const SelectorDisplay& display, Point point) override;
    void pointerDragged(const SelectorDisplay& display, Point point, bool shiftHeld) override;
    void pointerReleased() override;
    void secondaryPressed() override { finish(std::nullopt); }
    bool keyPressed(SelectorKey key) override;
    void recordPressed() override { confirm(); }
    void cancelPressed() override { finish(std::nullopt); }
    void wholeScreenPressed(const SelectorDisplay& display) override;

    struct OpenPanel {
        SelectorDisplay display;
        std::unique_ptr<ScreenRecordingSelectorPanel> panel;
    };

    ScreenRecordingSelectorPanels& panels_;
    std::vector<OpenPanel> open_;
    std::unique_ptr<ScreenRecordingSelection> selection_;
    std::function<void(std::optional<ScreenRecordingTarget>)> completion_;
};

}  // namespace korvane
