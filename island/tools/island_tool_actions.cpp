#include "island/tools/island_tool_actions.h"

#include <utility>
#include <variant>

#include "assistant/panel/assistant_panel_controller.h"
#include "core/overloaded.h"
#include "island/actions/island_page_actions.h"
#include "island/island_model.h"
#include "island/tools/texts/island_tool_messages.h"
#include "island/tools/island_tool_stage.h"
#include "platform/display/screen_lock.h"
#include "settings/island/island_settings.h"
#include "tools/apps/app_launcher_service.h"
#include "tools/calculator/calculator_service.h"
#include "tools/emoji/emoji_service.h"
#include "tools/focus_service.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "tools/system/keep_awake_service.h"
#include "tools/system/keyboard_lock_service.h"
#include "tools/system/microphone_service.h"
#include "tools/timer/timer_service.h"

namespace korvane {

IslandToolActions::IslandToolActions(IslandModel& model, IslandSettings& settings,
                                     IslandToolServices services, IslandToolStage& stage,
                                     IslandToolEffects effects)
    : model_(model),
      settings_(settings),
      services_(services),
      stage_(stage),
      effects_(std::move(effects)) {}

IslandToolActions::~IslandToolActions() = default;

void IslandToolActions::press(IslandTool tool) {
    switch (tool) {
        case IslandTool::dictate:
            return pressDictate();
        case IslandTool::assistant:
            return pressAssistant();
        case IslandTool::microphone:
            return services_.microphone.toggleMute();
        case IslandTool::recognizeSong:
            // Not offered: this desktop has no song recognition, so no tool row lists it.
            return;
        case IslandTool::stopwatch:
            return services_.stopwatch.toggle();
        case IslandTool::timer:
            return pressTimer();
        case IslandTool::screenshot:
            return pressScreenshot();
        case IslandTool::screenRecording:
            return pressScreenRecording();
        case IslandTool::colorPicker:
            return pickColor();
        case IslandTool::cameraMirror:
            return toggleCameraMirror();
        case IslandTool::keepAwake:
            return pressKeepAwake();
        case IslandTool::keyboardLock:
            return pressKeyboardLock();
        case IslandTool::focus:
            return pressFocus();
        case IslandTool::lockScreen:
            return pressLockScreen();
        case IslandTool::pin:
            model_.isPinned.set(!model_.isPinned.get());
            return;
    }
}

void IslandToolActions::pressDictate() {
    if (!effects_.dictationState)
        return;
    switch (effects_.dictationState()) {
        case RecordingCoordinator::State::idle:
            if (effects_.beginPlainDictation)
                effects_.beginPlainDictation();
            return;
        case RecordingCoordinator::State::recording:
            if (effects_.stopDictation)
                effects_.stopDictation(true);
            return;
        case RecordingCoordinator::State::processing:
            return;
    }
}

void IslandToolActions::pressAssistant() {
    if (services_.assistantPanel.isShown()) {
        services_.assistantPanel.hide();
        return;
    }
    services_.assistantPanel.show();
    if (isOpen())
        foldUnlessPinned(model_, stage_);
}

void IslandToolActions::pressKeepAwake() {
    if (!services_.keepAwake.isActive())
        return keepAwake(KeepAwakeDuration::untilStopped);
    services_.keepAwake.stop();
    toast(keepAwakeStoppedMessage());
}

void IslandToolActions::pressKeyboardLock() {
    if (!services_.keyboardLock.isLocked())
        return keyboardLock(KeyboardLockDuration::oneMinute);
    services_.keyboardLock.unlock();
    toast(keyboardUnlockedMessage());
}

void IslandToolActions::pressFocus() {
    FocusService& focus = services_.focus;
    // Counted before the request queues, so the Focus tool shows it is at work at once.
    focus.waitingActions.set(focus.waitingActions.get() + 1);
    focus.serialized(FocusService::Intent::press(),
                     [this, alive = lifeline()](FocusOutcome outcome) {
                         if (alive.lock())
                             stage_.showFocusOutcome(outcome);
                     });
}

void IslandToolActions::pressLockScreen() {
    services_.screenLock.lockScreenNow([this, alive = lifeline()](bool locked) {
        if (!alive.lock())
            return;
        if (locked)
            stage_.foldWithoutAnimation();
        else
            toast(screenLockFailedMessage());
    });
}

void IslandToolActions::keepAwake(KeepAwakeDuration duration) {
    KeepAwakeService& service = services_.keepAwake;
    if (!service.start(duration))
        return toast(keepAwakeRefusedMessage());
    if (service.staysActive.get() && !service.keepsActive.get())
        return toast(showActiveNeedsAccessibilityMessage());
    toast(keepAwakeStartedMessage(duration, service.staysActive.get(), locale()));
}

void IslandToolActions::stayActive(bool on) {
    settings_.keepAwakeStaysActive.set(on);
    if (!on)
        return;
    if (!services_.keepAwake.isActive())
        return keepAwake(KeepAwakeDuration::untilStopped);
    toast(services_.keepAwake.keepsActive.get()
              ? keepAwakeStartedMessage(KeepAwakeDuration::untilStopped, true, locale())
              : showActiveNeedsAccessibilityMessage());
}

void IslandToolActions::keyboardLock(KeyboardLockDuration duration) {
    releaseKeyboardCaptures();
    if (!services_.keyboardLock.lock(duration, false))
        return toast(keyboardLockRefusedMessage());
    toast(keyboardLockedMessage(duration, locale()));
}

void IslandToolActions::cleanScreen() {
    releaseKeyboardCaptures();
    if (!services_.keyboardLock.lock(KeyboardLockDuration::untilUnlocked, true))
        return toast(keyboardLockRefusedMessage());
    model_.closeMenus();
    // The cleaning panels follow the lock session; the island gets out of their way at once.
    if (isOpen())
        stage_.foldWithoutAnimation();
}

void IslandToolActions::focus(FocusMode mode) {
    services_.focus.request(mode, [this, alive = lifeline()](FocusOutcome outcome) {
        if (alive.lock())
            stage_.showFocusOutcome(outcome);
    });
}

void IslandToolActions::resetStopwatch() {
    services_.stopwatch.stopwatch.set(Stopwatch{});
    services_.stopwatch.refreshTickAnchor();
}

void IslandToolActions::pressTimer() {
    const bool wasOff = services_.timer.standing() == TimerStanding::off;
    services_.timer.toggle();
    // From off the toggle started a countdown of the last length.
    if (wasOff)
        showTimerSetMessage();
}

void IslandToolActions::startTimer(double seconds) {
    services_.timer.start(seconds);
    showTimerSetMessage();
}

void IslandToolActions::showTimerSetMessage() {
    if (model_.tab.get() == IslandTab::timer)
        return;
    const std::optional<Countdown>& countdown = services_.timer.countdown.get();
    if (!countdown)
        return;
    const std::string timeZone = effects_.currentTimeZone ? effects_.currentTimeZone() : "";
    if (auto message = timerSetMessage(*countdown, locale(), timeZone))
        toast(std::move(*message));
}

void IslandToolActions::answerTimer(const IslandTimerAnswer& answer) {
    TimerService& timer = services_.timer;
    std::visit(Overloaded{
                   [&](const IslandTimerAnswer::Add& add) { timer.add(add.seconds); },
                   [&](const IslandTimerAnswer::Stop&) { stopTimer(); },
                   [&](const IslandTimerAnswer::Restart&) {
                       if (const std::optional<Countdown> countdown = timer.countdown.get())
                           timer.start(countdown->asked);
                   },
               },
               answer.value);
    if (stage_.presentation() == IslandPresentation::peek)
        stage_.fold();
}

void IslandToolActions::stopTimer() {
    TimerService& timer = services_.timer;
    timer.countdown.set(std::nullopt);
    timer.stopRinging();
    timer.removeDeliveredNotification();
    timer.persist();
}

void IslandToolActions::showTimerPage() {
    model_.animate(kIslandSpringC, [this] { model_.show(IslandTab::timer); });
}

void IslandToolActions::releaseKeyboardCaptures() {
    services_.calculator.stopTyping();
    services_.emoji.stopTyping();
    services_.apps.stopTyping();
}

bool IslandToolActions::isOpen() const {
    const IslandPresentation presentation = stage_.presentation();
    return presentation == IslandPresentation::peek || presentation == IslandPresentation::expanded;
}

void IslandToolActions::toast(std::string text) {
    model_.showToast(std::move(text));
}

std::string IslandToolActions::locale() const {
    return effects_.currentLocale ? effects_.currentLocale() : std::string();
}

}  // namespace korvane
