#include "app/view_registry/settling_animation_clock.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimerEvent>
#include <QVariantAnimation>

namespace korvane::app {

namespace {

// A frame of the display, as Qt's own clock ticks.
constexpr int kTickMs = 16;
// A step of settle(): only where the motions end is drawn, so the steps need not be frames.
constexpr qint64 kStepMs = 50;
// settle() looks at the window every 250 ms of the motions' time, and takes three looks alike in
// a row for still: longer than the pauses the views make within a motion (a card coming in after
// 0.6 s, a dot blinking with 0.1 s pauses).
constexpr int kStepsPerLook = 5;
constexpr int kStillLooks = 3;

}  // namespace

SettlingAnimationClock::SettlingAnimationClock() {
    // Ticks in real time while motions run, as Qt's own clock does.
    connect(this, &QAnimationDriver::started, this, [this] {
        moved_ = 0;
        ticks_.start(kTickMs, Qt::PreciseTimer, this);
    });
    connect(this, &QAnimationDriver::stopped, this, [this] { ticks_.stop(); });
    install();
}

SettlingAnimationClock::~SettlingAnimationClock() {
    uninstall();
}

bool SettlingAnimationClock::settle(QQuickWindow& window, std::chrono::milliseconds limit) {
    // Qt stops its clock while only pauses and QML timers wait, and wakes them on the wall clock:
    // an animation of nothing keeps the clock running, so that they move on with the rest.
    QVariantAnimation keepRunning;
    keepRunning.setStartValue(0.0);
    keepRunning.setEndValue(1.0);
    keepRunning.setDuration(1000);
    keepRunning.setLoopCount(-1);
    keepRunning.start();
    QImage shown = window.grabWindow();
    int alike = 0;
    for (qint64 moved = 0; moved < limit.count(); moved += kStepMs * kStepsPerLook) {
        for (int step = 0; step < kStepsPerLook; ++step) {
            // Takes in the motions the last step started, which join the clock at Qt's next
            // events, and draws what moved.
            QCoreApplication::processEvents();
            moved_ += kStepMs;
            advance();
        }
        QCoreApplication::processEvents();
        QImage now = window.grabWindow();
        if (now == shown) {
            if (++alike == kStillLooks)
                return true;
        } else {
            alike = 0;
            shown = std::move(now);
        }
    }
    return false;
}

qint64 SettlingAnimationClock::elapsed() const {
    return isRunning() ? QAnimationDriver::elapsed() + moved_ : 0;
}

void SettlingAnimationClock::timerEvent(QTimerEvent* event) {
    if (event->timerId() == ticks_.timerId())
        advance();
    else
        QAnimationDriver::timerEvent(event);
}

}  // namespace korvane::app
