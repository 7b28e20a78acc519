// The screens port's contract, over the sim and over Qt's view of a private X server whose
// focused window and pointer the test sets as a window manager and a user would; and the
// active-screen rule over displays the test lays out.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/display/screens.h"
#include "platform/linux/display/screens_x11.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace screens_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    Screens& port() { return screens; }
    ScreenRect desktop() const { return {0, 0, 1440, 900}; }
    void movePointer(ScreenPoint point) { screens.setPointerLocation(point); }
    void focusWindow(std::optional<ScreenRect> frame) { screens.setFocusedWindowFrame(frame); }
    // As a desktop panel appearing does: the primary display's visible part changes; none gives
    // it back whole.
    void setWorkArea(std::optional<ScreenRect> area) {
        auto all = screens.screens();
        all.front().visibleFrame = area.value_or(all.front().frame);
        screens.setScreens(all);
    }
    bool waitUntil(const std::function<bool()>& condition) { return condition(); }

    ScreensSim screens;
};

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (!problem_.empty())
            return;
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr)
            problem_ = "the private X server took no second client";
        else
            screens_ = std::make_unique<ScreensX11>("");
    }
    ~X11Backend() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    std::string problem() const { return problem_; }
    Screens& port() { return *screens_; }
    // The private server's one screen (gui_application.h).
    ScreenRect desktop() const { return {0, 0, 640, 480}; }

    void movePointer(ScreenPoint point) {
        XWarpPointer(display_, 0, DefaultRootWindow(display_), 0, 0, 0, 0, point.x, point.y);
        XSync(display_, False);
    }
    // As a window manager does: names the window it gave the focus in _NET_ACTIVE_WINDOW.
    void focusWindow(std::optional<ScreenRect> frame) {
        const Window root = DefaultRootWindow(display_);
        const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        if (!frame) {
            XDeleteProperty(display_, root, active);
        } else {
            const Window window = XCreateSimpleWindow(
                display_, root, frame->x, frame->y, static_cast<unsigned>(frame->width),
                static_cast<unsigned>(frame->height), 0, 0, 0);
            // Without a window manager nothing moves it from where it was asked to be.
            XSetWindowAttributes attributes{};
            attributes.override_redirect = True;
            XChangeWindowAttributes(display_, window, CWOverrideRedirect, &attributes);
            XMapWindow(display_, window);
            const unsigned long id = window;
            XChangeProperty(display_, root, active, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&id), 1);
        }
        XSync(display_, False);
    }

    // As a window manager does when a panel appears: publishes the work area on the root window;
    // none removes it (the whole display is left to windows again).
    void setWorkArea(std::optional<ScreenRect> area) {
        const Window root = DefaultRootWindow(display_);
        const Atom workArea = XInternAtom(display_, "_NET_WORKAREA", False);
        if (!area) {
            XDeleteProperty(display_, root, workArea);
        } else {
            const long values[] = {area->x, area->y, area->width, area->height};
            XChangeProperty(display_, root, workArea, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(values), 4);
        }
        XSync(display_, False);
    }
    // Lets Qt read the X server's events until `condition` holds (at most 5 seconds).
    bool waitUntil(const std::function<bool()>& condition) {
        return testing::processEventsUntil(condition);
    }

private:
    std::string problem_;
    Display* display_ = nullptr;
    std::unique_ptr<ScreensX11> screens_;
};

template <class Backend>
using ScreensContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(ScreensContractTest, Backends, testing::BackendNames);

TYPED_TEST(ScreensContractTest, ThePrimaryDisplayComesFirstWithItsVisiblePartInside) {
    const std::vector<Screen> screens = this->port().screens();
    ASSERT_FALSE(screens.empty());
    const Screen& primary = screens.front();
    EXPECT_EQ(primary.frame, this->backend().desktop());
    const ScreenRect& visible = primary.visibleFrame;
    EXPECT_GT(visible.width, 0);
    EXPECT_GT(visible.height, 0);
    EXPECT_TRUE(primary.frame.contains({visible.x, visible.y}));
    EXPECT_TRUE(
        primary.frame.contains({visible.x + visible.width - 1, visible.y + visible.height - 1}));
}

