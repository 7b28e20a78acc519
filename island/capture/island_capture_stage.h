#pragma once

// IslandCaptureStage: what the capture hand-back and the tool reports ask of the island around
// them: besides the common steps of IslandFoldStage (started, the presentation on show, fold), the
// displays and the one the island is on, the full-screen test, the pointer, showing a presentation
// on a display, the fold without animation, the linger of a capture preview, the end of the pages'
// keyboard captures and the notice post. The island stage (island_stage.h) implements it over its
// presentation engine, its notice queue and its services; tests implement it in memory. Main
// thread only.

#include <optional>
#include <vector>

#include "core/geometry.h"
#include "island/notices/island_notice.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_fold_stage.h"

namespace korvane {

class IslandCaptureStage : public IslandFoldStage {
public:
    // The display the island is on, if any.
    virtual std::optional<IslandDisplay> activeDisplay() const = 0;
    // The island display of the screen the user works on (the display with its frame, else the
    // first with a camera housing, else the first); none without displays.
    virtual std::optional<IslandDisplay> activeScreenDisplay() const = 0;
    // The front application shows a full-screen window on that display.
    virtual bool isFullScreen(const IslandDisplay& display) const = 0;
    // Where the pointer is now.
    virtual Point pointerLocation() const = 0;
    // Every display the island knows, in the screens' order.
    virtual std::vector<IslandDisplay> displays() const = 0;

    // Shows the island in `presentation` on `display` (expanded: opens it, peek: peeks);
    // `entered` counts the pointer as already inside.
    virtual void showIsland(IslandPresentation presentation, const IslandDisplay& display,
                            bool entered, bool animated) = 0;
    // Folds the island to rest at once.
    virtual void foldWithoutAnimation() = 0;
    // Keeps a capture preview's peek for `seconds`, then folds it unless the pointer is on it.
    virtual void linger(double seconds) = 0;
    // The calculator, emoji and app-launcher pages let go of the keyboard.
    virtual void endKeyboardCaptures() = 0;
    // Posts a notice through the island's notice queue; whether the island took it.
    virtual bool post(const IslandNotice& notice) = 0;
};

}  // namespace korvane
