#pragma once

// IslandMeetingsWindowControllerSim: the Meetings window for tests. It records its calls, in
// order, in `calls`, keeps `placement` as the real window does and the last content maker it was
// given, runs `onHide` on every dismissal of a window, and escape() and loseFocus() play the
// user's Escape and click elsewhere. `key` says whether the window has the keyboard.

#include <string>
#include <vector>

#include "meetings/page/island_meetings_window_controller.h"

namespace korvane::testing {

class IslandMeetingsWindowControllerSim final : public IslandMeetingsWindowController {
public:
    void showInIsland(const WorkspaceMaker& island, Rect frame, bool makeKey, double fadeDelay,
                      bool immediately) override {
        workspaceMaker = island;
        calls.push_back(std::string("showInIsland") + (makeKey ? " key" : "") + " fade " +
                        std::to_string(fadeDelay) + (immediately ? " immediately" : ""));
        shownAt = frame;
        placement = Placement::island;
        if (makeKey) key = true;
    }
    void showStandalone(const WorkspaceMaker& island) override {
        calls.push_back("showStandalone");
        workspaceMaker = island;
        if (placement == Placement::standalone) return;
        if (placement) dismiss();
        placement = Placement::standalone;
    }
    void dismiss() override {
        calls.push_back("dismiss");
        if (!placement) return;
        placement.reset();
        key = false;
        if (onHide) onHide();
    }
    bool isKey() const override { return key; }

    // Escape reaching the window: the page's own handling first; when it has nothing left to
    // close, the window closes and tells the island.
    void escape() {
        if (escapeHandler && escapeHandler()) return;
        dismiss();
        if (onFinish) onFinish(IslandMeetingsFinish::dismissed);
    }
    // The island-placed window lost the keyboard.
    void loseFocus() {
        key = false;
        if (placement == Placement::island && onFinish) onFinish(IslandMeetingsFinish::focusLost);
    }

    std::vector<std::string> calls;
    std::optional<Rect> shownAt;
    WorkspaceMaker workspaceMaker;
    bool key = false;
};

}  // namespace korvane::testing
