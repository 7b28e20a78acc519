#pragma once

// What a view draws while its width moves as a spring moves a page: the scene is shown, its first
// frames settle, and its root's width moves to `to` over half a second. The steps are the root's
// changes of width and the frames those the window drew meanwhile, the last step's included, so
// that a view drawing each step once draws no more frames than steps. Test code only.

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

inline WidthMotion moveWidth(QmlScene& scene, qreal to) {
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
    QPropertyAnimation animation(scene.root.get(), "width");
    animation.setEndValue(to);
    animation.setDuration(500);
    animation.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation.state() == QAbstractAnimation::Stopped; },
                                kEventDeadlineMs));
    // The last step's frames.
    (void)frames.wait(200);
    QObject::disconnect(counting);
    motion.frames = static_cast<int>(frames.count());
    return motion;
}

}  // namespace korvane::testing
