// The Meetings window on a private X server managed by openbox, as other clients see it: over the
// island a transient, override-redirect child of the island's panel placed exactly at its frame
// and stacked above the panel, which takes the keyboard when a text field is clicked; standalone
// a frameless window above the others on every desktop, with the keyboard and its opacity.

#include "platform/linux/windows/meetings_panel_qt.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/openbox_desktop_test.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/testing/x11/x11_test_input.h"

namespace korvane::platform {
namespace {

class MeetingsPanelQtTest : public testing::OpenboxDesktopTest {
protected:
    void SetUp() override {
        OpenboxDesktopTest::SetUp();
        if (HasFatalFailure())
            return;
        screenHeight = DisplayHeight(display, DefaultScreen(display));
    }

    bool hasState(Window window, const char* state) {
        const std::vector<unsigned long> states = property(window, "_NET_WM_STATE");
        return std::find(states.begin(), states.end(), atom(state)) != states.end();
    }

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

    // The root's children from bottom to top.
    std::vector<Window> stacking() {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<Window> order;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            order.assign(children, children + count);
            XFree(children);
        }
        return order;
    }

    bool above(Window upper, Window lower) {
        const std::vector<Window> order = stacking();
        const auto u = std::find(order.begin(), order.end(), upper);
        const auto l = std::find(order.begin(), order.end(), lower);
        return u != order.end() && l != order.end() && u > l;
    }

    // Waits until the X server has carried out every request Qt has made so far.
    static void syncQtConnection() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_NE(x11, nullptr);
        XSync(x11->display(), False);
    }

    int screenHeight = 0;
};

TEST_F(MeetingsPanelQtTest, OverTheIslandIsAnUnmanagedChildAtItsFrameAboveThePanel) {
    IslandPanelWindowQt island(Rect{300, 400, 840, 500}, nullptr);
    island.orderFront();
    const Rect page{320, 410, 800, 380};
    MeetingsPanelQt panel(island.windowForTest(), page, nullptr);
    EXPECT_EQ(panel.windowNumber(), 0u) << "no X window before it is first shown";
    panel.orderFront();
    const auto window = static_cast<Window>(panel.windowForTest().winId());
    EXPECT_EQ(panel.windowNumber(), window) << "the number own captures leave out";
    const auto islandWindow = static_cast<Window>(island.windowId());
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return panel.windowForTest().isExposed() && above(window, islandWindow);
    })) << "not shown above the island's panel";

    Window parent = 0;
    ASSERT_TRUE(XGetTransientForHint(display, window, &parent));
    EXPECT_EQ(parent, islandWindow);
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
    EXPECT_TRUE(attributes.override_redirect);
    // 900 - 410 - 380 = 110 pixels from the top.
    const XRectangle at = placed(window);
    EXPECT_EQ(at.x, 320);
    EXPECT_EQ(at.y, screenHeight - 790);
    EXPECT_EQ(at.width, 800);
    EXPECT_EQ(at.height, 380);
    EXPECT_FALSE(panel.isKey());

    // The island redraws and raises itself; showing the page again restacks it above.
    island.orderFront();
    panel.orderFront();
    // Both restackings reach the server before the test looks: until then it would still see
    // the panel above from before, and once the island's raise was sent ahead of the panel's.
    syncQtConnection();
    EXPECT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return above(window, islandWindow);
    }));
}

TEST_F(MeetingsPanelQtTest, OverTheIslandAClickOnATextFieldGivesItTheKeyboard) {
    IslandPanelWindowQt island(Rect{300, 400, 840, 500}, nullptr);
    island.orderFront();
    const Rect page{320, 410, 800, 380};
    // A field on the right half; the left half is a plain area.
    MeetingsPanelQt panel(island.windowForTest(), page, [](QQuickWindow& window) {
        auto* field = new QQuickItem(window.contentItem());
        field->setFlag(QQuickItem::ItemAcceptsInputMethod);
        field->setPosition({400, 0});
        field->setSize({400, 380});
    });
    panel.orderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return panel.windowForTest().isExposed(); }));
    testing::X11TestInput input(testing::processDisplay().name(),
                                testing::X11TestInput::Source::program);
    const int middle = screenHeight - 600;
    input.moveTo(420, middle);
    input.click(1);
    testing::processEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(panel.isKey()) << "a click on no field leaves the keyboard where it was";
    input.moveTo(1000, middle);
    input.click(1);
    EXPECT_TRUE(testing::processEventsUntil([&] { return panel.isKey(); }));
}

