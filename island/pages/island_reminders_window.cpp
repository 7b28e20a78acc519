#include "island/pages/island_reminders_window.h"

#include <utility>

#include "core/scheduling/scheduler.h"
#include "core/time/clock.h"
#include "platform/windows/meetings_panel.h"

namespace korvane {

IslandRemindersWindow::IslandRemindersWindow(IslandRemindersWindowEnvironment environment)
    : environment_(std::move(environment)), self_(std::make_shared<IslandRemindersWindow*>(this)) {}

IslandRemindersWindow::~IslandRemindersWindow() {
    *self_ = nullptr;
    fade_.reset();
    if (panel_) {
        panel_->onCancel = nullptr;
        panel_->onResignKey = nullptr;
    }
}

void IslandRemindersWindow::present(Rect frame, std::optional<double> fadeInAfter) {
    const std::optional<std::uint64_t> parent =
        environment_.islandPanel ? environment_.islandPanel() : std::nullopt;
    if (panel_ && parent && parent_ == parent) {
        if (panel_->frame() != frame)
            panel_->setFrame(frame);
        return;
    }
    dismiss();
    if (!parent || !workspace)
        return;
    const std::optional<IslandRemindersWorkspace> shown = workspace();
    if (!shown)
        return;
    std::unique_ptr<platform::MeetingsPanel> made = environment_.makePanel(frame, *shown, floating);
    if (!made)
        return;
    panel_ = std::move(made);
    parent_ = parent;
    std::weak_ptr<IslandRemindersWindow*> weak = self_;
    panel_->onCancel = [weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->cancel();
    };
    panel_->onResignKey = [weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->focusLost();
    };
    if (fadeInAfter) {
        panel_->setAlpha(0);
        fade_ = environment_.mainQueue.after(seconds(*fadeInAfter), [weak] {
            if (auto self = weak.lock(); self && *self && (*self)->panel_)
                (*self)->panel_->fadeIn(kFadeSeconds);
        });
    }
    panel_->orderFront();
}

void IslandRemindersWindow::dismiss() {
    if (!panel_)
        return;
    // Taken first, so that the window's going says nothing of a lost keyboard.
    std::shared_ptr<platform::MeetingsPanel> closing = std::move(panel_);
    closing->onResignKey = nullptr;
    closing->onCancel = nullptr;
    fade_.reset();
    parent_.reset();
    closing->orderOut();
    // The window may be closing from inside its own Escape handling, which goes on using it
    // after this returns.
    environment_.mainQueue.post([closing] {});
}

bool IslandRemindersWindow::isKey() const {
    return panel_ && panel_->isKey();
}

void IslandRemindersWindow::makeKeyAndOrderFront() {
    if (panel_)
        panel_->makeKeyAndOrderFront();
}

std::uint32_t IslandRemindersWindow::windowNumber() const {
    return panel_ ? panel_->windowNumber() : 0;
}

void IslandRemindersWindow::cancel() {
    if (const auto handler = escapeHandler; handler && handler())
        return;
    dismiss();
    if (const auto finish = onFinish)
        finish(IslandRemindersFinish::dismissed);
}

void IslandRemindersWindow::focusLost() {
    if (const auto finish = onFinish)
        finish(IslandRemindersFinish::focusLost);
}

}  // namespace korvane