TYPED_TEST(ScreensContractTest, DisplaysHaveNoCameraHousingAndTheStatusBarIs24High) {
    for (const Screen& screen : this->port().screens()) {
        EXPECT_EQ(screen.safeAreaTopInset, 0);
        EXPECT_EQ(screen.auxiliaryTopLeftArea, std::nullopt);
        EXPECT_EQ(screen.auxiliaryTopRightArea, std::nullopt);
    }
    EXPECT_EQ(this->port().statusBarThickness(), 24);
}

TYPED_TEST(ScreensContractTest, ThePointerIsWhereTheUserMovedIt) {
    for (const ScreenPoint point : {ScreenPoint{10, 20}, ScreenPoint{600, 400}}) {
        this->backend().movePointer(point);
        EXPECT_EQ(this->port().pointerLocation(), point);
    }
}

TYPED_TEST(ScreensContractTest, TheFocusedWindowFrameFollowsTheFocus) {
    this->backend().focusWindow(std::nullopt);
    EXPECT_EQ(this->port().focusedWindowFrame(), std::nullopt) << "no window has the focus";

    const ScreenRect frame{100, 50, 320, 200};
    this->backend().focusWindow(frame);
    EXPECT_EQ(this->port().focusedWindowFrame(), frame);

    this->backend().focusWindow(std::nullopt);
    EXPECT_EQ(this->port().focusedWindowFrame(), std::nullopt);
}

TYPED_TEST(ScreensContractTest, AChangeOfTheDisplaysIsToldUntilTheTokenGoes) {
    int told = 0;
    auto token = this->port().onScreensChanged([&told] { ++told; });
    const ScreenRect desktop = this->backend().desktop();
    const ScreenRect belowPanel{desktop.x, desktop.y, desktop.width, desktop.height - 40};
    this->backend().setWorkArea(belowPanel);
    ASSERT_TRUE(this->backend().waitUntil([&] { return told > 0; })) << "no change was told";
    EXPECT_EQ(this->port().screens().front().visibleFrame, belowPanel);

    token = Subscription();
    const int before = told;
    this->backend().setWorkArea(std::nullopt);
    ASSERT_TRUE(this->backend().waitUntil(
        [&] { return this->port().screens().front().visibleFrame == desktop; }));
    EXPECT_EQ(told, before) << "told after the token went";
}

// Two displays side by side, the primary one on the left.
class ActiveScreenTest : public ::testing::Test {
protected:
    ActiveScreenTest() { screens.setScreens({left, right}); }

    const Screen left{{0, 0, 1440, 900}, {0, 0, 1440, 840}};
    const Screen right{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}};
    ScreensSim screens;
};

TEST_F(ActiveScreenTest, FocusedWindowThenPointerThenPrimaryDecide) {
    struct Case {
        const char* what;
        std::optional<ScreenRect> focusedWindow;
        std::optional<ScreenPoint> pointer;
        const Screen* expected;
    };
    const Case cases[] = {
        {"the focused window's centre wins over the pointer", ScreenRect{1500, 100, 400, 300},
         ScreenPoint{10, 10}, &right},
        {"a window mostly on the left counts there", ScreenRect{1000, 100, 600, 300},
         ScreenPoint{2000, 10}, &left},
        {"no focused window: the pointer's display", std::nullopt, ScreenPoint{2000, 500}, &right},
        {"a focused window off every display: the pointer's", ScreenRect{-900, -900, 100, 100},
         ScreenPoint{2000, 500}, &right},
        {"neither: the primary display", std::nullopt, std::nullopt, &left},
        {"a pointer off every display: the primary one", std::nullopt, ScreenPoint{-5, -5}, &left},
    };
    for (const Case& test : cases) {
        screens.setFocusedWindowFrame(test.focusedWindow);
        screens.setPointerLocation(test.pointer);
        EXPECT_EQ(activeScreen(screens), *test.expected) << test.what;
    }
}

TEST_F(ActiveScreenTest, NoDisplayGivesNone) {
    screens.setScreens({});
    screens.setFocusedWindowFrame(ScreenRect{0, 0, 10, 10});
    EXPECT_EQ(activeScreen(screens), std::nullopt);
}

}  // namespace screens_contract
}  // namespace korvane::platform
