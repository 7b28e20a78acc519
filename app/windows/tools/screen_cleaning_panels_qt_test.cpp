// The screen-cleaning panels on a private X server: a black window over the whole display, above
// the window manager's reach, faded by its opacity; the pointer hidden and shown; the window gone
// when the panel closes.

#include "app/windows/tools/screen_cleaning_panels_qt.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdlib>

#include "app/windows/program_qml_engines.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/testing/gui_application.h"
#include "tools/screen_cleaning/screen_cleaning_model.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::app {
namespace {

using platform::testing::processEventsUntil;

QQuickWindow* shownCleaningWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible() && quick->flags().testFlag(Qt::BypassWindowManagerHint))
            return quick;
    }
    return nullptr;
}

unsigned long pixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

TEST(ScreenCleaningPanelsQtTest, APanelCoversItsDisplayInBlackFadesAndCloses) {
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ProgramQmlEngines engines;
    engines.useDisplayAccessibility({});
    ManualScheduler mainQueue;
    ScreenCleaningModel model(mainQueue, true);
    ScreenCleaningPanelsQt panels(engines.windows());

    const platform::Screen screen{{0, 0, 640, 480}, {0, 0, 640, 480}};
    auto panel = panels.open(screen, model);
    EXPECT_EQ(panel->frame(), screen.frame);
    QQuickWindow* window = nullptr;
    ASSERT_TRUE(processEventsUntil([&] {
        window = shownCleaningWindow();
        return window && window->isExposed();
    }));
    EXPECT_EQ(window->geometry(), QRect(0, 0, 640, 480));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Out of the window manager's hands: it cannot move or decorate the panel.
    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(display, static_cast<Window>(window->winId()), &attributes), 0);
    EXPECT_TRUE(attributes.override_redirect);
    // Black at its corner, away from the guide in its middle.
    ASSERT_TRUE(processEventsUntil(
        [&] { return pixelAt(display, static_cast<Window>(window->winId()), 8, 8) == 0; }));

    panel->setOpacity(0);
    bool faded = false;
    panel->fadeTo(1, 0.05, [&faded] { faded = true; });
    ASSERT_TRUE(processEventsUntil([&] { return faded; }));
    EXPECT_DOUBLE_EQ(window->opacity(), 1.0);

    panels.hidePointerUntilMoved();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    panels.hidePointerUntilMoved();
    panels.showPointer();
    // Hidden twice, shown once: the pointer is back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    panel->close();
    panel->close();
    EXPECT_TRUE(processEventsUntil([] { return shownCleaningWindow() == nullptr; }));
    // A fade asked of a closed panel ends at once.
    bool ended = false;
    panel->fadeTo(0, 1, [&ended] { ended = true; });
    EXPECT_TRUE(ended);
    panel.reset();
    XCloseDisplay(display);
}

}  // namespace
}  // namespace korvane::app
