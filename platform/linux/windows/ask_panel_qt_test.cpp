// The ask bar's window on a private X server, as other clients see it: a transient child of the
// island's panel with the panel's override-redirect, placed by the island's coordinates; it takes
// the keyboard, hands Escape typed into it to the bar and tells it when another window takes the
// keyboard; and keys typed into it reach the program's local key monitors with their modifiers and
// character.

#include "platform/linux/windows/ask_panel_qt.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "platform/input/event_monitors.h"
#include "platform/input/key_codes.h"
#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/testing/gui_application.h"
#include "platform/windows/window_part_of_parent.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/testing/x11/x11_test_input.h"

namespace korvane::platform {
namespace {

class AskPanelQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        island.emplace(Rect{100, 380, 400, 100}, nullptr);
        island->orderFront();
        bar.emplace(island->windowForTest(), Rect{150, 250, 300, 96}, nullptr);
    }
    void TearDown() override {
        bar.reset();
        island.reset();
        if (display)
            XCloseDisplay(display);
    }

    Window barWindow() const { return static_cast<Window>(bar->windowForTest().winId()); }

    Display* display = nullptr;
    std::optional<IslandPanelWindowQt> island;
    std::optional<AskPanelQt> bar;
};

TEST_F(AskPanelQtTest, IsATransientChildOfTheIslandWithItsFlagsAndPlace) {
    bar->orderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return bar->isVisible(); }));
    Window parent = 0;
    ASSERT_TRUE(XGetTransientForHint(display, barWindow(), &parent));
    EXPECT_EQ(parent, static_cast<Window>(island->windowId()));

    XWindowAttributes barAttributes{};
    XWindowAttributes islandAttributes{};
    ASSERT_TRUE(XGetWindowAttributes(display, barWindow(), &barAttributes));
    ASSERT_TRUE(
        XGetWindowAttributes(display, static_cast<Window>(island->windowId()), &islandAttributes));
    EXPECT_EQ(barAttributes.override_redirect, islandAttributes.override_redirect);
    EXPECT_TRUE(bar->windowForTest().flags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(bar->windowForTest().flags() & Qt::WindowDoesNotAcceptFocus);

    // The bar's top edge lies (250 + 96) points above the screen's bottom edge.
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, barWindow(), DefaultRootWindow(display), 0, 0, &x, &y, &child);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, screenHeight - 346);
    EXPECT_EQ(bar->screenFrame(),
              (ScreenRect{0, 0, DisplayWidth(display, DefaultScreen(display)), screenHeight}));
    EXPECT_FALSE(bar->isKey()) << "ordered front without the keyboard";
}

TEST_F(AskPanelQtTest, TakesTheKeyboardReportsEscapeAndLosingIt) {
    EventMonitorsX11 monitors(nullptr);
    std::vector<MonitoredEvent> keys;
    std::optional<Subscription> watch = monitors.addLocalMonitor(
        maskOf(MonitoredEventType::keyDown), [&](const MonitoredEvent& event) {
            keys.push_back(event);
            return true;
        });
    ASSERT_TRUE(watch);
    int cancels = 0;
    int resigns = 0;
    bar->onCancel = [&] { ++cancels; };
    bar->onResignKey = [&] { ++resigns; };

    bar->makeKeyAndOrderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return bar->isKey(); }));

    testing::X11TestInput input(testing::processDisplay().name(),
                                testing::X11TestInput::Source::program);
    input.press(XK_Control_L);
    input.tap(XK_v);
    input.release(XK_Control_L);
    input.tap(XK_Escape);
    ASSERT_TRUE(testing::processEventsUntil([&] { return cancels == 1; }));
    ASSERT_GE(keys.size(), 2u);
    const auto paste = std::find_if(keys.begin(), keys.end(), [](const MonitoredEvent& key) {
        return key.charactersIgnoringModifiers == "v";
    });
    ASSERT_NE(paste, keys.end());
    EXPECT_EQ(paste->modifierFlags & modifier_flag::all, modifier_flag::command);
    EXPECT_EQ(resigns, 0);

    // Another client takes the keyboard.
    const Window other =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(display, other);
    XSync(display, False);
    ASSERT_TRUE(testing::processEventsUntil([&] {
        XSetInputFocus(display, other, RevertToParent, CurrentTime);
        XSync(display, False);
        return resigns > 0;
    }));
    EXPECT_FALSE(bar->isKey());
    XDestroyWindow(display, other);
    XSync(display, False);
}

