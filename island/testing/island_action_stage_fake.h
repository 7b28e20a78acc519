#pragma once

// IslandActionStageFake: the island around its actions, in memory: it holds whether the island
// has started and its presentation, folds to compact and opens pages to expanded as the
// controller does, and writes every step it is asked for into `steps` ("fold", "open reminders
// kept", "quickControls", "chat animated", "dragging on"). `onStep` runs after each, so a test
// can see what else had happened by then. Test code only; main thread.

#include <functional>
#include <string>
#include <vector>

#include "island/actions/island_action_stage.h"

namespace korvane::testing {

class IslandActionStageFake final : public IslandActionStage {
public:
    bool started() const override { return isStarted; }
    IslandPresentation presentation() const override { return shownPresentation; }
    void fold() override {
        shownPresentation = IslandPresentation::compact;
        step("fold");
    }
    void openTab(IslandTab tab, bool preferActiveDisplay) override {
        shownPresentation = IslandPresentation::expanded;
        step(std::string("open ") + std::string(islandTabRawValue(tab)) +
             (preferActiveDisplay ? " kept" : " active"));
    }
    void openQuickControls() override {
        shownPresentation = IslandPresentation::expanded;
        step("quickControls");
    }
    void openChat(bool animated) override {
        shownPresentation = IslandPresentation::expanded;
        step(animated ? "chat animated" : "chat");
    }
    void setDraggingOut(bool dragging) override {
        isDraggingOut = dragging;
        step(dragging ? "dragging on" : "dragging off");
    }

    bool isStarted = true;
    IslandPresentation shownPresentation = IslandPresentation::expanded;
    bool isDraggingOut = false;
    std::vector<std::string> steps;
    std::function<void(const std::string&)> onStep;

private:
    void step(std::string name) {
        steps.push_back(name);
        if (onStep)
            onStep(name);
    }
};

}  // namespace korvane::testing