TEST_F(MeetingsPanelQtTest, StandaloneIsFramelessAboveOnEveryDesktopWithTheKeyboard) {
    const Rect frame{315, 442, 812, 446};
    MeetingsPanelQt panel(frame, nullptr);
    panel.setAlpha(0.5);
    panel.makeKeyAndOrderFront();
    const auto window = static_cast<Window>(panel.windowForTest().winId());
    const std::vector<unsigned long> allDesktops{0xFFFFFFFFul};
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        return hasState(window, "_NET_WM_STATE_ABOVE") &&
               property(window, "_NET_WM_DESKTOP") == allDesktops && panel.isKey();
    })) << "above "
        << hasState(window, "_NET_WM_STATE_ABOVE") << ", every desktop "
        << (property(window, "_NET_WM_DESKTOP") == allDesktops) << ", key " << panel.isKey();
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
    EXPECT_FALSE(attributes.override_redirect) << "the window manager manages it";
    EXPECT_EQ(property(window, "_NET_FRAME_EXTENTS"), (std::vector<unsigned long>{0, 0, 0, 0}));
    EXPECT_EQ(
        property(window, "_NET_WM_WINDOW_OPACITY"),
        std::vector<unsigned long>{static_cast<unsigned long>(std::lround(0.5 * 0xFFFFFFFF))});
    // 900 - 442 - 446 = 12 pixels from the top.
    EXPECT_TRUE(testing::processEventsUntil([&] {
        const XRectangle at = placed(window);
        return at.x == 315 && at.y == screenHeight - 888 && at.width == 812 && at.height == 446;
    })) << "placed at "
        << placed(window).x << "," << placed(window).y;

    panel.fadeIn(0.05);
    EXPECT_TRUE(testing::processEventsUntil([&] {
        XSync(display, False);
        const std::vector<unsigned long> opacity = property(window, "_NET_WM_WINDOW_OPACITY");
        return opacity.empty() || opacity == std::vector<unsigned long>{0xFFFFFFFFul};
    })) << "faded in to full opacity";
}

// Escape in either placement reaches the window's handler, never the island or another window.
TEST_F(MeetingsPanelQtTest, EscapeReachesTheHandlerInEitherPlacement) {
    IslandPanelWindowQt island(Rect{300, 400, 840, 500}, nullptr);
    island.orderFront();
    for (const bool standalone : {false, true}) {
        SCOPED_TRACE(standalone ? "standalone" : "over the island");
        const Rect frame{320, 410, 800, 380};
        std::optional<MeetingsPanelQt> panel;
        if (standalone)
            panel.emplace(frame, nullptr);
        else
            panel.emplace(island.windowForTest(), frame, nullptr);
        int cancels = 0;
        panel->onCancel = [&] { ++cancels; };
        panel->makeKeyAndOrderFront();
        ASSERT_TRUE(testing::processEventsUntil([&] { return panel->isKey(); }));
        // Qt may take the window for active before the window manager has moved the server's
        // focus to it (on a busy machine, after the last panel's window went): the key goes where
        // the server's focus is, so the tap waits for it.
        const auto panelWindow = static_cast<Window>(panel->windowForTest().winId());
        Window focus = 0;
        ASSERT_TRUE(testing::processEventsUntil([&] {
            int revertTo = 0;
            XGetInputFocus(display, &focus, &revertTo);
            return focus == panelWindow;
        })) << "the server's keyboard focus never reached the panel: it is on window 0x"
            << std::hex << focus;
        testing::X11TestInput input(testing::processDisplay().name(),
                                    testing::X11TestInput::Source::program);
        input.tap(XK_Escape);
        EXPECT_TRUE(testing::processEventsUntil([&] { return cancels == 1; }));
    }
}

// A click on another window takes the keyboard: reported once while watched, never after.
TEST_F(MeetingsPanelQtTest, OverTheIslandAClickElsewhereReportsTheLostKeyboardOnce) {
    IslandPanelWindowQt island(Rect{300, 400, 840, 500}, nullptr);
    island.orderFront();
    MeetingsPanelQt panel(island.windowForTest(), Rect{320, 410, 800, 380}, nullptr);
    int resigns = 0;
    panel.onResignKey = [&] { ++resigns; };
    panel.makeKeyAndOrderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return panel.isKey(); }));

    // A window of another client, managed by openbox, at the screen's bottom-left corner.
    const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0,
                                             screenHeight - 100, 100, 100, 0, 0, 0);
    XMapWindow(display, other);
    XSync(display, False);
    // Shown once openbox has taken it on: the click then reaches it.
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, other, &attributes) &&
               attributes.map_state == IsViewable;
    }));
    testing::X11TestInput input(testing::processDisplay().name(),
                                testing::X11TestInput::Source::user);
    input.moveTo(50, screenHeight - 50);
    input.click(1);
    EXPECT_TRUE(testing::processEventsUntil([&] { return !panel.isKey() && resigns > 0; }));
    testing::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(resigns, 1);

    panel.makeKeyAndOrderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return panel.isKey(); }));
    panel.onResignKey = nullptr;
    panel.orderOut();
    testing::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(resigns, 1) << "a window closed without a listener reports nothing";
    XDestroyWindow(display, other);
    XSync(display, False);
}

}  // namespace
}  // namespace korvane::platform
