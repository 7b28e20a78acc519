// The island panel on a private X server, read back as the window manager, pagers and other
// clients see it: unmanaged, a dock on every desktop above the others, transparent, placed by the
// island's coordinates, and never taking the focus, even from a click that it acts on; made to
// let clicks through, it hands them to the window below, as it does every click beside its input
// area.

#include "platform/linux/windows/island_panel_window_qt.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QQuickWindow>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/testing/gui_application.h"

namespace korvane::platform {
namespace {

// Counts the mouse presses and key presses a window receives.
class InputCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return QObject::eventFilter(watched, event);
    }
    int presses = 0;
    int keys = 0;
};

}  // namespace
}  // namespace korvane::platform

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "platform/testing/x11/x11_test_input.h"
#include "platform/testing/x11/x11_window_properties.h"

namespace korvane::platform {
namespace {

class IslandPanelWindowQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display)
            XCloseDisplay(display);
    }

    Atom atom(const char* name) { return testing::x11Atom(display, name); }

    bool isViewable(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    Display* display = nullptr;
};

TEST_F(IslandPanelWindowQtTest, IsAnUnmanagedTransparentDockOnEveryDesktopAboveTheOthers) {
    // The private screen is 640 x 480: the island's y = 380 from the bottom is 40 from the top.
    IslandPanelWindowQt panel({100, 380, 200, 60}, nullptr);
    const Window window = panel.windowId();
    for (int showing = 0; showing < 2; ++showing) {
        panel.orderFront();
        ASSERT_TRUE(testing::processEventsUntil([&] { return isViewable(window); }));
        XWindowAttributes attributes{};
        ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
        EXPECT_TRUE(attributes.override_redirect);
        EXPECT_EQ(attributes.depth, 32);
        EXPECT_EQ(attributes.x, 100);
        EXPECT_EQ(attributes.y, 40);
        EXPECT_EQ(attributes.width, 200);
        EXPECT_EQ(attributes.height, 60);

        EXPECT_EQ(testing::property32(display, window, "_NET_WM_WINDOW_TYPE"),
                  std::vector<unsigned long>{atom("_NET_WM_WINDOW_TYPE_DOCK")});
        const auto states = testing::property32(display, window, "_NET_WM_STATE");
        for (const char* state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY",
                                  "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
            EXPECT_NE(std::find(states.begin(), states.end(), atom(state)), states.end())
                << state << " after showing " << showing + 1 << " times";
        }
        EXPECT_EQ(testing::property32(display, window, "_NET_WM_DESKTOP"),
                  std::vector<unsigned long>{0xFFFFFFFF});
        XWMHints* hints = XGetWMHints(display, window);
        ASSERT_NE(hints, nullptr);
        EXPECT_TRUE(hints->flags & InputHint);
        EXPECT_FALSE(hints->input);
        XFree(hints);

        panel.orderOut();
        ASSERT_TRUE(testing::processEventsUntil([&] { return !isViewable(window); }));
    }
}

TEST_F(IslandPanelWindowQtTest, ActsOnTheFirstClickWithoutTakingTheFocus) {
    // The application the user works in holds the focus.
    const Window root = DefaultRootWindow(display);
    const Window other = XCreateSimpleWindow(display, root, 0, 200, 100, 100, 0, 0, 0);
    XSetWindowAttributes unmanaged{};
    unmanaged.override_redirect = True;
    XChangeWindowAttributes(display, other, CWOverrideRedirect, &unmanaged);
    XMapWindow(display, other);
    XSync(display, False);
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);

    IslandPanelWindowQt panel({100, 380, 200, 60}, nullptr);
    InputCounter counter;
    panel.windowForTest().installEventFilter(&counter);
    panel.orderFront();
    const Window window = panel.windowId();
    ASSERT_TRUE(testing::processEventsUntil([&] { return isViewable(window); }));

    XWarpPointer(display, 0, root, 0, 0, 0, 0, 150, 60);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    EXPECT_TRUE(testing::processEventsUntil([&] { return counter.presses == 1; }));

    const KeyCode a = XKeysymToKeycode(display, 'a');
    XTestFakeKeyEvent(display, a, True, CurrentTime);
    XTestFakeKeyEvent(display, a, False, CurrentTime);
    XSync(display, False);
    testing::processEventsUntil([] { return false; }, 200);
    EXPECT_EQ(counter.keys, 0);

    Window focused = 0;
    int revert = 0;
    XGetInputFocus(display, &focused, &revert);
    EXPECT_EQ(focused, other);
}

