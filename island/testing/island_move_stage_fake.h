#pragma once

// IslandMoveStageFake: the island around its move, drag-out and linger parts, in memory. It
// places the free island as the controller does (the free anchor in effect on the display, pill
// metrics on the model) and records the steps it is asked for. Test code only; main thread.

#include <string>
#include <vector>

#include "island/island_model.h"
#include "island/presentation/island_free_anchor.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/island_move_stage.h"
#include "settings/app_settings.h"

namespace korvane::testing {

class IslandMoveStageFake final : public IslandMoveStage {
public:
    IslandMoveStageFake(IslandModel& model, const AppSettings& settings)
        : model_(model), settings_(settings) {}

    std::uint64_t generation() const override { return presentationGeneration; }
    const IslandPointerHistory& hover() const override { return islandHover; }
    void resetHover() override {
        islandHover = {};
        steps.push_back("resetHover");
    }
    bool isDraggingOut() const override { return draggingOut; }
    std::optional<Rect> panelFrame() const override { return panel; }
    std::vector<IslandDisplay> displays() const override { return islandDisplays; }
    void placeFreeIsland(const IslandDisplay& display) override {
        activeDisplay = display;
        std::optional<Point> stored;
        if (const auto anchor = settings_.islandFreeAnchor())
            stored = Point{anchor->x, anchor->y};
        const Point anchor = islandFreeAnchor(display, stored);
        model_.metrics.set(
            IslandMetrics::make(display, IslandShapeStyle::pill, anchor.x, anchor.y, false));
        steps.push_back("placeFreeIsland");
    }
    void updateAttachedWindows() override { steps.push_back("updateAttachedWindows"); }

    std::uint64_t presentationGeneration = 0;
    IslandPointerHistory islandHover;
    bool draggingOut = false;
    std::optional<Rect> panel;
    std::vector<IslandDisplay> islandDisplays;
    std::optional<IslandDisplay> activeDisplay;
    std::vector<std::string> steps;

private:
    IslandModel& model_;
    const AppSettings& settings_;
};

}  // namespace korvane::testing
