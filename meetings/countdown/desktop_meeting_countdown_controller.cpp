#include "meetings/countdown/desktop_meeting_countdown_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/desktop_appearance.h"
#include "platform/display/screens.h"
#include "platform/system/system_events.h"

namespace korvane {

using State = MeetingCountdownView::State;

DesktopMeetingCountdownController::DesktopMeetingCountdownController(
    MeetingCountdownEnvironment environment)
    : environment_(std::move(environment)),
      lifeline_(std::make_shared<DesktopMeetingCountdownController*>(this)) {}

DesktopMeetingCountdownController::~DesktopMeetingCountdownController() {
    *lifeline_ = nullptr;
}

void DesktopMeetingCountdownController::startCountdown(Countdown asked, Actions actions,
                                                       double seconds) {
    // A length that is not a number counts as none: the question runs out at the first tick.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    ++generation_;
    pendingHide.reset();
    hideTimer_.reset();
    actions_ = std::move(actions);
    countdown = asked;
    total_ = seconds;
    deadline_ = environment_.mainQueue.clock().monotonicNow() + korvane::seconds(seconds);
    state.set(asked.kind == Countdown::Kind::start
                  ? State::counting(asked.title, seconds, seconds)
                  : State::stopping(asked.title, seconds, seconds, asked.reason));
    show(true);
    std::weak_ptr<DesktopMeetingCountdownController*> weak = lifeline_;
    ticker_ = environment_.mainQueue.every(korvane::seconds(kTickSeconds), [weak] {
        if (auto alive = weak.lock(); alive && *alive)
            (*alive)->tick();
    });
}

void DesktopMeetingCountdownController::tick() {
    if (!deadline_ || !countdown)
        return;
    const double remaining =
        std::chrono::duration<double>(*deadline_ - environment_.mainQueue.clock().monotonicNow())
            .count();
    if (remaining > 0) {
        // In place: the title is not copied on every tick.
        state.update([&](State& shown) { shown.remaining = remaining; });
        return;
    }
    const Countdown::Kind kind = countdown->kind;
    stopCountdown();
    // The last counting state stays until the handler shows what comes next.
    const std::function<void()> handler =
        kind == Countdown::Kind::start ? actions_.expire : actions_.stop;
    if (handler)
        handler();
}

void DesktopMeetingCountdownController::stopCountdown() {
    ticker_.reset();
    deadline_.reset();
    countdown.reset();
}

void DesktopMeetingCountdownController::showRecording(const std::string& title, bool disclose,
                                                      double hideAfter, Actions actions) {
    showOutcome(State::recording(title, disclose), hideAfter, std::move(actions));
}

void DesktopMeetingCountdownController::showSkipped(const std::string& title) {
    showOutcome(State::skipped(title), kSkippedSeconds, {});
}

void DesktopMeetingCountdownController::showUnanswered(const std::string& title) {
    showOutcome(State::unanswered(title), kUnansweredSeconds, {});
}

void DesktopMeetingCountdownController::showKept(const std::string& title) {
    showOutcome(State::kept(title), kKeptSeconds, {});
}

void DesktopMeetingCountdownController::showStopped(const std::string& title, bool taughtSeries) {
    showOutcome(State::stopped(title, taughtSeries),
                taughtSeries ? kStoppedTaughtSeconds : kStoppedSeconds, {});
}

void DesktopMeetingCountdownController::showOutcome(State shown, double hideAfter,
                                                    Actions actions) {
    ++generation_;
    stopCountdown();
    actions_ = std::move(actions);
    state.set(std::move(shown));
    show(true);
    scheduleHide(hideAfter);
}

void DesktopMeetingCountdownController::show(bool onSurface) {
    if (onSurface && surface && surface->showMeetingPrompt()) {
        isOnSurface = true;
        if (panel_)
            panel_->orderOut();
        return;
    }
    isOnSurface = false;
    if (!panel_ && environment_.makePanel)
        panel_ = environment_.makePanel(*this);
    if (!panel_)
        return;
    panel_->setOpacity(1);
    // Without a screen the panel keeps its last place.
    if (const std::optional<Rect> frame = panelFrame(environment_.screens))
        panel_->setFrame(*frame);
    panel_->orderFront();
}

std::optional<Rect> DesktopMeetingCountdownController::panelFrame(platform::Screens& screens) {
    const std::optional<platform::Screen> screen = platform::activeScreen(screens);
    if (!screen)
        return std::nullopt;
    const std::vector<platform::Screen> all = screens.screens();
    const platform::ScreenRect primary = all.empty() ? screen->frame : all.front().frame;
    const Rect work = platform::pointRectOf(screen->visibleFrame, primary);
    return Rect{work.midX() - kPanelWidth / 2, work.minY() + kBottomOffset - kPanelHeight / 2,
                kPanelWidth, kPanelHeight};
}

void DesktopMeetingCountdownController::scheduleHide(double delay) {
    pendingHide = PendingHide{delay, generation_};
    hideTimer_.reset();
    if (hovered_)
        return;
    std::weak_ptr<DesktopMeetingCountdownController*> weak = lifeline_;
    const std::int64_t generation = generation_;
    hideTimer_ = environment_.mainQueue.after(korvane::seconds(delay), [weak, generation] {
        auto alive = weak.lock();
        if (!alive || !*alive)
            return;
        DesktopMeetingCountdownController& controller = **alive;
        if (controller.generation_ != generation || controller.hovered_)
            return;
        controller.pendingHide.reset();
        controller.hide();
    });
}

void DesktopMeetingCountdownController::setHovered(bool hovered) {
    hovered_ = hovered;
    if (hovered) {
        // The hide waits for the pointer to leave.
        hideTimer_.reset();
        return;
    }
    if (pendingHide && pendingHide->generation == generation_)
        scheduleHide(std::min(pendingHide->delay, kHideAfterLeavingSeconds));
}

void DesktopMeetingCountdownController::hide() {
    if (isOnSurface) {
        joinURL.reset();
        isOnSurface = false;
        if (surface)
            surface->endMeetingPrompt();
        return;
    }
    if (!panel_)
        return;
    if (environment_.appearance.displayAccessibility().reduceMotion) {
        panel_->orderOut();
        return;
    }
    std::weak_ptr<DesktopMeetingCountdownController*> weak = lifeline_;
    const std::int64_t generation = generation_;
    panel_->fadeOut(kFadeSeconds, [weak, generation] {
        auto alive = weak.lock();
        if (!alive || !*alive)
            return;
        DesktopMeetingCountdownController& controller = **alive;
        // A showing that began during the fade keeps the panel.
        if (controller.generation_ != generation || !controller.panel_)
            return;
        controller.panel_->orderOut();
        controller.panel_->setOpacity(1);
    });
}

void DesktopMeetingCountdownController::dismiss() {
    ++generation_;
    stopCountdown();
    pendingHide.reset();
    hideTimer_.reset();
    actions_ = {};
    joinURL.reset();
    if (panel_)
        panel_->orderOut();
    if (isOnSurface) {
        isOnSurface = false;
        if (surface)
            surface->endMeetingPrompt();
    }
}

const std::function<void()>* DesktopMeetingCountdownController::actionFor(Answer given) const {
    switch (given) {
        case Answer::record:
            return &actions_.record;
        case Answer::skip:
            return &actions_.skip;
        case Answer::stop:
            return &actions_.stop;
        case Answer::keep:
            return &actions_.keep;
        case Answer::openSettings:
            return &actions_.openSettings;
    }
    return nullptr;
}

void DesktopMeetingCountdownController::answer(Answer given) {
    const std::function<void()>* action = actionFor(given);
    if (!action || !*action)
        return;
    // A copy: the action usually shows the next state, which replaces the actions.
    const std::function<void()> run = *action;
    run();
}

bool DesktopMeetingCountdownController::isScreenAvailable() const {
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (std::none_of(screens.begin(), screens.end(),
                     [](const platform::Screen& screen) { return screen.visibleFrame.width > 0; }))
        return false;
    const std::optional<platform::LoginSessionState> session =
        environment_.systemEvents.loginSessionState();
    // A session that cannot be read is taken as visible.
    if (!session)
        return true;
    return !session->locked && session->active;
}

}  // namespace korvane
