#pragma once

// Waits for motions to run out, by frames rather than by time: a busy machine draws a motion's
// frames later, never not at all, so a wait that follows the frames ends once the motion has,
// however slowly it ran. Each gives up at the event deadline. Test code only; main thread.
//
// waitUntilStill: until `window` has drawn no frame for `quiet` (a quarter of a second unless
// said): it draws nothing more until something changes.
// waitUntilItemStill: until `item` shows in the same place, at the same size and opacity, in two
// frames one after the other; each frame is asked for, so that other motions of the window (a
// turning ring, a pulsing dot) neither hold the wait nor end it early.
// waitForFrame: asks `window` for a frame and waits until it has drawn one: what its layouts set
// as the window lays out a frame (an item's height from its openness) then stands, which a busy
// machine may lay out only after a motion read through its properties has come to rest.

#include <QElapsedTimer>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>
#include <chrono>
#include <optional>
#include <utility>

#include "core/testing/event_deadline.h"

namespace korvane::testing {

inline bool waitUntilStill(QQuickWindow& window,
                           std::chrono::milliseconds quiet = std::chrono::milliseconds(250)) {
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                             [&] { sinceFrame.restart(); });
    QElapsedTimer waited;
    waited.start();
    bool still = false;
    while (!still && waited.elapsed() < kEventDeadlineMs) {
        QTest::qWait(10);
        still = sinceFrame.elapsed() >= quiet.count();
    }
    QObject::disconnect(connection);
    return still;
}

inline bool waitForFrame(QQuickWindow& window) {
    int frames = 0;
    const auto connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
    window.update();
    const bool drawn = QTest::qWaitFor([&] { return frames > 0; }, kEventDeadlineMs);
    QObject::disconnect(connection);
    return drawn;
}

inline bool waitUntilItemStill(QQuickWindow& window, const QQuickItem& item) {
    const auto shown = [&item] {
        double opacity = 1;
        for (const QQuickItem* at = &item; at; at = at->parentItem())
            opacity *= at->opacity();
        return std::pair(item.mapRectToScene(item.boundingRect()), opacity);
    };
    int frames = 0;
    const auto connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
    QElapsedTimer waited;
    waited.start();
    std::optional<std::pair<QRectF, double>> last;
    bool still = false;
    while (!still && waited.elapsed() < kEventDeadlineMs) {
        const int before = frames;
        window.update();
        if (!QTest::qWaitFor([&] { return frames > before; },
                             static_cast<int>(kEventDeadlineMs - waited.elapsed())))
            break;
        const auto now = shown();
        still = last == now;
        last = now;
    }
    QObject::disconnect(connection);
    return still;
}

}  // namespace korvane::testing
