#include "island/lock_screen/watching_island_lock_screen_controller.h"

#include <utility>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "island/island_model.h"
#include "island/lock_screen/island_lock_screen_items.h"
#include "island/lock_screen/island_lock_screen_layout.h"
#include "platform/display/lock_screen_space.h"
#include "platform/system/system_events.h"
#include "settings/app_settings.h"
#include "tools/system/screen_lock_watcher.h"

namespace korvane {
namespace {

const Logger& lockScreenLog() {
    static const Logger logger("app.korvane", "LockScreen");
    return logger;
}

constexpr Duration kHintShownFor = std::chrono::milliseconds(2500);
constexpr Duration kAfterUnlock = std::chrono::milliseconds(500);
constexpr Duration kAfterWake = std::chrono::milliseconds(500);

}  // namespace

WatchingIslandLockScreenController::WatchingIslandLockScreenController(
    IslandLockScreenEnvironment environment)
    : environment_(environment) {}

WatchingIslandLockScreenController::~WatchingIslandLockScreenController() {
    // The panel goes with the controller; its view reads the model, which goes next.
    if (panel_)
        panel_->orderOut();
}

void WatchingIslandLockScreenController::start(MakeContext context, OpenPage page) {
    if (watcher_)
        return;
    makeContext = std::move(context);
    openPage = std::move(page);
    watcher_ = std::make_unique<ScreenLockWatcher>(environment_.systemEvents, [this](bool locked) {
        if (locked)
            show();
        else
            unlocked();
    });
    using platform::SystemEvent;
    auto& events = environment_.systemEvents;
    observers_.push_back(
        events.observe(SystemEvent::screensDidSleep, [this] { model_.displaysAsleep.set(true); }));
    observers_.push_back(events.observe(SystemEvent::screensDidWake, [this] {
        model_.displaysAsleep.set(false);
        later(kAfterWake, [this] { checkOnScreen(); });
    }));
    observers_.push_back(events.observe(SystemEvent::sessionDidResignActive, [this] {
        // Another user's session takes the console: what was asked here is dropped unrun.
        pending_ = {};
        hide();
    }));
    observers_.push_back(
        events.observe(SystemEvent::screenParametersChanged, [this] { displaysChanged(); }));
    if (watcher_->isLocked())
        show();
}

void WatchingIslandLockScreenController::show() {
    if (panel_ || !environment_.settings.islandLockScreenWidgetsEnabled.get() ||
        !watcher_->isOnConsole() || !makeContext)
        return;
    std::optional<IslandWidgetContext> context = makeContext();
    if (!context || !context->model)
        return;
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (screens.empty())
        return;
    const platform::ScreenRect primary = screens.front().frame;
    const auto items = islandLockScreenItems(environment_.settings, context->model->features.get());
    if (items.empty())
        return;
    std::vector<IslandWidgetSize> sizes;
    sizes.reserve(items.size());
    for (const auto& item : items)
        sizes.push_back(item.size);
    const int rows = lockScreenRowCount(sizes, primary.width, primary.height);
    // The layout stands on the display's upward coordinates; the desktop's run downward.
    const Rect frame = lockScreenPanelFrame(rows, platform::pointRectOf(primary, primary));
    model_.isShown.set(false);
    IslandLockScreenContent content;
    content.context = *context;
    content.model = &model_;
    content.rows = rows;
    content.handoff.continueAfterUnlock = [this](IslandWidget widget,
                                                 std::function<void()> action) {
        continueAfterUnlock(widget, std::move(action));
    };
    content.handoff.openPage = [this](IslandTab tab) { openIslandPage(tab); };
    auto panel = environment_.panels.make(platform::screenRectOf(frame, primary),
                                          std::move(content),
                                          environment_.settings.hideFromScreenSharing.get());
    if (!panel)
        return;
    panel->orderFront();
    if (!environment_.space.add(panel->windowId())) {
        // The layer has said why; the next lock tries again.
        panel->orderOut();
        return;
    }
    panel_ = std::move(panel);
    shownOn_ = primary;
    // On the next turn of the main queue the view fades in, if this panel is still the one up.
    IslandLockScreenPanel* shown = panel_.get();
    environment_.mainQueue.post([weak = std::weak_ptr<WatchingIslandLockScreenController*>(self_),
                                 shown] {
        auto self = weak.lock();
        if (self && (*self)->panel_.get() == shown)
            (*self)->model_.isShown.set(true);
    });
    lockScreenLog().notice("Widgets on the lock screen: {}, in {} rows", items.size(), rows);
}

void WatchingIslandLockScreenController::hide() {
    if (!panel_)
        return;
    shownOn_.reset();
    std::unique_ptr<IslandLockScreenPanel> panel = std::move(panel_);
    model_.isShown.set(false);
    model_.hint.set(std::nullopt);
    panel->orderOut();
    environment_.space.tearDown();
}

void WatchingIslandLockScreenController::unlocked() {
    std::function<void()> action = pending_.take(environment_.mainQueue.clock().monotonicNow());
    hide();
    // After the panel is gone and the desktop is back.
    if (action)
        later(kAfterUnlock, std::move(action));
}

void WatchingIslandLockScreenController::continueAfterUnlock(IslandWidget widget,
                                                             std::function<void()> action) {
    pending_ = {std::move(action), environment_.mainQueue.clock().monotonicNow()};
    const std::uint64_t generation = ++hintGeneration_;
    model_.hint.set(widget);
    later(kHintShownFor, [this, generation] {
        if (hintGeneration_ == generation)
            model_.hint.set(std::nullopt);
    });
}

void WatchingIslandLockScreenController::openIslandPage(IslandTab tab) {
    if (openPage)
        openPage(tab);
}

void WatchingIslandLockScreenController::checkOnScreen() {
    if (!panel_ || !watcher_->isLocked() || panel_->isOnScreen())
        return;
    lockScreenLog().error("The lock screen's widgets were up but not on screen: building them again");
    hide();
    show();
}

void WatchingIslandLockScreenController::displaysChanged() {
    if (!panel_)
        return;
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (!screens.empty() && shownOn_ && *shownOn_ == screens.front().frame)
        return;
    hide();
    if (watcher_->isLocked())
        show();
}

void WatchingIslandLockScreenController::later(Duration delay, std::function<void()> task) {
    // Tokens of steps that have run go here, not inside their own run.
    for (std::uint64_t done : ran_)
        delayed_.erase(done);
    ran_.clear();
    const std::uint64_t id = nextDelayed_++;
    delayed_[id] = environment_.mainQueue.after(delay, [this, id, task = std::move(task)] {
        ran_.push_back(id);
        task();
    });
}

}  // namespace korvane
