#include "dictation/hud/recording_hud_controller.h"

#include "core/scheduling/scheduler.h"
#include "dictation/indicator/dictation_indicator.h"
#include "platform/display/screens.h"
#include "settings/app_settings.h"

namespace korvane {

RecordingHUDController::RecordingHUDController(Scheduler& mainQueue,
                                               DictationIndicator& indicator,
                                               platform::Screens& screens,
                                               const AppSettings& settings,
                                               MakeHudPanel makePanel)
    : mainQueue_(mainQueue),
      indicator_(indicator),
      screens_(screens),
      settings_(settings),
      makePanel_(std::move(makePanel)) {
    // Only changes act, one main-queue turn later; the value at subscription is not one.
    std::weak_ptr<bool> alive = alive_;
    ridudCarries_ = indicator_.ridudCarries.subscribe([this, alive](bool carries) {
        mainQueue_.post([this, alive, carries] {
            if (!alive.expired())
                ridudCarriesChanged(carries);
        });
    });
}

RecordingHUDController::~RecordingHUDController() = default;

void RecordingHUDController::showRecording(const std::optional<std::string>& languageCode,
                                           const std::optional<std::string>& translationTarget,
                                           bool editing, bool reminding) {
    ++generation_;
    delayedHide_.reset();
    isActive_ = true;
    mode.set(RecordingHUDMode::recording());
    HUDStyle chosen;
    if (editing)
        chosen = HUDStyle::editingStyle();
    else if (reminding)
        chosen = HUDStyle::remindingStyle();
    else if (translationTarget)
        chosen = HUDStyle::translation(languageCode, *translationTarget);
    else
        chosen = HUDStyle::language(languageCode, settings_.cleanupEnabled.get());
    style.set(chosen);
    indicator_.showRecording(chosen);
    if (indicator_.ridudCarries.get()) {
        if (panel_)
            panel_->orderOut();
        return;
    }
    present();
}

void RecordingHUDController::showProcessing(const HUDStyle& newStyle) {
    ++generation_;
    delayedHide_.reset();
    isActive_ = true;
    mode.set(RecordingHUDMode::processing());
    style.set(newStyle);
    indicator_.showProcessing(newStyle);
    if (indicator_.ridudCarries.get()) {
        if (panel_)
            panel_->orderOut();
        return;
    }
    present();
}

void RecordingHUDController::markProcessing() {
    mode.set(RecordingHUDMode::processing());
    indicator_.showProcessing();
    if (!indicator_.ridudCarries.get() && panel_)
        panel_->orderFront();
}

void RecordingHUDController::showMessage(const std::string& text, Duration duration) {
    const std::int64_t shown = ++generation_;
    delayedHide_.reset();
    isActive_ = false;
    const IslandNoticeTint tint = style.get().messageTint();
    indicator_.finish();
    if (indicator_.post(text, tint)) {
        if (panel_)
            panel_->orderOut();
        return;
    }
    mode.set(RecordingHUDMode::message(text));
    // A message is always white, whatever the dictation was.
    style.set(HUDStyle{});
    present();
    delayedHide_ = mainQueue_.after(duration, [this, shown] {
        if (generation_ == shown)
            hide();
    });
}

void RecordingHUDController::hide() {
    ++generation_;
    delayedHide_.reset();
    isActive_ = false;
    indicator_.finish();
    if (panel_)
        panel_->orderOut();
}

HudPanel* RecordingHUDController::panel() {
    if (!panel_ && makePanel_)
        panel_ = makePanel_(mode, style);
    return panel_.get();
}

void RecordingHUDController::present() {
    HudPanel* shownPanel = panel();
    if (!shownPanel)
        return;
    // With no display the panel stays where it was and is still shown.
    if (std::optional<platform::Screen> screen = platform::activeScreen(screens_)) {
        const platform::ScreenRect& visible = screen->visibleFrame;
        const int centerX = visible.x + visible.width / 2;
        const int centerY = visible.y + visible.height - kBottomOffset;
        shownPanel->moveTo({centerX - kPanelWidth / 2, centerY - kPanelHeight / 2});
    }
    shownPanel->orderFront();
}

void RecordingHUDController::ridudCarriesChanged(bool carries) {
    if (!isActive_)
        return;
    if (carries) {
        if (panel_)
            panel_->orderOut();
    } else {
        present();
    }
}

}  // namespace korvane