// The island shows the bar before giving it the keyboard, and the shortcut that asks for the
// keyboard is read beside Qt's windows: the last event Qt saw may be older than the desktop's
// last change of focus. The bar takes the keyboard all the same.
TEST_F(AskPanelQtTest, TakesTheKeyboardFromAWindowFocusedSinceTheProgramsLastEvent) {
    bar->orderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return bar->isVisible(); }));
    testing::processEventsUntil([] { return false; }, 100);
    const Window other =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(display, other);
    XSync(display, False);
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);

    bar->makeKeyAndOrderFront();
    EXPECT_TRUE(testing::processEventsUntil([&] { return bar->isKey(); }));
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    EXPECT_EQ(focus, barWindow());
    XDestroyWindow(display, other);
    XSync(display, False);
}

// The island closes the bar when it loses the keyboard, while Qt is still telling its window.
TEST_F(AskPanelQtTest, TheBarMayCloseWhenItLosesTheKeyboard) {
    bar->onResignKey = [&] { bar.reset(); };
    bar->makeKeyAndOrderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return bar->isKey(); }));
    const Window other =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(display, other);
    XSync(display, False);
    EXPECT_TRUE(testing::processEventsUntil([&] {
        XSetInputFocus(display, other, RevertToParent, CurrentTime);
        XSync(display, False);
        return !bar.has_value();
    }));
    XDestroyWindow(display, other);
    XSync(display, False);
}

TEST_F(AskPanelQtTest, AClickIntoTheBarGivesItTheKeyboard) {
    bar->orderFront();
    ASSERT_TRUE(testing::processEventsUntil([&] { return bar->isVisible(); }));
    ASSERT_FALSE(bar->isKey());
    testing::X11TestInput input(testing::processDisplay().name(),
                                testing::X11TestInput::Source::program);
    // The bar's middle, 250 + 48 points above the screen's bottom edge.
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    input.moveTo(300, screenHeight - 298);
    input.click(1);
    EXPECT_TRUE(testing::processEventsUntil([&] { return bar->isKey(); }));
}

TEST_F(AskPanelQtTest, FadesInFromTransparent) {
    bar->setAlpha(0);
    bar->orderFront();
    EXPECT_EQ(bar->alpha(), 0);
    bar->fadeIn(0.15);
    EXPECT_TRUE(testing::processEventsUntil([&] { return bar->alpha() == 1; }));
}

// A card the island draws in a window of its own, above the bar: its clicks are the island's.
TEST_F(AskPanelQtTest, AClickOnACardDrawnForTheIslandCountsAsTheIslands) {
    EventMonitorsX11 monitors(nullptr);
    std::vector<MonitoredEvent> presses;
    std::optional<Subscription> watch = monitors.addLocalMonitor(
        maskOf(MonitoredEventType::leftMouseDown), [&](const MonitoredEvent& event) {
            presses.push_back(event);
            return true;
        });
    ASSERT_TRUE(watch);
    bar->orderFront();
    QQuickWindow card;
    card.setTransientParent(&island->windowForTest());
    card.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                  Qt::X11BypassWindowManagerHint);
    card.setProperty(kWindowPartOfParentProperty, true);
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    // Over the bar's left part: 150 to 450 across, 298 to 202 points above the bottom edge.
    card.setGeometry(160, screenHeight - 320, 100, 40);
    card.show();
    ASSERT_TRUE(testing::processEventsUntil([&] { return card.isExposed() && bar->isVisible(); }));

    testing::X11TestInput input(testing::processDisplay().name(),
                                testing::X11TestInput::Source::program);
    input.moveTo(200, screenHeight - 300);
    input.click(1);
    ASSERT_TRUE(testing::processEventsUntil([&] { return presses.size() == 1; }));
    EXPECT_EQ(presses[0].window, island->windowForTest().winId()) << "the island's click";
    EXPECT_EQ(presses[0].parentWindow, 0u);

    input.moveTo(400, screenHeight - 298);
    input.click(1);
    ASSERT_TRUE(testing::processEventsUntil([&] { return presses.size() == 2; }));
    EXPECT_EQ(presses[1].window, bar->windowForTest().winId()) << "the bar's own click";
    EXPECT_EQ(presses[1].parentWindow, island->windowForTest().winId());
}

}  // namespace
}  // namespace korvane::platform
