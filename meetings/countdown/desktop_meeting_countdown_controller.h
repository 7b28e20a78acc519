#pragma once

// DesktopMeetingCountdownController: the program's meeting countdown. Each showing (a question or
// an outcome) starts a new generation: it is offered to the island first and otherwise shown in
// the countdown's own 400 x 76 panel, centred on the screen the user works on with its centre 142
// points above the bottom of that screen's work area. A countdown ticks four times a second,
// publishing the time left once per tick, and ends only at its deadline, at the next showing or
// at dismiss(). Outcomes hide after their own short time, but never while the pointer rests on
// them: once it leaves they go within 1.5 s. Timers and fades of an older generation do nothing.
// While nothing counts down and nothing waits to hide, no timer runs.
//
// The panel is made on the first showing that needs it and kept. Main thread only; timers run on
// the given main queue.

#include <cstdint>
#include <memory>

#include "core/scheduling/scheduler.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "meetings/countdown/meeting_countdown_panel.h"

namespace korvane {

namespace platform {
class DesktopAppearance;
class Screens;
class SystemEvents;
}  // namespace platform

struct MeetingCountdownEnvironment {
    Scheduler& mainQueue;
    platform::Screens& screens;
    // The reduce-motion setting, read at each hide.
    const platform::DesktopAppearance& appearance;
    // Whether the login session is locked or in the background.
    const platform::SystemEvents& systemEvents;
    // May be empty: then nothing is ever shown outside the island.
    MakeMeetingCountdownPanel makePanel;
};

class DesktopMeetingCountdownController final : public MeetingCountdownController {
public:
    static constexpr double kPanelWidth = 400;
    static constexpr double kPanelHeight = 76;
    // How far the panel's centre sits above the bottom of the screen's work area.
    static constexpr double kBottomOffset = 142;
    static constexpr double kTickSeconds = 0.25;
    static constexpr double kFadeSeconds = 0.35;
    // The longest a hide waits after the pointer left the showing.
    static constexpr double kHideAfterLeavingSeconds = 1.5;
    static constexpr double kSkippedSeconds = 1;
    static constexpr double kUnansweredSeconds = 4;
    static constexpr double kKeptSeconds = 2.4;
    static constexpr double kStoppedSeconds = 2.4;
    static constexpr double kStoppedTaughtSeconds = 1.6;

    explicit DesktopMeetingCountdownController(MeetingCountdownEnvironment environment);
    ~DesktopMeetingCountdownController() override;
    DesktopMeetingCountdownController(const DesktopMeetingCountdownController&) = delete;
    DesktopMeetingCountdownController& operator=(const DesktopMeetingCountdownController&) = delete;

    void startCountdown(Countdown countdown, Actions actions, double seconds) override;
    void showRecording(const std::string& title, bool disclose, double hideAfter,
                       Actions actions) override;
    void showSkipped(const std::string& title) override;
    void showUnanswered(const std::string& title) override;
    void showKept(const std::string& title) override;
    void showStopped(const std::string& title, bool taughtSeries) override;
    void show(bool onSurface) override;
    void hide() override;
    void dismiss() override;
    void answer(Answer answer) override;
    void setHovered(bool hovered) override;
    bool isScreenAvailable() const override;

    std::int64_t generation() const { return generation_; }
    bool isHovered() const { return hovered_; }
    // The panel once made, else null.
    MeetingCountdownPanel* panel() const { return panel_.get(); }
    // The frame the panel is given on `screens`' active screen; none without a screen.
    static std::optional<Rect> panelFrame(platform::Screens& screens);

private:
    void tick();
    void stopCountdown();
    void showOutcome(MeetingCountdownView::State shown, double hideAfter, Actions actions);
    void scheduleHide(double delay);
    const std::function<void()>* actionFor(Answer answer) const;

    MeetingCountdownEnvironment environment_;
    std::unique_ptr<MeetingCountdownPanel> panel_;
    // Lets timers and fades tell that the controller is gone.
    std::shared_ptr<DesktopMeetingCountdownController*> lifeline_;
    std::int64_t generation_ = 0;
    bool hovered_ = false;
    Subscription ticker_;
    Subscription hideTimer_;
    std::optional<MonotonicTime> deadline_;
    double total_ = 0;
    Actions actions_;
};

}  // namespace korvane
