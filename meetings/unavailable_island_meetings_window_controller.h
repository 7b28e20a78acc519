#pragma once

// UnavailableIslandMeetingsWindowController: the program's meetings window until it is built: it
// never shows. It records nothing. Main thread.

#include "meetings/island_meetings_window_controller.h"

namespace korvane {

class UnavailableIslandMeetingsWindowController final : public IslandMeetingsWindowController {
public:
    void showInIsland(const WorkspaceMaker&, Rect, bool, double, bool) override {}
    void showStandalone(const WorkspaceMaker&) override {}
    void dismiss() override {}
    bool isKey() const override { return false; }
};

}  // namespace korvane
