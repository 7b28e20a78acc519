#pragma once

// ScreenRecordingSelectorPanelsSim: ScreenRecordingSelectorPanels for tests. The displays, the
// pickable windows and the pointer are set by the test; each opened panel is kept with its
// display, how often it was redrawn, made key and closed, and gives the test the input it
// reports to. Focus taking and returning are counted.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "capture/recording/selector/screen_recording_selector_panels.h"

namespace korvane::testing {

class ScreenRecordingSelectorPanelsSim final : public ScreenRecordingSelectorPanels {
public:
    struct Panel {
        SelectorDisplay display;
        const ScreenRecordingSelection* selection = nullptr;
        ScreenRecordingSelectorInput* input = nullptr;
        int redraws = 0;
        int madeKey = 0;
        bool closed = false;
    };

    std::vector<SelectorDisplay> displays() override { return displayList; }
    std::vector<SelectorWindow> pickableWindows() override { return windows; }
    std::optional<Point> pointerLocation() override { return pointer; }
    std::unique_ptr<ScreenRecordingSelectorPanel> open(
        const SelectorDisplay& display, const ScreenRecordingSelection& selection,
        ScreenRecordingSelectorInput& input) override {
        auto record = std::make_shared<Panel>(Panel{display, &selection, &input});
        opened.push_back(record);
        return std::make_unique<Handle>(std::move(record));
    }
    void takeFocus() override { ++focusTaken; }
    void returnFocus() override { ++focusReturned; }

    // The panels still on screen.
    std::vector<std::shared_ptr<Panel>> shown() const {
        std::vector<std::shared_ptr<Panel>> list;
        for (const auto& panel : opened)
            if (!panel->closed)
                list.push_back(panel);
        return list;
    }

    std::vector<SelectorDisplay> displayList;
    std::vector<SelectorWindow> windows;
    std::optional<Point> pointer;
    std::vector<std::shared_ptr<Panel>> opened;
    int focusTaken = 0;
    int focusReturned = 0;

private:
    class Handle final : public ScreenRecordingSelectorPanel {
    public:
        explicit Handle(std::shared_ptr<Panel> panel) : panel_(std::move(panel)) {}
        void redraw() override { ++panel_->redraws; }
        void makeKey() override { ++panel_->madeKey; }
        void close() override { panel_->closed = true; }

    private:
        std::shared_ptr<Panel> panel_;
    };
};

}  // namespace korvane::testing
