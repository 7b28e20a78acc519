#include "tools/screen_cleaning/screen_cleaning_panel_controller.h"

#include <optional>
#include <vector>

#include "core/scheduling/scheduler.h"
#include "platform/display/screens.h"
#include "tools/screen_cleaning/screen_cleaning_model.h"
#include "tools/screen_cleaning/screen_cleaning_panels.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane {
namespace {

constexpr double kFadeInSeconds = 0.3;
constexpr double kFadeOutSeconds = 0.25;

}  // namespace

ScreenCleaningPanelController::ScreenCleaningPanelController(ScreenCleaningEnvironment environment)
    : environment_(std::move(environment)),
      alive_(std::make_shared<ScreenCleaningPanelController*>(this)) {}

ScreenCleaningPanelController::~ScreenCleaningPanelController() {
    alive_.reset();
    cancellables_.clear();
    if (model_)
        model_->stopFadeTimer();
    for (auto& panel : panels_)
        panel->close();
    for (auto& group : fadingOut_) {
        for (auto& panel : group->panels)
            panel->close();
    }
}

void ScreenCleaningPanelController::start() {
    bind();
}

void ScreenCleaningPanelController::bind() {
    if (!cancellables_.empty())
        return;
    std::weak_ptr<ScreenCleaningPanelController*> weak = alive_;
    Scheduler& mainQueue = environment_.mainQueue;
    KeyboardLockService& lock = environment_.keyboardLock;

    // Cleaning on and off: the session as one Bool, each change in a later turn.
    auto lastCleaning = std::make_shared<std::optional<bool>>();
    cancellables_.push_back(lock.session.subscribe(
        [weak, &mainQueue, lastCleaning](const std::optional<KeyboardLockSession>& session) {
            const bool cleaning = session && session->cleansScreen;
            if (*lastCleaning == cleaning)
                return;
            *lastCleaning = cleaning;
            mainQueue.post([weak, cleaning] {
                if (auto self = weak.lock())
                    cleaning ? (*self)->show() : (*self)->hide();
            });
        },
        true));

    // Key presses, inside the lock's send.
    cancellables_.push_back(lock.keyPresses.subscribe([weak](const std::uint64_t&) {
        if (auto self = weak.lock(); self && (*self)->model_)
            (*self)->model_->noteActivity();
    }));

    // The Escape hold; whether cleaning still runs is read when the value arrives.
    auto lastEscape = std::make_shared<std::optional<std::optional<WallTime>>>();
    cancellables_.push_back(lock.escapeHeldSince.subscribe(
        [weak, &mainQueue, &lock, lastEscape](const std::optional<WallTime>& since) {
            if (*lastEscape == since)
                return;
            *lastEscape = since;
            mainQueue.post([weak, &lock, since] {
                auto self = weak.lock();
                if (!self || !(*self)->model_)
                    return;
                const auto& session = lock.session.get();
                (*self)->model_->escapeHoldChanged(since, session && session->cleansScreen);
            });
        },
        true));

    // Displays.
    cancellables_.push_back(environment_.screens.onScreensChanged([weak, &mainQueue] {
        mainQueue.post([weak] {
            if (auto self = weak.lock())
                (*self)->rebuildPanels();
        });
    }));
}

void ScreenCleaningPanelController::show() {
    if (model_)
        return;
    const bool keepsGuide = environment_.screenReaderRunning && environment_.screenReaderRunning();
    model_ = std::make_unique<ScreenCleaningModel>(environment_.mainQueue, keepsGuide);
    ScreenCleaningPanels& panels = environment_.panels;
    model_->onFade = [&panels] { panels.hidePointerUntilMoved(); };
    panels.takeFocus();
    openPanels(0);
    for (auto& panel : panels_)
        panel->fadeTo(1, kFadeInSeconds, {});
    makePanelUnderPointerKey();
    log_.info("Screen cleaning on {} displays", panels_.size());
}

void ScreenCleaningPanelController::hide() {
    if (!model_)
        return;
    model_->stopFadeTimer();
    // The panels draw the model until they close: it stays with them while they fade.
    auto group = std::make_shared<FadingOut>();
    group->model = std::move(model_);
    group->panels = std::move(panels_);
    group->remaining = group->panels.size();
    panels_.clear();
    fadingOut_.push_back(group);
    environment_.panels.showPointer();
    std::weak_ptr<ScreenCleaningPanelController*> weak = alive_;
    std::weak_ptr<FadingOut> weakGroup = group;
    Scheduler& mainQueue = environment_.mainQueue;
    for (auto& panel : group->panels) {
        ScreenCleaningPanel* fading = panel.get();
        fading->fadeTo(0, kFadeOutSeconds, [weak, weakGroup, fading, &mainQueue] {
            auto faded = weakGroup.lock();
            if (!faded)
                return;
            fading->close();
            if (--faded->remaining > 0)
                return;
            // Dropped in a later turn: the panel is still running this callback.
            mainQueue.post([weak, weakGroup] {
                auto self = weak.lock();
                auto done = weakGroup.lock();
                if (!self || !done)
                    return;
                std::erase((*self)->fadingOut_, done);
            });
        });
    }
    environment_.panels.returnFocus();
    log_.info("Screen cleaning off");
}

void ScreenCleaningPanelController::rebuildPanels() {
    if (!model_)
        return;
    for (auto& panel : panels_)
        panel->close();
    panels_.clear();
    openPanels(1);
    makePanelUnderPointerKey();
}

void ScreenCleaningPanelController::openPanels(double opacity) {
    for (const platform::Screen& screen : environment_.screens.screens()) {
        auto panel = environment_.panels.open(screen, *model_);
        panel->setOpacity(opacity);
        panels_.push_back(std::move(panel));
    }
}

void ScreenCleaningPanelController::makePanelUnderPointerKey() {
    if (panels_.empty())
        return;
    const auto pointer = environment_.screens.pointerLocation();
    for (auto& panel : panels_) {
        if (pointer && panel->frame().contains(*pointer)) {
            panel->makeKey();
            return;
        }
    }
    panels_.front()->makeKey();
}

}  // namespace korvane
