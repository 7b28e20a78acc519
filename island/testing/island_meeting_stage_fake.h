#pragma once

// IslandMeetingStageFake: the island around its meeting parts, in memory, over a real island
// model: the presentation lives in the model, folding keeps a meeting prompt peeking as the
// controller does, and every step it is asked for is recorded. It also serves as the notice stage
// of a real notice queue (which it tells of each presentation). Test code only; main thread.

#include <functional>
#include <string>
#include <vector>

#include "island/meetings/island_meeting_stage.h"
#include "island/island_model.h"
#include "island/notices/island_model_notice_stage.h"
#include "island/notices/island_notice_queue.h"

namespace korvane::testing {

class IslandMeetingStageFake final : public IslandModelNoticeStage, public IslandMeetingStage {
public:
    explicit IslandMeetingStageFake(IslandModel& model) : IslandModelNoticeStage(model) {}

    bool started() const override { return isStarted; }
    IslandPresentation presentation() const override { return model_.presentation.get(); }
    std::optional<IslandDisplay> activeDisplay() const override { return islandDisplay; }
    std::optional<IslandDisplay> activeScreenDisplay() const override { return screenDisplay; }
    bool isFullScreen(const IslandDisplay&) const override { return fullScreen; }
    void showNoticePresentation(const IslandDisplay& display) override {
        islandDisplay = display;
        apply(IslandPresentation::notice, "notice");
    }
    void fold() override { foldTo("fold"); }
    void evaluateCompactHoverAfter(double seconds) override { hoverRechecks.push_back(seconds); }
    void hideFromCapture() override { steps.push_back("hideFromCapture"); }
    Point pointerLocation() const override { return {}; }
    Subscription watchEscapeKey(std::function<bool()>) override { return {}; }

    void showPromptPeek(const IslandDisplay& display) override {
        islandDisplay = display;
        apply(IslandPresentation::peek, "promptPeek");
    }
    void foldWithoutAnimation() override { foldTo("foldWithoutAnimation"); }
    void updateSharing() override { steps.push_back("updateSharing"); }
    void open(IslandTab tab, bool preferActiveDisplay) override {
        model_.show(tab);
        apply(IslandPresentation::expanded,
              std::string("open ") + (preferActiveDisplay ? "active" : "here"));
    }
    void setOpensOnMeeting(bool value) override { opensOnMeeting = value; }

    // Sets the presentation as the controller applies it, telling the notice queue.
    void apply(IslandPresentation presentation, std::string step = {}) {
        if (!step.empty())
            steps.push_back(std::move(step));
        model_.presentation.set(presentation);
        if (queue)
            queue->presentationApplied(presentation);
    }

    IslandNoticeQueue* queue = nullptr;
    bool isStarted = true;
    bool fullScreen = false;
    bool opensOnMeeting = false;
    std::optional<IslandDisplay> islandDisplay;
    std::optional<IslandDisplay> screenDisplay =
        IslandDisplay{Rect{0, 0, 1512, 982}, std::nullopt, 24, 0, std::nullopt};
    std::vector<std::string> steps;
    std::vector<double> hoverRechecks;

private:
    // The controller's fold: a meeting prompt keeps the island peeking.
    void foldTo(std::string step) {
        apply(model_.meetingPromptActive.get() ? IslandPresentation::peek
                                               : IslandPresentation::compact,
              std::move(step));
    }
};

}  // namespace korvane::testing
