// The assistant panel's window on a private X server managed by openbox, read back as the window
// manager and other clients see it: above the others on every desktop, undecorated, at its frame
// in the program's coordinates, holding the keyboard, with its minimum size and opacity; a press
// on its edge hands a resize to the window manager.

#include "platform/linux/windows/assistant_panel_window_qt.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/testing/gui_application.h"
#include "platform/testing/x11/openbox_desktop_test.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace korvane::platform {
namespace {

class AssistantPanelWindowQtTest : public testing::OpenboxDesktopTest {
protected:
    bool hasState(Window window, const char* state) {
        const std::vector<unsigned long> states = property(window, "_NET_WM_STATE");
        return std::find(states.begin(), states.end(), atom(state)) != states.end();
    }

    // The window's place on the desktop as the server has it.
    XRectangle placed(Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        return {static_cast<short>(x), static_cast<short>(y),
                static_cast<unsigned short>(attributes.width),
                static_cast<unsigned short>(attributes.height)};
    }

    // The place of the window's frame among the root's children, bottom first.
    int stackingIndex(Window window) {
        const Window root = DefaultRootWindow(display);
        Window topLevel = window;
        for (;;) {
            Window rootOut = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display, topLevel, &rootOut, &parent, &children, &count))
                return -1;
            if (children)
                XFree(children);
            if (parent == root || parent == 0)
                break;
            topLevel = parent;
        }
        Window rootOut = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        int index = -1;
        if (XQueryTree(display, root, &rootOut, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i)
                if (children[i] == topLevel)
                    index = static_cast<int>(i);
            if (children)
                XFree(children);
        }
        return index;
    }
};

TEST_F(AssistantPanelWindowQtTest, ShowsAboveOnEveryDesktopAtItsFrameWithTheKeyboard) {
    AssistantPanelWindowQt panel({780, 492}, {});
    panel.setMinimumSize({572, 340});
    panel.setAlpha(0.75);
    panel.setFrame({620, 343, 780, 492});
    panel.makeKeyAndOrderFront();
    const Window window = static_cast<Window>(panel.windowForTest().winId());
    // Openbox keeps a window on every desktop through _NET_WM_DESKTOP; it has no sticky state.
    const std::vector<unsigned long> allDesktops{0xFFFFFFFFul};
    // Openbox names the active window only once it has seen the focus arrive itself, which can
    // be after the panel has been told it holds the keyboard: the name is waited for too.
    const auto activeIsThePanel = [&] {
        return property(DefaultRootWindow(display), "_NET_ACTIVE_WINDOW") ==
               std::vector<unsigned long>{window};
    };
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return hasState(window, "_NET_WM_STATE_ABOVE") &&
               property(window, "_NET_WM_DESKTOP") == allDesktops && panel.isKey() &&
               activeIsThePanel();
    })) << "the window manager did not put the panel above ("
        << hasState(window, "_NET_WM_STATE_ABOVE") << "), on every desktop ("
        << (property(window, "_NET_WM_DESKTOP") == allDesktops) << ") and give it the keyboard ("
        << panel.isKey() << ", active " << activeIsThePanel() << ")";

    EXPECT_EQ(
        property(window, "_NET_WM_WINDOW_OPACITY"),
        std::vector<unsigned long>{static_cast<unsigned long>(std::lround(0.75 * 0xFFFFFFFF))});

    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display, window, &hints, &supplied));
    ASSERT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(hints.min_width, 572);
    EXPECT_EQ(hints.min_height, 340);

    // Undecorated: the frame the window manager puts around it adds nothing.
    EXPECT_EQ(property(window, "_NET_FRAME_EXTENTS"), (std::vector<unsigned long>{0, 0, 0, 0}));
    // Points from the bottom-left corner: 900 - 343 - 492 = 65 pixels from the top.
    // Qt learns the placement from the window manager's configure notice, which can come after
    // the window is placed on a busy machine: both are awaited.
    ASSERT_TRUE(testing::processEventsUntil([&] {
        const XRectangle at = placed(window);
        return at.x == 620 && at.y == 65 && at.width == 780 && at.height == 492 &&
               panel.frame() == Rect{620, 343, 780, 492};
    })) << "placed at "
        << placed(window).x << "," << placed(window).y << " " << placed(window).width << "x"
        << placed(window).height;
    EXPECT_EQ(panel.frame(), (Rect{620, 343, 780, 492}));
    EXPECT_FALSE(panel.canHideFromCapture());
}

