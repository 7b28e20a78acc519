#pragma once

// IslandControllerStage: the island as its components see it. Every component of the island
// (notice queue, tool and page actions, capture hand-back, meeting parts, mover) asks the island
// around it for a few steps through a narrow interface of its own; this one class answers all of
// them over the controller's presentation engine, its model and its other components, so each
// step has one meaning wherever it is asked. Owned by the controller; main thread only.

#include "island/actions/island_action_stage.h"
#include "island/capture/island_capture_stage.h"
#include "island/pages/island_companion_stage.h"
#include "island/meetings/island_meeting_stage.h"
#include "island/notices/island_model_notice_stage.h"
#include "island/presentation/island_move_stage.h"
#include "island/strip/island_strip_stage.h"
#include "island/tools/island_tool_stage.h"

namespace korvane {

class IslandController;

class IslandControllerStage final : public IslandModelNoticeStage,
                                    public IslandActionStage,
                                    public IslandToolStage,
                                    public IslandCaptureStage,
                                    public IslandMeetingStage,
                                    public IslandMoveStage,
                                    public IslandCompanionStage,
                                    public IslandStripStage {
public:
    explicit IslandControllerStage(IslandController& controller);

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
    void show(IslandPresentation presentation, const IslandDisplay& display, bool entered,
              bool animated) override;
    void linger(double seconds) override;
    void endKeyboardCaptures() override;

    // Meetings.
    void showPromptPeek(const IslandDisplay& display) override;
    void updateSharing() override;
    void setOpensOnMeeting(bool opensOnMeeting) override;

    // Moving the island.
    std::uint64_t generation() const override;
    const IslandHover& hover() const override;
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
    IslandController& controller_;
};

}  // namespace korvane
