#include "meetings/page/island_meetings_window.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/time/clock.h"
#include "core/scheduling/scheduler.h"
#include "platform/display/screens.h"
#include "platform/windows/meetings_panel.h"

namespace korvane {

namespace {

// The area the standalone window is placed in when there is no display at all.
constexpr Rect kNoScreenArea{0, 0, 1440, 875};

}  // namespace

IslandMeetingsWindow::IslandMeetingsWindow(IslandMeetingsWindowEnvironment environment)
    : environment_(std::move(environment)), self_(std::make_shared<IslandMeetingsWindow*>(this)) {}

IslandMeetingsWindow::~IslandMeetingsWindow() {
    *self_ = nullptr;
    fade_.reset();
    if (panel_) {
        panel_->onCancel = nullptr;
        panel_->onResignKey = nullptr;
    }
}

void IslandMeetingsWindow::showInIsland(const WorkspaceMaker& island, Rect frame, bool makeKey,
                                        double fadeDelay, bool immediately) {
    const std::optional<std::uint64_t> parent =
        environment_.islandPanel ? environment_.islandPanel() : std::nullopt;
    if (panel_ && placement == Placement::island && parent && parent_ == parent) {
        if (panel_->frame() != frame)
            panel_->setFrame(frame);
        if (makeKey)
            panel_->makeKeyAndOrderFront();
        return;
    }
    dismiss();
    if (!parent)
        return;
    std::unique_ptr<platform::MeetingsPanel> made =
        environment_.makePanel(Placement::island, frame, island, floating);
    if (!made)
        return;
    adopt(std::move(made), Placement::island);
    parent_ = parent;
    watchFocus();
    if (!immediately) {
        panel_->setAlpha(0);
        std::weak_ptr<IslandMeetingsWindow*> weak = self_;
        fade_ = environment_.mainQueue.after(seconds(fadeDelay), [weak] {
            if (auto self = weak.lock(); self && *self && (*self)->panel_)
                (*self)->panel_->fadeIn(kFadeSeconds);
        });
    }
    if (makeKey)
        panel_->makeKeyAndOrderFront();
    else
        panel_->orderFront();
}

void IslandMeetingsWindow::showStandalone(const WorkspaceMaker& island) {
    if (panel_ && placement == Placement::standalone) {
        panel_->makeKeyAndOrderFront();
        return;
    }
    dismiss();
    std::unique_ptr<platform::MeetingsPanel> made = environment_.makePanel(
        Placement::standalone, standaloneFrame(environment_.screens), island, nullptr);
    if (!made)
        return;
    adopt(std::move(made), Placement::standalone);
    panel_->makeKeyAndOrderFront();
}

void IslandMeetingsWindow::dismiss() {
    if (!panel_)
        return;
    // Taken first, so that a dismissal asked for from within onHide finds nothing more to do,
    // and the window's going says nothing of a lost keyboard.
    std::shared_ptr<platform::MeetingsPanel> closing = std::move(panel_);
    closing->onResignKey = nullptr;
    closing->onCancel = nullptr;
    fade_.reset();
    placement.reset();
    parent_.reset();
    if (const auto hide = onHide)
        hide();
    closing->orderOut();
    // The window may be closing from inside its own Escape handling, which goes on using it
    // after this returns.
    environment_.mainQueue.post([closing] {});
}

bool IslandMeetingsWindow::isKey() const {
    return panel_ && panel_->isKey();
}

void IslandMeetingsWindow::cancel() {
    if (const auto handler = escapeHandler; handler && handler())
        return;
    const bool standalone = placement == Placement::standalone;
    dismiss();
    if (standalone)
        return;
    if (const auto finish = onFinish)
        finish(IslandMeetingsFinish::dismissed);
}

Rect IslandMeetingsWindow::standaloneFrame(platform::Screens& screens) {
    const std::vector<platform::Screen> list = screens.screens();
    Rect area = kNoScreenArea;
    if (!list.empty()) {
        const platform::Screen* chosen = &list.front();
        if (const std::optional<platform::ScreenPoint> pointer = screens.pointerLocation()) {
            for (const platform::Screen& screen : list) {
                if (screen.frame.contains(*pointer)) {
                    chosen = &screen;
                    break;
                }
            }
        }
        area = platform::pointRectOf(chosen->visibleFrame, list.front().frame);
    }
    // std::round takes halves away from zero: a middle at 720.5 puts the window at 315.
    return {std::round(area.midX() - kStandaloneSize.width / 2),
            area.maxY() - kStandaloneSize.height - kStandaloneTopGap, kStandaloneSize.width,
            kStandaloneSize.height};
}

void IslandMeetingsWindow::adopt(std::unique_ptr<platform::MeetingsPanel> panel, Placement where) {
    panel_ = std::move(panel);
    placement = where;
    std::weak_ptr<IslandMeetingsWindow*> weak = self_;
    panel_->onCancel = [weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->cancel();
    };
}

void IslandMeetingsWindow::watchFocus() {
    std::weak_ptr<IslandMeetingsWindow*> weak = self_;
    panel_->onResignKey = [weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->focusLost();
    };
}

void IslandMeetingsWindow::focusLost() {
    if (const auto finish = onFinish)
        finish(IslandMeetingsFinish::focusLost);
}

}  // namespace korvane
