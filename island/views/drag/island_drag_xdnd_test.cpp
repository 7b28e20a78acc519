// One real drag out of the island on a private X server: pointer events from XTest press and move
// over a drag source, which starts a drag that carries the offered file over XDND to the window of
// another application.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "island/views/drag/island_drag_offer.h"
#include "island/views/drag/island_drag_source_item.h"
#include "platform/testing/gui_application.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace korvane {
namespace {

using platform::testing::processEventsUntil;

// The drop window's report lines, read as they come.
class DropWindow {
public:
    DropWindow() {
        process_.start(QStringLiteral(KORVANE_DROP_WINDOW), {"300", "0", "200", "200"});
    }

    // The first line so far that starts with `start`; empty when none has come.
    QByteArray first(const QByteArray& start) {
        for (const QByteArray& line : lines()) {
            if (line.startsWith(start))
                return line;
        }
        return {};
    }
    int count(const QByteArray& start) {
        const auto all = lines();
        return int(std::count_if(all.begin(), all.end(),
                                 [&](const QByteArray& line) { return line.startsWith(start); }));
    }

private:
    QList<QByteArray> lines() {
        output_ += process_.readAllStandardOutput();
        return output_.split('\n');
    }

    QProcess process_;
    QByteArray output_;
};

TEST(IslandDragXdndTest, AFileDraggedOutDropsInAnotherApplication) {
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    DropWindow target;
    ASSERT_TRUE(processEventsUntil([&] { return !target.first("ready").isEmpty(); }));

    QQuickWindow window;
    window.setFlags(Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 200, 200);
    IslandDragSourceItem source(window.contentItem());
    source.setSize({200, 200});
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::red);
    source.setOfferFunction([&icon](QPointF point, QRectF) {
        return IslandDragOffer::fileOffer(
            [] { return std::optional(QUrl(QStringLiteral("file:///tmp/report.pdf"))); }, icon,
            point);
    });
    QSignalSpy ended(&source, &IslandDragSourceItem::ended);
    window.show();
    ASSERT_TRUE(processEventsUntil([&] { return window.isExposed(); }));

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const auto moveTo = [display](int x, int y) {
        XTestFakeMotionEvent(display, 0, x, y, CurrentTime);
        XFlush(display);
    };
    const auto button = [display](bool down) {
        XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
        XFlush(display);
    };
    // The pointer's path, one step per timer tick so that it goes on inside the drag's own event
    // loop. It lets go only once the target has seen the drag move over it twice (so the target's
    // answer to the first movement has reached the drag).
    int step = 0;
    int wiggle = 0;
    QTimer pointer;
    pointer.setInterval(50);
    QObject::connect(&pointer, &QTimer::timeout, [&] {
        switch (step) {
        case 0: moveTo(50, 50); break;
        case 1: button(true); break;
        case 2: moveTo(60, 60); break;
        case 3: moveTo(150, 100); break;
        case 4: moveTo(350, 100); break;
        case 5:
            if (target.count("over") < 2) {
                moveTo(350 + (++wiggle % 20), 100);
                return;
            }
            button(false);
            break;
        default: pointer.stop(); return;
        }
        ++step;
    });
    pointer.start();
    EXPECT_TRUE(processEventsUntil([&] { return ended.count() > 0; }));
    pointer.stop();
    XCloseDisplay(display);

    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool()) << "the drop took the file";
    ASSERT_TRUE(processEventsUntil([&] { return !target.first("drop").isEmpty(); }));
    const QByteArray drop = target.first("drop");
    EXPECT_TRUE(drop.contains("text/uri-list")) << drop.constData();
    EXPECT_TRUE(drop.endsWith(" file:///tmp/report.pdf")) << drop.constData();
}

}  // namespace
}  // namespace korvane
