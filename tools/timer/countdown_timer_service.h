#pragma once

// CountdownTimerService: the program's TimerService. One countdown at a time, kept in its store
// after every change and restored at launch; its end is one deadline timer (no poll), and views
// redraw from `tickAnchor`. When the deadline is reached the countdown finishes at its planned
// end: a fresh finish (noticed within 60 s) chimes 12 times, 2.5 s apart, for 30 s; the island's
// hook is told, and the notification is posted when the finish is stale, the island did not show
// it or the screen is away.
//
// At launch: a paused countdown stays paused, a running one is armed again, one saved finished
// shows finished (without a chime or a notice) until 900 s after its end, when it is dropped. A
// countdown that ended while the program was not running is finished and announced at once (the
// chime only when it ended within the last minute), never dropped without a word.
//
// Main thread. The scheduler (timers on a clock that counts through sleep), the store and the
// alerting outlive the service.

#include <functional>
#include <memory>

#include "core/scheduling/scheduler.h"
#include "tools/island_deadline_timer.h"
#include "tools/timer/timer_service.h"

namespace korvane {

class TimerAlerting;
class TimerStoring;

class CountdownTimerService final : public TimerService {
public:
    static constexpr int kChimes = 12;
    static constexpr Duration kChimeInterval = std::chrono::milliseconds(2500);

    // `clock` gives the wall-clock now; `timers` runs the deadline and the chimes.
    CountdownTimerService(TimerStoring& store, TimerAlerting& alerting, Scheduler& timers,
                          std::function<WallTime()> clock);
    ~CountdownTimerService() override;

    void start(double seconds) override;
    void add(double seconds) override;
    void toggle() override;
    void pause() override;
    void resume() override;
    void cancel() override;
    void stopRinging() override;
    void persist() override;
    void removeDeliveredNotification() override;
    bool isScreenLocked() override;
    double remaining() const override;
    double fractionRemaining() const override;

    // Finishes a running countdown whose end `now` has reached; true when it did.
    bool finishIfDue(WallTime now);

private:
    void restore();
    void startRinging();
    void chimeAgain(int chimed);
    void updateTickAnchor();

    TimerStoring& store_;
    TimerAlerting& alerting_;
    Scheduler& timers_;
    std::function<WallTime()> clock_;
    IslandDeadlineTimer expiry_;
    Subscription chimes_;
    // The end of a countdown restored after it ended while the program was not running.
    std::optional<WallTime> endedWhileAway_;
    // Held weakly by the deadline and the chimes, which do nothing once the service is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
