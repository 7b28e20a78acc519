#pragma once

// IslandStage: the island as its components see it. Every component of the island (notice queue,
// timer peek, tool and page actions, capture hand-back, meeting components, mover) asks the island
// around it for a few steps through a narrow interface of its own; this one class answers all of
// them, so each step has one meaning wherever it is asked. It answers over the presentation engine,
// the desktop, the panel, the opener and the few components that carry a step out themselves; it
// knows neither the controller nor the record of components. Owned by IslandComponents; main
// thread only.

#include "island/actions/island_action_stage.h"
#include "island/capture/island_capture_stage.h"
#include "island/meetings/island_meeting_stage.h"
#include "island/notices/island_model_notice_stage.h"
#include "island/notices/timer_peek/island_timer_peek_stage.h"
#include "island/pages/island_companion_stage.h"
#include "island/presentation/island_move_stage.h"
#include "island/strip/island_strip_stage.h"
#include "island/tools/island_tool_stage.h"

namespace korvane {

class IslandCaptureHandBack;
class IslandCaptureActions;
class IslandCaptureLinger;
class IslandCompanionWindows;
class IslandDesktop;
class IslandFullScreenCheck;
class IslandNoticeQueue;
class IslandOpener;
class IslandPanel;
class IslandPointerMonitors;
class IslandPresentationEngine;
class IslandReactions;
class IslandReports;
class IslandScreenSharing;

namespace platform {
class EventMonitors;
}

class IslandStage final : public IslandModelNoticeStage,
                          public IslandActionStage,
                          public IslandToolStage,
                          public IslandCaptureStage,
                          public IslandMeetingStage,
                          public IslandMoveStage,
                          public IslandCompanionStage,
                          public IslandStripStage,
                          public IslandTimerPeekStage {
public:
    // The island's own pieces, made before the stage.
    struct Island {
        IslandModel& model;
        IslandPresentationEngine& engine;
        const IslandDesktop& desktop;
        const IslandPanel& panel;
        const IslandPointerMonitors& monitors;
        IslandOpener& opener;
        platform::EventMonitors& eventMonitors;
        IslandFullScreenCheck& fullScreen;
        IslandScreenSharing& screenSharing;
    };
    // The components that carry out a step themselves. They are made after the stage (they are
    // made over it), so the stage only keeps where they will be and calls none of them before
    // they are all made.
    struct Carriers {
        IslandNoticeQueue& notices;
        IslandCompanionWindows& companions;
        IslandReports& reports;
        IslandCaptureHandBack& handBack;
        IslandCaptureActions& captureActions;
        IslandCaptureLinger& linger;
        IslandReactions& reactions;
    };

    IslandStage(const Island& island, const Carriers& carriers);

    // Every component's view of the common steps.
    bool started() const override;
    IslandPresentation presentation() const override;
    void fold() override;
    void foldWithoutAnimation() override;

    // Displays and the pointer.
    std::optional<IslandDisplay> activeDisplay() const override;
    std::optional<IslandDisplay> activeScreenDisplay() const override;
    std::vector<IslandDisplay> displays() const override;
    bool isFullScreen(const IslandDisplay& display) const override;
    Point pointerLocation() const override;

    // Notices.
    void showNoticePresentation(const IslandDisplay& display) override;
    void evaluateCompactHoverAfter(double seconds) override;
    void hideFromCapture() override;
    Subscription watchEscapeKey(std::function<bool()> onEscape) override;
    bool post(const IslandNotice& notice) override;

    // Pages.
    void openTab(IslandTab tab, bool preferActiveDisplay) override;
    void open(IslandTab tab, bool preferActiveDisplay) override;
    void openQuickControls() override;
    void openChat(bool animated) override;
    void setDraggingOut(bool dragging) override;

    // Tools and captures.
    void showFocusOutcome(const FocusOutcome& outcome) override;
    void setColorReturnsTo(std::optional<IslandDisplay> display) override;
    void startRecording(ScreenRecordingMode mode) override;
    void showIsland(IslandPresentation presentation, const IslandDisplay& display, bool entered,
                    bool animated) override;
    void linger(double seconds) override;
    void endKeyboardCaptures() override;

    // The finished timer's peek.
    bool allowsAppearance(const IslandDisplay& display, bool showOverFullScreen) override;
    void showTimerPeek(const IslandDisplay& display) override;

    // Meetings.
    void showPromptPeek(const IslandDisplay& display) override;
    void updateSharing() override;
    void setOpensOnMeeting(bool opensOnMeeting) override;

    // Moving the island.
    std::uint64_t generation() const override;
    const IslandPointerHistory& hover() const override;
    void resetHover() override;
    bool isDraggingOut() const override;
    std::optional<Rect> panelFrame() const override;
    void placeFreeIsland(const IslandDisplay& display) override;
    void updateAttachedWindows() override;

    // The compact strip.
    std::optional<IslandStripContent> stripContent() const override;
    Rect stripFrame() const override;
    void armStripDwell(const IslandDisplay& display, Rect frame) override;
    void setMovingIsland(bool moving) override;

private:
    Island island_;
    Carriers carriers_;
};

}  // namespace korvane
