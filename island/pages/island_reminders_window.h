#pragma once

// IslandRemindersWindow: the program's Reminders window, over the window port the Meetings page
// uses (a borderless child of the island's panel, on its level and every workspace, that takes
// the keyboard only when a field of it is clicked or the page asks for it). It lays the Reminders
// page on the island's Reminders page area, builds the page afresh over what `workspace` gives
// each time it opens, and tells the island through `onFinish` when the window lost the keyboard
// or Escape found nothing left to undo (it has closed then). A window shown with a delay stays
// transparent until the delay is over and then fades in; a delay still running when the window
// closes ends with it.
//
// A closed window goes off screen at once and is destroyed on the next turn of the main queue:
// the window may be closing from inside its own key handling, which goes on using it. Every
// callback handed to the window or the main queue holds this controller weakly.
//
// Main thread. The environment outlives the controller.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/observable.h"
#include "island/pages/island_reminders_window_controller.h"
#include "island/pages/island_reminders_workspace.h"

namespace korvane {

class Scheduler;

namespace platform {
class MeetingsPanel;
}

struct IslandRemindersWindowEnvironment {
    Scheduler& mainQueue;
    // The island panel's window now (an id that tells one panel from the next); none while the
    // island has none.
    std::function<std::optional<std::uint64_t>()> islandPanel;
    // Makes the window, not shown, at `frame` over the island's panel, showing the page over
    // `workspace` and clipped around `floating` when it is set; none when it cannot be made.
    std::function<std::unique_ptr<platform::MeetingsPanel>(
        const Rect& frame, const IslandRemindersWorkspace& workspace,
        IslandFloatingLayer* floating)>
        makePanel;
};

class IslandRemindersWindow final : public IslandRemindersWindowController {
public:
    explicit IslandRemindersWindow(IslandRemindersWindowEnvironment environment);
    ~IslandRemindersWindow() override;
    IslandRemindersWindow(const IslandRemindersWindow&) = delete;
    IslandRemindersWindow& operator=(const IslandRemindersWindow&) = delete;

    // Shows the window at `frame`, building it when it is not up over the island panel now.
    // Nothing without a panel or a workspace.
    void present(Rect frame, std::optional<double> fadeInAfter) override;
    void dismiss() override;
    bool isKey() const override;
    bool isOpen() const override { return panel_ != nullptr; }
    void makeKeyAndOrderFront() override;
    std::uint32_t windowNumber() const override;

    // Escape reaching the window: the page's own handling first; else the window closes and
    // tells the island.
    void cancel();

    // The current window; none while there is none.
    platform::MeetingsPanel* panel() const { return panel_.get(); }

private:
    void focusLost();

    IslandRemindersWindowEnvironment environment_;
    std::unique_ptr<platform::MeetingsPanel> panel_;
    // The island panel the window is a child of.
    std::optional<std::uint64_t> parent_;
    // The delay before a new window fades in; ended with the window.
    Subscription fade_;
    // Handed to the window's callbacks and the main queue, which may outlive the controller.
    std::shared_ptr<IslandRemindersWindow*> self_;
};

}  // namespace korvane