// The panel spans desktop pixels 100-300 across and 40-100 down; its input area, where set, only
// the left half of it.
TEST_F(IslandPanelWindowQtTest, TakesThePointersPressesInsideItsInputAreaAndLetsTheRestThrough) {
    using PointerInput = IslandPanelWindowQt::PointerInput;
    const std::optional<Rect> leftHalf = Rect{100, 380, 100, 60};
    struct Case {
        PointerInput input;
        std::optional<Rect> area;
        int x;
        bool reachesBelow;
    };
    const Case cases[] = {
        {PointerInput::takes, std::nullopt, 250, false},
        {PointerInput::takes, leftHalf, 150, false},
        {PointerInput::takes, leftHalf, 250, true},
        {PointerInput::passesThrough, std::nullopt, 150, true},
        {PointerInput::passesThrough, leftHalf, 150, true},
    };
    testing::X11TestInput pointer(testing::processDisplay().name(),
                                  testing::X11TestInput::Source::program);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "passing through: " << (c.input == PointerInput::passesThrough)
                     << ", input area: " << c.area.has_value() << ", x: " << c.x);
        // An application window under the whole panel that takes presses.
        const Window below =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, 0, 0);
        XSelectInput(display, below, ButtonPressMask);
        XMapWindow(display, below);
        XSync(display, False);

        IslandPanelWindowQt panel({100, 380, 200, 60}, nullptr, c.input);
        InputCounter counter;
        panel.windowForTest().installEventFilter(&counter);
        panel.orderFront();
        panel.setInputArea(c.area);
        const Window window = panel.windowId();
        ASSERT_TRUE(testing::processEventsUntil([&] { return isViewable(window); }));

        pointer.moveTo(c.x, 60);
        pointer.click(1);
        XEvent event{};
        bool pressedBelow = false;
        ASSERT_TRUE(testing::processEventsUntil([&] {
            pressedBelow =
                pressedBelow || XCheckTypedWindowEvent(display, below, ButtonPress, &event);
            return pressedBelow || counter.presses > 0;
        })) << "the press reached no window";
        EXPECT_EQ(pressedBelow, c.reachesBelow);
        EXPECT_EQ(counter.presses, c.reachesBelow ? 0 : 1);

        XDestroyWindow(display, below);
        XSync(display, False);
    }
}

// The input area stays where the island is when the panel moves under it.
TEST_F(IslandPanelWindowQtTest, KeepsItsInputAreaOnTheIslandWhenItsFrameMoves) {
    testing::X11TestInput pointer(testing::processDisplay().name(),
                                  testing::X11TestInput::Source::program);
    const Window below =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, 0, 0);
    XSelectInput(display, below, ButtonPressMask);
    XMapWindow(display, below);
    XSync(display, False);

    IslandPanelWindowQt panel({100, 380, 200, 60}, nullptr);
    InputCounter counter;
    panel.windowForTest().installEventFilter(&counter);
    panel.orderFront();
    panel.setInputArea(Rect{200, 380, 100, 60});
    // The window grows to the left; the area, in the island's coordinates, stays at 200-300.
    panel.setFrame({0, 380, 300, 60});
    const Window window = panel.windowId();
    ASSERT_TRUE(testing::processEventsUntil([&] { return isViewable(window); }));
    EXPECT_EQ(panel.inputArea(), (Rect{200, 380, 100, 60}));

    XEvent event{};
    for (const auto& [x, reachesBelow] : {std::pair{150, true}, std::pair{250, false}}) {
        const int pressesBefore = counter.presses;
        bool pressedBelow = false;
        pointer.moveTo(x, 60);
        pointer.click(1);
        ASSERT_TRUE(testing::processEventsUntil([&] {
            pressedBelow =
                pressedBelow || XCheckTypedWindowEvent(display, below, ButtonPress, &event);
            return pressedBelow || counter.presses > pressesBefore;
        })) << "the press at "
            << x << " reached no window";
        EXPECT_EQ(pressedBelow, reachesBelow) << x;
    }
    XDestroyWindow(display, below);
    XSync(display, False);
}

}  // namespace
}  // namespace korvane::platform
