#pragma once

// FrameClockAnimationDriver: the clock of the main thread's animations where Qt Quick draws with
// its software renderer, whose render loop leaves them to Qt's default driver. That driver starts
// only once the frame of the change that started a motion is drawn, and ticks first a whole
// interval later: the motion's first step came 20-26 ms after the frame of its change. This one
// ticks every 16 ms on a precise timer, its grid begun at the frame of a followed window
// that drew the change (platform/linux/windows/internal/frame_clock.h): the first step comes one
// interval after that frame, and every step shows an interval more of the motion. The animations'
// curves and durations are their own. Main thread only; needs a QGuiApplication.

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "platform/linux/windows/internal/frame_clock.h"

class QQuickWindow;

namespace korvane::platform {

class FrameClockAnimationDriver final : public QAnimationDriver {
public:
    // Times the main thread's animations by `window`'s frames: installs the driver on the first
    // call where the software renderer draws on the main thread (elsewhere the render loop has a
    // driver of its own, and nothing changes); returns the driver, or null.
    static FrameClockAnimationDriver* followFramesOf(QQuickWindow& window);

    // How long the running animations have run, in ms.
    qint64 elapsed() const override;

    // Reads the time (in ms, never going back) from `nowMs` in place of the driver's own steady
    // clock, so that a test decides how long each frame and each wait took; none gives the
    // driver its own clock back. The ticks still come on Qt's timer, at the times this clock
    // says they are due.
    void useClockForTest(std::function<double()> nowMs);

protected:
    void start() override;
    void stop() override;

private:
    FrameClockAnimationDriver();
    double nowMs() const;
    void frameBegan();
    void tick();
    void waitForNextTick();

    QElapsedTimer clock_;
    std::function<double()> clockForTest_;
    QTimer ticks_;
    FrameClock frameClock_;
};

}  // namespace korvane::platform
