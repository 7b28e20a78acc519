#pragma once

// IslandLockScreenPanelsSim: lock-screen panels for tests. It keeps what each panel was made with
// and what was done to it; a panel's window identifier is its place in `made`, from 1, and it
// counts as on screen while `onScreen` holds and it was not ordered out.

#include <memory>
#include <utility>
#include <vector>

#include "island/lock_screen/island_lock_screen_panels.h"

namespace korvane::testing {

class IslandLockScreenPanelsSim final : public IslandLockScreenPanels {
public:
    struct Made {
        platform::ScreenRect frame;
        IslandLockScreenContent content;
        bool hideFromSharing = false;
        bool inFront = false;
        bool orderedOut = false;
        bool onScreen = true;
    };

    std::unique_ptr<IslandLockScreenPanel> make(const platform::ScreenRect& frame,
                                                IslandLockScreenContent content,
                                                bool hideFromSharing) override {
        made.push_back(std::make_shared<Made>(Made{frame, std::move(content), hideFromSharing}));
        return std::make_unique<Panel>(made.back(), made.size());
    }

    // The panel made last; none before the first.
    Made* last() { return made.empty() ? nullptr : made.back().get(); }

    std::vector<std::shared_ptr<Made>> made;

private:
    class Panel final : public IslandLockScreenPanel {
    public:
        Panel(std::shared_ptr<Made> made, std::uint64_t id) : made_(std::move(made)), id_(id) {}
        void orderFront() override { made_->inFront = true; }
        void orderOut() override { made_->orderedOut = true; }
        std::uint64_t windowId() const override { return id_; }
        bool isOnScreen() const override { return made_->onScreen && !made_->orderedOut; }

    private:
        std::shared_ptr<Made> made_;
        std::uint64_t id_;
    };
};

}  // namespace korvane::testing
