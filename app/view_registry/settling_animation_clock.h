#pragma once

// SettlingAnimationClock: the clock of the views' motions while the screenshot tool draws them
// (Qt Quick's transitions, behaviours, animations and QML timers, which the software renderer
// leaves to Qt's animation driver). It runs in real time, as Qt's own clock does, and moves every
// motion on at once when asked, so that a view's picture shows it once the motions it starts as
// it shows (a menu fading in, a level bar growing to its level, a card coming in after a pause)
// have run out, however long they take and however loaded the machine is, without waiting for
// them. Main thread; made after the application, it is the animations' clock while it lives.

#include <QAnimationDriver>
#include <QBasicTimer>
#include <chrono>

class QQuickWindow;
class QTimerEvent;

namespace korvane::app {

class SettlingAnimationClock final : public QAnimationDriver {
public:
    SettlingAnimationClock();
    ~SettlingAnimationClock() override;
    SettlingAnimationClock(const SettlingAnimationClock&) = delete;
    SettlingAnimationClock& operator=(const SettlingAnimationClock&) = delete;

    // Moves the motions of `window` on, pauses and QML timers among them, until what the window
    // shows has stood still for 0.75 s of their time: true. A motion that never ends (a spinner,
    // a blinking dot) is moved `limit` on at most: false.
    bool settle(QQuickWindow& window, std::chrono::milliseconds limit);

    // The time since the clock last started, the moves of settle() included.
    qint64 elapsed() const override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer ticks_;
    qint64 moved_ = 0;
};

}  // namespace korvane::app
