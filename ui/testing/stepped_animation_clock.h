#pragma once

// SteppedAnimationClock: the clock of a test's animations (Qt Quick's transitions, behaviours and
// QML timers on the main thread, which the software renderer leaves to Qt's animation driver).
// While it lives, their time moves only in the steps the test asks for, so what a view shows after
// a step is the same on any machine, however loaded. Main thread only; make it after the
// application.

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QTest>
#include <QtGlobal>

#include "core/testing/event_deadline.h"

namespace korvane::testing {

class SteppedAnimationClock final : public QAnimationDriver {
public:
    SteppedAnimationClock() { install(); }
    ~SteppedAnimationClock() override { uninstall(); }

    SteppedAnimationClock(const SteppedAnimationClock&) = delete;
    SteppedAnimationClock& operator=(const SteppedAnimationClock&) = delete;

    // Moves the time on a frame at a time while anything runs, `limitMs` at most: a motion shorter
    // than that ends; one that loops (a spinner, level bars) moves that much on, and a timer of the
    // view's that far.
    void run(qint64 limitMs = 250) {
        for (qint64 moved = 0; moved < limitMs && isRunning(); moved += kFrameMs) {
            now_ += kFrameMs;
            advance();
        }
    }

    // Moves the time on one frame (`frameMs`), where anything runs.
    void step(qint64 frameMs = kFrameMs) {
        if (!isRunning())
            return;
        now_ += frameMs;
        advance();
    }

    // Waits for a motion just started to join the clock: Qt takes it in at its next event, which
    // starts the clock where it stands; false at the event deadline.
    bool waitForMotion() {
        QCoreApplication::processEvents();
        return QTest::qWaitFor([this] { return isRunning(); }, kEventDeadlineMs);
    }

    // The time since the driver last started, as Qt's own driver counts it: Qt's animation timer
    // takes the first time it reads after a start for the time its new animations have run.
    qint64 elapsed() const override { return now_; }

protected:
    void start() override {
        now_ = 0;
        QAnimationDriver::start();
    }

private:
    static constexpr qint64 kFrameMs = 50;
    qint64 now_ = 0;
};

}  // namespace korvane::testing
