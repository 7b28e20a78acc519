#include "platform/linux/windows/frame_clock_animation_driver.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace korvane::platform {

FrameClockAnimationDriver* FrameClockAnimationDriver::followFramesOf(QQuickWindow& window) {
    static FrameClockAnimationDriver* const driver = []() -> FrameClockAnimationDriver* {
        // Qt's threaded render loops, software or not, drive the animations themselves.
        if (QQuickWindow::sceneGraphBackend() != QLatin1String("software") ||
            qgetenv("QSG_RENDER_LOOP") == "threaded")
            return nullptr;
        auto* installed = new FrameClockAnimationDriver;
        installed->install();
        // Qt's own driver takes over again while the event loop still runs: uninstalled as the
        // application is destroyed, it would start Qt's timer on a thread already torn down.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, installed,
                [installed] { installed->uninstall(); });
        return installed;
    }();
    if (driver) {
        connect(
            &window, &QQuickWindow::beforeSynchronizing, driver, [] { driver->frameBegan(); },
            Qt::DirectConnection);
    }
    return driver;
}

FrameClockAnimationDriver::FrameClockAnimationDriver()
    : QAnimationDriver(QCoreApplication::instance()) {
    clock_.start();
    ticks_.setSingleShot(true);
    ticks_.setTimerType(Qt::PreciseTimer);
    connect(&ticks_, &QTimer::timeout, this, [this] { tick(); });
}

double FrameClockAnimationDriver::nowMs() const {
    if (clockForTest_)
        return clockForTest_();
    return static_cast<double>(clock_.nsecsElapsed()) / 1e6;
}

void FrameClockAnimationDriver::useClockForTest(std::function<double()> nowMs) {
    clockForTest_ = std::move(nowMs);
}

qint64 FrameClockAnimationDriver::elapsed() const {
    return isRunning() ? static_cast<qint64>(frameClock_.elapsedAt(nowMs())) : 0;
}

void FrameClockAnimationDriver::frameBegan() {
    frameClock_.frameBegan(nowMs());
}

void FrameClockAnimationDriver::start() {
    frameClock_.start(nowMs());
    QAnimationDriver::start();
    waitForNextTick();
}

void FrameClockAnimationDriver::stop() {
    ticks_.stop();
    QAnimationDriver::stop();
}

void FrameClockAnimationDriver::tick() {
    if (!isRunning())
        return;
    frameClock_.ticked(nowMs());
    advance();
    // The animations may have ended in the tick, and stopped the driver.
    if (isRunning())
        waitForNextTick();
}

void FrameClockAnimationDriver::waitForNextTick() {
    const double wait = std::max(0.0, std::round(frameClock_.nextTick() - nowMs()));
    ticks_.start(static_cast<int>(wait));
}

}  // namespace korvane::platform
