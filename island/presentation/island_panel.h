#pragma once

// IslandPanel: the island's window. It is made on first use around the island's root view over
// the model and the page actions, left out of screen sharing as read-only, and kept until
// released; a fresh one can take its place with another sharing type. Without a maker (where the
// island is never shown) there is no window and every step does nothing. Main thread only; the
// model, the actions and the main queue outlive it.

#include <functional>
#include <memory>
#include <optional>

#include "core/geometry.h"
#include "island/presentation/sharing/replaceable_island_panel.h"

namespace korvane {

class IslandModel;
class Scheduler;
struct IslandActions;

namespace platform {
enum class WindowSharingType;
class IslandPanelWindow;
}  // namespace platform

class IslandPanel final : public ReplaceableIslandPanel {
public:
    // Makes the island's window around its root view, at the model's window frame, not yet shown.
    using MakeWindow = std::function<std::unique_ptr<platform::IslandPanelWindow>(
        IslandModel& model, IslandActions actions)>;

    // `actions` is read each time a window is made.
    IslandPanel(IslandModel& model, const IslandActions& actions, MakeWindow make,
                Scheduler& mainQueue);
    ~IslandPanel() override;
    IslandPanel(const IslandPanel&) = delete;
    IslandPanel& operator=(const IslandPanel&) = delete;

    // The window, made on first use; none without a maker.
    platform::IslandPanelWindow* prepare();
    platform::IslandPanelWindow* window() const override { return window_.get(); }
    void release() override;
    // Builds a fresh window with that sharing type in place of the one on show, at its frame and
    // input area, ordered front. The old window goes on the next turn: it may be the one whose
    // event is being handled.
    void replace(platform::WindowSharingType type) override;

    bool isVisible() const;
    // None while there is no window.
    std::optional<Rect> frame() const;
    void setFrame(Rect frame);
    void setInputArea(Rect area);
    void orderFront();
    void orderOut();

private:
    IslandModel& model_;
    const IslandActions& actions_;
    MakeWindow make_;
    Scheduler& mainQueue_;
    std::unique_ptr<platform::IslandPanelWindow> window_;
};

}  // namespace korvane
