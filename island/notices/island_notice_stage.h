#pragma once

// IslandNoticeStage: what the notice queue asks of the island around it: besides the common steps
// of IslandFoldStage (started, the presentation on show, fold), the model's notice fields, the
// displays to drop a notice on, the pointer, and the few island steps a notice starts (show the
// notice presentation, re-check the hover, hide from screen sharing, watch the Escape key). The
// island stage (island_stage.h) implements it over its model and presentation engine; tests
// implement it in memory. Main thread only.

#include <functional>
#include <optional>

#include "core/geometry.h"
#include "core/observable.h"
#include "island/notices/island_notice.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_fold_stage.h"
#include "island/presentation/island_presentation.h"

namespace korvane {

// Before the island has started, notices are refused.
class IslandNoticeStage : public IslandFoldStage {
public:
    // The model's notice on show. The queue only ever replaces it, never clears it.
    virtual const std::optional<IslandNotice>& notice() const = 0;
    // Replaces the model's notice, inside spring A when `animated`, else without animation.
    virtual void setNotice(const IslandNotice& notice, bool animated) = 0;
    // The model's inline row of the open island; it clears itself after the notice's duration.
    virtual void showInlineNotice(const IslandNotice& notice) = 0;
    // A meeting prompt is on the island.
    virtual bool meetingPromptActive() const = 0;

    // The display the island is on, if any.
    virtual std::optional<IslandDisplay> activeDisplay() const = 0;
    // The island display of the screen the user works on (the display with its frame, else the
    // first with a camera housing, else the first); none without displays.
    virtual std::optional<IslandDisplay> activeScreenDisplay() const = 0;
    // The front application shows a full-screen window on that display.
    virtual bool isFullScreen(const IslandDisplay& display) const = 0;

    // Applies the notice presentation on `display`, animated.
    virtual void showNoticePresentation(const IslandDisplay& display) = 0;
    // Unless a dwell timer already runs, evaluates the compact hover afresh `seconds` from now, so
    // a pointer still resting on the island can open it again.
    virtual void evaluateCompactHoverAfter(double seconds) = 0;
    // Hides the island from screen sharing.
    virtual void hideFromCapture() = 0;

    // Where the pointer is now.
    virtual Point pointerLocation() const = 0;
    // Watches key-down events for Escape, globally and over the island, until the token goes.
    // `onEscape` answers whether it ended a notice; the island's own (local) Escape is swallowed
    // then and passes on otherwise. `onEscape` may drop the token while it runs.
    virtual Subscription watchEscapeKey(std::function<bool()> onEscape) = 0;
};

}  // namespace korvane
