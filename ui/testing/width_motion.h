#pragma once

// What a view draws while its width moves as a spring moves a page: the scene is shown, its first
// frames settle, and its root's width moves to `to` over half a second, inside a window that keeps
// its size (moveWidth), or with the window's width, the root filling the window (moveWindowWidth:
// the window is resized and exposed at every step, as one the user resizes). The steps are the
// root's changes of width and the frames those the window drew meanwhile and after the last step
// until it rests, so that a view drawing each step once draws no more frames than steps. Test
// code only.

#include <gtest/gtest.h>

#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"

namespace korvane::testing {

struct WidthMotion {
    int steps = 0;
    int frames = 0;
};

// The motion of `animated`'s width (the root or the window) to `to`.
inline WidthMotion moveWidthOf(QmlScene& scene, QObject& animated, const QVariant& to) {
    scene.window.show();
    QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(frames.wait(kEventDeadlineMs)) << "the window drew nothing";
    // The first frames settle: 200 ms without one.
    while (frames.wait(200)) {
    }
    WidthMotion motion;
    const QMetaObject::Connection counting =
        QObject::connect(scene.root.get(), &QQuickItem::widthChanged, [&] { ++motion.steps; });
    frames.clear();
    QPropertyAnimation animation(&animated, "width");
    animation.setEndValue(to);
    animation.setDuration(500);
    animation.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation.state() == QAbstractAnimation::Stopped; },
                                kEventDeadlineMs));
    // The last step's frames, and those the view goes on drawing after it: until it draws nothing
    // for 200 ms, or has drawn far more frames than the motion had steps (it never rests).
    while (frames.wait(200) && frames.count() <= 2 * motion.steps + 10) {
    }
    QObject::disconnect(counting);
    motion.frames = static_cast<int>(frames.count());
    return motion;
}

inline WidthMotion moveWidth(QmlScene& scene, qreal to) {
    return moveWidthOf(scene, *scene.root, to);
}

inline WidthMotion moveWindowWidth(QmlScene& scene, int to) {
    scene.window.resize(static_cast<int>(scene.root->width()), scene.window.height());
    const QMetaObject::Connection filling =
        QObject::connect(&scene.window, &QWindow::widthChanged, scene.root.get(),
                         [&scene](int width) { scene.root->setWidth(width); });
    const WidthMotion motion = moveWidthOf(scene, scene.window, to);
    QObject::disconnect(filling);
    return motion;
}

}  // namespace korvane::testing
