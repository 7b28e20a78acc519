#pragma once

// UnavailableIslandRemindersWindowController: the island's reminders window until it is built: it
// never opens. It records nothing. Main thread.

#include "island/pages/island_reminders_window_controller.h"

namespace korvane {

class UnavailableIslandRemindersWindowController final : public IslandRemindersWindowController {
public:
    void present(Rect, double) override {}
    void dismiss() override {}
    bool isKey() const override { return false; }
    bool isOpen() const override { return false; }
    void makeKeyAndOrderFront() override {}
};

}  // namespace korvane