// About, Settings or an edit sheet opened while the panel shows comes in front of it; once the
// panel has the keyboard again it is kept above the others again.
TEST_F(AssistantPanelWindowQtTest, AWindowOfTheProgramOpenedAfterThePanelComesInFront) {
    AssistantPanelWindowQt panel({600, 400}, {});
    panel.setFrame({300, 200, 600, 400});
    panel.makeKeyAndOrderFront();
    const Window panelWindow = static_cast<Window>(panel.windowForTest().winId());
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return hasState(panelWindow, "_NET_WM_STATE_ABOVE") && panel.isKey();
    })) << "the panel is not above with the keyboard";

    QWindow about;
    about.setFlags(Qt::Window);
    about.setGeometry(400, 300, 320, 240);
    about.show();
    about.raise();
    about.requestActivate();
    const Window aboutWindow = static_cast<Window>(about.winId());
    EXPECT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return about.isActive() && !hasState(panelWindow, "_NET_WM_STATE_ABOVE") &&
               stackingIndex(aboutWindow) > stackingIndex(panelWindow);
    })) << "the window opened later stays under the panel (active "
        << about.isActive() << ", panel above " << hasState(panelWindow, "_NET_WM_STATE_ABOVE")
        << ", stacked " << stackingIndex(aboutWindow) << " over " << stackingIndex(panelWindow)
        << ")";

    panel.makeKeyAndOrderFront();
    EXPECT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return panel.isKey() && hasState(panelWindow, "_NET_WM_STATE_ABOVE") &&
               stackingIndex(panelWindow) > stackingIndex(aboutWindow);
    })) << "the panel is not kept above again";
}

// Closed while it stood behind a window of the program that had the keyboard, the panel opens
// again above the others, as the same window: it had been made anew as it showed, without the
// state, under that window.
TEST_F(AssistantPanelWindowQtTest, APanelClosedWhileBehindAnotherWindowOpensAboveAgain) {
    AssistantPanelWindowQt panel({600, 400}, {});
    panel.setFrame({300, 200, 600, 400});
    panel.makeKeyAndOrderFront();
    const Window panelWindow = static_cast<Window>(panel.windowForTest().winId());
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return hasState(panelWindow, "_NET_WM_STATE_ABOVE") && panel.isKey();
    }));
    QWindow settings;
    settings.setFlags(Qt::Window);
    settings.setGeometry(400, 300, 320, 240);
    settings.show();
    settings.requestActivate();
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return settings.isActive() && !hasState(panelWindow, "_NET_WM_STATE_ABOVE");
    })) << "the panel does not step behind the active window";

    panel.orderOut();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !panel.isVisible(); }));
    // Shown again while the other window still has the keyboard, as the panel's shortcut does
    // before the panel takes it.
    panel.orderFront();
    // The same window: one made anew opened without the state, under the active window.
    EXPECT_EQ(static_cast<Window>(panel.windowForTest().winId()), panelWindow);
    EXPECT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return hasState(panelWindow, "_NET_WM_STATE_ABOVE") &&
               stackingIndex(panelWindow) > stackingIndex(static_cast<Window>(settings.winId()));
    })) << "the panel opened again without being kept above (above "
        << hasState(panelWindow, "_NET_WM_STATE_ABOVE") << ")";
}

TEST_F(AssistantPanelWindowQtTest, APressOnTheRightEdgeResizesThroughTheWindowManager) {
    AssistantPanelWindowQt panel({600, 400}, {});
    panel.setMinimumSize({572, 340});
    panel.setFrame({100, 300, 600, 400});
    int resizes = 0;
    panel.onResize = [&] { ++resizes; };
    panel.makeKeyAndOrderFront();
    const Window window = static_cast<Window>(panel.windowForTest().winId());
    ASSERT_TRUE(testing::processEventsUntil([&] {
        const XRectangle at = placed(window);
        return panel.isKey() && at.x == 100 && at.width == 600;
    }));
    const XRectangle at = placed(window);
    const int edgeX = at.x + at.width - 2;
    const int middleY = at.y + at.height / 2;
    XTestFakeMotionEvent(display, -1, edgeX, middleY, 0);
    XSync(display, False);
    testing::processEventsUntil([] { return false; }, 100);
    XTestFakeButtonEvent(display, 1, True, 0);
    XSync(display, False);
    testing::processEventsUntil([] { return false; }, 200);
    XTestFakeMotionEvent(display, -1, edgeX + 80, middleY, 0);
    XSync(display, False);
    testing::processEventsUntil([] { return false; }, 200);
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
    EXPECT_TRUE(testing::processEventsUntil([&] { return panel.frame().width >= 670; }))
        << "width " << panel.frame().width;
    EXPECT_GE(resizes, 1);
    // The left edge stays where it was.
    EXPECT_EQ(panel.frame().x, 100);
}

}  // namespace
}  // namespace korvane::platform
