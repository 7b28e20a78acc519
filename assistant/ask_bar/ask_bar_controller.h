#pragma once

// AskBarController: the ask bar, the small window beside the island's Chat page in which the user
// types a question for the assistant. The island presents it as a child of its own panel at the
// frame it computes, closes it, and learns through `onFinish` when the bar ended by itself. The
// assistant subsystem provides the implementation; callers take it by reference, so tests use the
// sim in assistant/testing/.
//
// Main thread.

#include <functional>
#include <optional>

#include "core/geometry.h"

namespace korvane {

class IslandFloatingLayer;

// How the ask bar ended by itself: Escape in its field, or its window lost the keyboard.
enum class AskFinish { dismissed, focusLost };

class AskBarController {
public:
    virtual ~AskBarController() = default;

    // Installed by the island.
    std::function<void(AskFinish)> onFinish;
    // The island's layer of pop-outs beside it, which the bar draws its cut-out into; not owned.
    IslandFloatingLayer* floating = nullptr;

    // Shows the bar beside the island panel at `frame` (global points, y up), building its window
    // on first use. With `focus` the bar takes the keyboard; otherwise it is only brought to the
    // front. With a reveal delay it starts transparent and shows after that many seconds.
    virtual void present(Rect frame, bool focus, std::optional<double> revealDelay) = 0;
    // Takes the bar down (its window and monitors); the draft and pictures stay.
    virtual void close() = 0;
    // Whether the bar's window is up.
    virtual bool isPresented() const = 0;
    // Whether the bar's window has the keyboard.
    virtual bool isKey() const = 0;
};

}  // namespace korvane
