#include "island/presentation/island_panel.h"

#include <utility>

#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "platform/windows/island_panel_window.h"

namespace korvane {

IslandPanel::IslandPanel(IslandModel& model, const IslandActions& actions, MakeWindow make,
                         Scheduler& mainQueue)
    : model_(model), actions_(actions), make_(std::move(make)), mainQueue_(mainQueue) {}

IslandPanel::~IslandPanel() = default;

platform::IslandPanelWindow* IslandPanel::prepare() {
    if (!window_ && make_) {
        window_ = make_(model_, actions_);
        if (window_)
            window_->setSharingType(platform::WindowSharingType::readOnly);
    }
    return window_.get();
}

void IslandPanel::release() {
    window_.reset();
}

void IslandPanel::replace(platform::WindowSharingType type) {
    if (!make_)
        return;
    auto fresh = make_(model_, actions_);
    if (!fresh)
        return;
    fresh->setSharingType(type);
    if (window_) {
        fresh->setFrame(window_->frame());
        fresh->setInputArea(window_->inputArea());
    }
    fresh->orderFront();
    if (window_) {
        std::shared_ptr<platform::IslandPanelWindow> old = std::move(window_);
        mainQueue_.post([old] {});
    }
    window_ = std::move(fresh);
}

bool IslandPanel::isVisible() const {
    return window_ && window_->isVisible();
}

std::optional<Rect> IslandPanel::frame() const {
    return window_ ? std::optional<Rect>(window_->frame()) : std::nullopt;
}

void IslandPanel::setFrame(Rect frame) {
    if (window_)
        window_->setFrame(frame);
}

void IslandPanel::setInputArea(Rect area) {
    if (window_)
        window_->setInputArea(area);
}

void IslandPanel::orderFront() {
    if (window_)
        window_->orderFront();
}

void IslandPanel::orderOut() {
    if (window_)
        window_->orderOut();
}

}  // namespace korvane
