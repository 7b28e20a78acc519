// AfterFrame answers a request once the frame then due in its item's window is drawn: after that
// frame in a window on screen, on the next turn where the window is not on screen, and within its
// longest wait where nothing changes to be drawn. Two requests before the frame are answered once.

#include "ui/motion/after_frame.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(AfterFrameTest, AnswersOnceTheFrameDueIsDrawn) {
    ui::testing::testApplication();
    QQuickWindow window;
    window.resize(100, 100);
    QQuickItem item(window.contentItem());
    item.setSize({50, 50});
    AfterFrame after;
    after.setItem(&item);
    QSignalSpy drawn(&after, &AfterFrame::drawn);

    // Not on screen: on the next turn.
    after.request();
    EXPECT_EQ(drawn.count(), 0);
    ASSERT_TRUE(drawn.wait(korvane::testing::kEventDeadlineMs));

    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > 0; },
                                korvane::testing::kEventDeadlineMs));
    // On screen, with a change to draw: after its frame, once for both requests.
    int framesAtAnswer = -1;
    QObject::connect(&after, &AfterFrame::drawn, [&] { framesAtAnswer = frames.count(); });
    frames.clear();
    drawn.clear();
    item.setX(10);
    after.request();
    after.request();
    ASSERT_TRUE(drawn.wait(korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(framesAtAnswer, 1) << "answered before the frame, or a frame late";

    // Nothing to draw: within the longest wait; the requests before had one answer.
    after.request();
    EXPECT_TRUE(after.waiting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !after.waiting(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(drawn.count(), 2);
}

}  // namespace
}  // namespace korvane
