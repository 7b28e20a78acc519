#pragma once

// MeetingCountdownController: the one meeting countdown. It asks a timed question about a meeting
// recording (before a meeting starts: record it? before a recording stops: keep it?), then shows
// the outcome briefly. It shows on the island when the island takes it (its `surface`), else in a
// panel of its own near the bottom of the screen the user works on. `state` is what either shows
// (meetings/countdown/meeting_countdown_view.h). The meetings subsystem provides the implementation
// (DesktopMeetingCountdownController); callers take it by reference, so tests use the sim in
// meetings/testing/.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/observable.h"
#include "meetings/countdown/meeting_countdown_surface.h"
#include "meetings/countdown/meeting_countdown_view.h"
#include "meetings/services/meeting_stop_policy.h"

namespace korvane {

class MeetingCountdownController {
public:
    // The answers that can come from outside the countdown's panel (the island's prompt).
    using Answer = MeetingCountdownAnswer;

    // The running countdown: the question before a meeting starts, or before its recording stops
    // (with the reason of the stop).
    struct Countdown {
        enum class Kind { start, stop };
        Kind kind = Kind::start;
        std::string title;
        MeetingStopPolicy::Reason reason = MeetingStopPolicy::Reason::meetingEnded;

        static Countdown start(std::string title) { return {Kind::start, std::move(title)}; }
        static Countdown stop(std::string title, MeetingStopPolicy::Reason reason) {
            return {Kind::stop, std::move(title), reason};
        }
        bool operator==(const Countdown&) const = default;
    };

    // What the callers want done on each answer of the current showing, and when a countdown runs
    // out (`expire` for a start countdown; a stop countdown that runs out calls `stop`). An empty
    // callback makes its answer do nothing.
    struct Actions {
        std::function<void()> record{};
        std::function<void()> skip{};
        std::function<void()> stop{};
        std::function<void()> keep{};
        std::function<void()> openSettings{};
        std::function<void()> expire{};
    };

    // A hide that is due but waits while the pointer rests on the showing.
    struct PendingHide {
        double delay = 0;  // seconds
        std::int64_t generation = 0;
        bool operator==(const PendingHide&) const = default;
    };

    virtual ~MeetingCountdownController() = default;

    // What is shown, wherever it is; new subscribers read the current value with get().
    Observable<MeetingCountdownView::State> state;
    // The meeting's conference link, set by the callers before a countdown and offered by the
    // island's prompt.
    std::optional<std::string> joinURL;
    // The island, set at its set-up; not owned.
    MeetingCountdownSurface* surface = nullptr;
    // The current showing is on the island, not in the countdown's own panel.
    bool isOnSurface = false;
    std::optional<Countdown> countdown;
    std::optional<PendingHide> pendingHide;

    // Asks the question and counts `seconds` down.
    virtual void startCountdown(Countdown countdown, Actions actions, double seconds) = 0;
    // A recording of `title` started; hidden after `hideAfter` seconds.
    virtual void showRecording(const std::string& title, bool disclose, double hideAfter,
                               Actions actions) = 0;
    // The outcomes, each hidden after its own short time; they drop the current actions.
    virtual void showSkipped(const std::string& title) = 0;
    virtual void showUnanswered(const std::string& title) = 0;
    virtual void showKept(const std::string& title) = 0;
    virtual void showStopped(const std::string& title, bool taughtSeries) = 0;

    // With `onSurface` and a surface that takes the prompt: the prompt is on the island and the
    // own panel goes away. Otherwise the prompt shows in the own panel.
    virtual void show(bool onSurface) = 0;
    // Takes the prompt off the island (telling the surface) and fades the own panel out.
    virtual void hide() = 0;
    // Ends the showing at once: the ticker stops, the countdown, pending hide, actions and join
    // link are cleared, the own panel goes away and a prompt on the island is ended. The
    // published state stays.
    virtual void dismiss() = 0;
    // Runs the current showing's action for the answer, when it has one.
    virtual void answer(Answer answer) = 0;
    // The pointer is over the showing (the panel or the island's prompt), or left it.
    virtual void setHovered(bool hovered) = 0;
    // True when some screen can show the prompt: a screen with a visible area, the session not
    // locked and the active one.
    virtual bool isScreenAvailable() const = 0;
};

}  // namespace korvane
