#pragma once

// IslandToolStage: what the island's tool actions ask of the island around them: besides the
// common steps of IslandFoldStage (started, the presentation on show, fold), its displays and the
// pointer (named and meant as in IslandNoticeStage, so the island stage answers both with one
// method each), folding at once, the Focus message and the two capture steps whose island side
// lives elsewhere (where the island comes back after a colour pick, and the recording start).
// The island stage (island_stage.h) implements it over its model and presentation engine; tests
// implement it in memory. Main thread only.

#include <optional>
#include <vector>

#include "core/geometry.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_fold_stage.h"

namespace korvane {

enum class ScreenRecordingMode;
struct FocusOutcome;

// Before the island has started, the capture tools and the camera mirror do nothing.
class IslandToolStage : public IslandFoldStage {
public:
    // The display the island is on, if any.
    virtual std::optional<IslandDisplay> activeDisplay() const = 0;
    // The island display of the screen the user works on; none without displays.
    virtual std::optional<IslandDisplay> activeScreenDisplay() const = 0;
    // The island's displays, in its order.
    virtual std::vector<IslandDisplay> displays() const = 0;
    // Where the pointer is now.
    virtual Point pointerLocation() const = 0;

    // Folds the island to rest with animations disabled, when the island must be out of the way
    // at once (the screen locks, cleaning panels or the colour sampler take the screen).
    virtual void foldWithoutAnimation() = 0;
    // Shows how a Focus change ended as the island's message.
    virtual void showFocusOutcome(const FocusOutcome& outcome) = 0;
    // The display the island opens on again once the colour pick ends; none: it stays folded.
    virtual void setColorReturnsTo(std::optional<IslandDisplay> display) = 0;
    // Starts a screen recording of that kind, as the recording page's start does.
    virtual void startRecording(ScreenRecordingMode mode) = 0;
};

}  // namespace korvane
