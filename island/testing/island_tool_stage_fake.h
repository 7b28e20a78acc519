#pragma once

// IslandToolStageFake: an island stage in memory for the tool actions' tests: it holds the
// presentation and the displays, folds as the controller does, and records the folds, Focus
// messages, colour hand-back displays and recording starts it was asked for. Test code only.

#include <optional>
#include <vector>

#include "capture/recording/screen_recording_values.h"
#include "island/tools/island_tool_stage.h"
#include "tools/focus_outcome.h"

namespace korvane::testing {

class IslandToolStageFake final : public IslandToolStage {
public:
    bool started() const override { return isStarted; }
    IslandPresentation presentation() const override { return shownPresentation; }
    std::optional<IslandDisplay> activeDisplay() const override { return islandDisplay; }
    std::optional<IslandDisplay> activeScreenDisplay() const override { return screenDisplay; }
    std::vector<IslandDisplay> displays() const override { return islandDisplays; }
    Point pointerLocation() const override { return pointer; }
    void fold() override { folded(true); }
    void foldWithoutAnimation() override { folded(false); }
    void showFocusOutcome(const FocusOutcome& outcome) override {
        focusOutcomes.push_back(outcome);
    }
    void setColorReturnsTo(std::optional<IslandDisplay> display) override {
        colorReturnsTo.push_back(std::move(display));
    }
    void startRecording(ScreenRecordingMode mode) override { recordingsStarted.push_back(mode); }

    void folded(bool animated) {
        folds.push_back(animated);
        shownPresentation = IslandPresentation::compact;
    }

    bool isStarted = true;
    IslandPresentation shownPresentation = IslandPresentation::compact;
    std::optional<IslandDisplay> islandDisplay;
    std::optional<IslandDisplay> screenDisplay;
    std::vector<IslandDisplay> islandDisplays;
    Point pointer{700, 960};

    // Each fold, whether animated.
    std::vector<bool> folds;
    std::vector<FocusOutcome> focusOutcomes;
    std::vector<std::optional<IslandDisplay>> colorReturnsTo;
    std::vector<ScreenRecordingMode> recordingsStarted;
};

}  // namespace korvane::testing
