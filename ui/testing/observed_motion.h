#pragma once

// How a view moves a property, seen frame by frame on the stepped animation clock: `change` runs
// (the model or the pointer changes something), and `property` of `item` (or a value a reader
// answers, such as one channel of a colour) is read after every 8 ms of animation time until it
// has come to rest. observedMotion answers `expected` (a motion
// of ui/testing/item_values.h: springMotion, easedMotion) when what was seen follows it: the
// property reached its end within a frame of the motion's duration, and at every frame stood
// within 3 % of the way where the motion's curve puts it (a frame early or late), the whole
// motion perhaps ahead of the steps by the wall time Qt counted into its first frame. Otherwise it
// answers what was seen: "jumped", "did not move", or the time it took and the first frame off
// the curve. Works for Behaviors, transitions and state changes alike, whose animations Qt keeps
// out of reach. fadesOutWithoutInput: whether an item fading out is drawn meanwhile and takes no
// input. letMotionsEnd, after a change that starts a motion, waits for Qt to start the
// animation clock and moves it on, a frame and the events it brings at a time, until nothing runs
// or `limitMs` have passed. alphaOf reads the alpha of an item's colour as it moves, and pointerOn
// moves the pointer onto an item's centre, for the changes hover motions start. Test code only;
// main thread.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/testing/event_deadline.h"
#include "ui/testing/stepped_animation_clock.h"

namespace korvane::testing {

// The motion of the value `read` answers: none once what it reads has gone.
inline QVariant observedMotion(SteppedAnimationClock& clock,
                               const std::function<std::optional<double>()>& read,
                               const std::function<void()>& change, const QVariant& expected) {
    constexpr qint64 kStepMs = 8;
    const std::optional<double> start = read();
    if (!start)
        return QStringLiteral("no item");
    const QVariantList motion = expected.toList();
    const int duration = motion.value(0).toInt();
    const auto curve = motion.value(1).value<QEasingCurve>();
    const double from = *start;
    change();
    // Qt takes a new animation in at its next event, and starts the animation clock for it then
    // when it stands; a change that starts none waits out the deadline, and is seen to jump or
    // stand.
    QCoreApplication::processEvents();
    static_cast<void>(QTest::qWaitFor([&] { return clock.isRunning(); }, kEventDeadlineMs));
    std::optional<double> now = read();
    if (!now)
        return QStringLiteral("went away");
    std::vector<std::pair<qint64, double>> path{{0, *now}};
    for (qint64 at = kStepMs; at <= duration + 1000 && clock.isRunning(); at += kStepMs) {
        clock.step(kStepMs);
        QCoreApplication::processEvents();
        if (!(now = read()))
            return QStringLiteral("went away");
        path.emplace_back(at, *now);
    }
    const double to = path.back().second;
    if (to == from)
        return QStringLiteral("did not move");
    if (path.size() == 1 || path.front().second == to)
        return QStringLiteral("jumped");
    qint64 arrived = path.back().first;
    for (auto point = path.rbegin(); point != path.rend() && point->second == to; ++point)
        arrived = point->first;
    const auto along = [&](qint64 at) {
        const double progress = std::clamp(double(at) / duration, 0.0, 1.0);
        return from + (to - from) * curve.valueForProgress(progress);
    };
    const double slack = 0.03 * std::abs(to - from);
    // The first frame may carry more than its step: Qt starts the clock of a new motion a turn of
    // the event loop after the motion began, and counts the wall time between the two into that
    // frame, tens of milliseconds on a busy machine. So the motion may run up to kMostLeadMs ahead
    // of the steps from its first frame on; the curve and the time are judged with that lead.
    constexpr qint64 kMostLeadMs = 64;
    const auto offAt = [&](qint64 lead) -> std::optional<std::pair<qint64, double>> {
        for (const auto& [at, value] : path) {
            if (lead > 0 && at == 0)
                continue;
            const qint64 on = at + lead;
            if (std::abs(value - along(on)) > slack &&
                std::abs(value - along(on - kStepMs)) > slack &&
                std::abs(value - along(on + kStepMs)) > slack)
                return std::pair{at, value};
        }
        return std::nullopt;
    };
    for (qint64 lead = 0; lead <= kMostLeadMs; ++lead)
        if (!offAt(lead) && std::abs(arrived + lead - duration) <= 2 * kStepMs)
            return expected;
    if (const auto off = offAt(0))
        return QStringLiteral("took %1 ms, off the curve at %2 ms: %3 where it puts %4")
            .arg(arrived)
            .arg(off->first)
            .arg(off->second)
            .arg(along(off->first));
    return QStringLiteral("took %1 ms").arg(arrived);
}

inline QVariant observedMotion(SteppedAnimationClock& clock, QObject* seen, const char* property,
                               const std::function<void()>& change, const QVariant& expected) {
    // A delegate may go while it is watched.
    const QPointer<QObject> item(seen);
    const auto read = [&]() -> std::optional<double> {
        if (!item)
            return std::nullopt;
        return item->property(property).toDouble();
    };
    return observedMotion(clock, read, change, expected);
}

// The alpha of `item`'s colour `property`; none once the item has gone.
inline std::function<std::optional<double>()> alphaOf(QQuickItem* item,
                                                      const char* property = "color") {
    return [watched = QPointer<QQuickItem>(item), property]() -> std::optional<double> {
        if (!watched)
            return std::nullopt;
        return watched->property(property).value<QColor>().alphaF();
    };
}

// A change that moves the pointer of `window` onto the centre of `item`.
inline std::function<void()> pointerOn(QQuickWindow& window, QQuickItem* item) {
    return [&window, watched = QPointer<QQuickItem>(item)] {
        if (watched)
            QTest::mouseMove(
                &window, watched->mapToScene(QPointF(watched->width() / 2, watched->height() / 2))
                             .toPoint());
    };
}

// Whether `item`, a frame into the motion `change` starts, is still drawn as it fades out and
// takes no input meanwhile; the motion is then let end.
inline bool fadesOutWithoutInput(SteppedAnimationClock& clock, QQuickItem* item,
                                 const std::function<void()>& change) {
    if (!item)
        return false;
    change();
    if (!clock.waitForMotion())
        return false;
    clock.step(16);
    QCoreApplication::processEvents();
    const bool fading = item->isVisible() && item->opacity() < 1 && !item->isEnabled();
    clock.run(2000);
    return fading;
}

inline void letMotionsEnd(SteppedAnimationClock& clock, qint64 limitMs = 2000) {
    constexpr qint64 kFrameMs = 16;
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.isRunning(); }, kEventDeadlineMs))
        << "no motion started";
    for (qint64 moved = 0; moved < limitMs && clock.isRunning(); moved += kFrameMs) {
        clock.step(kFrameMs);
        QCoreApplication::processEvents();
    }
}

}  // namespace korvane::testing
