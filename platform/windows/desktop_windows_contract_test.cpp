// The desktop windows' contract, over the sim and over a private X server whose window manager
// hints the test sets on windows of its own, as a window manager would; activating a window over
// the sim and over a private X server that openbox manages.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/event_deadline.h"
#include "platform/linux/display/desktop_windows_x11.h"
#include "platform/sim/windows/desktop_windows_sim.h"
#include "platform/testing/x11/openbox_window_manager.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/x11/private_display.h"
#include "platform/windows/desktop_windows.h"

// After GoogleTest: Xlib's macros (None, Bool) would rewrite its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace desktop_windows_contract {

// One application window as the test lays it out.
struct TestWindow {
    int pid = 0;
    ScreenRect frame;
    bool fullScreen = false;
    // The application it says it belongs to (WM_CLASS); empty: it says none.
    std::string owner{};
};

struct SimBackend {
    static constexpr const char* kName = "Sim";
    DesktopWindows& port() { return windows; }

    // The windows front to back; the focused one by index (none: no focus).
    void show(const std::vector<TestWindow>& shown, std::optional<std::size_t> focused) {
        std::vector<ListedWindow> list;
        made_.clear();
        for (const TestWindow& window : shown) {
            // Numbers as a window server gives them: distinct, never 0.
            made_.push_back(0x400001 + made_.size());
            list.push_back(
                {window.pid, window.frame, static_cast<std::uint32_t>(made_.back()), window.owner});
        }
        windows.setOnScreenWindows(list);
        if (focused) {
            const TestWindow& window = shown[*focused];
            windows.setFocusedWindow(FocusedWindow{window.pid, window.fullScreen, window.frame,
                                                   static_cast<std::uint32_t>(made_[*focused])});
        } else {
            windows.setFocusedWindow(std::nullopt);
        }
    }

    const std::vector<unsigned long>& made() const { return made_; }

    DesktopWindowsSim windows;

private:
    std::vector<unsigned long> made_;
};

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend() {
        if (server_.name().empty())
            return;
        display_ = XOpenDisplay(server_.name().c_str());
        if (display_ != nullptr)
            windows_ = std::make_unique<DesktopWindowsX11>(server_.name());
    }
    ~X11Backend() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    std::string problem() const { return display_ ? "" : "Xvfb could not be started"; }
    DesktopWindows& port() { return *windows_; }
    Display* display() { return display_; }

    void show(const std::vector<TestWindow>& shown, std::optional<std::size_t> focused) {
        const Window root = DefaultRootWindow(display_);
        for (Window window : made_)
            XDestroyWindow(display_, window);
        made_.clear();
        std::vector<unsigned long> stacking;
        for (const TestWindow& test : shown) {
            const Window window = makeWindow(test);
            made_.push_back(window);
            // The hint lists bottom to top.
            stacking.insert(stacking.begin(), window);
        }
        set(root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW, stacking);
        if (focused)
            set(root, "_NET_ACTIVE_WINDOW", XA_WINDOW, {made_[*focused]});
        else
            XDeleteProperty(display_, root, atom("_NET_ACTIVE_WINDOW"));
        XSync(display_, False);
    }

    Window makeWindow(const TestWindow& test) {
        const Window window =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), test.frame.x, test.frame.y,
                                static_cast<unsigned>(test.frame.width),
                                static_cast<unsigned>(test.frame.height), 0, 0, 0);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(display_, window, CWOverrideRedirect, &attributes);
        if (test.pid != 0)
            set(window, "_NET_WM_PID", XA_CARDINAL, {static_cast<unsigned long>(test.pid)});
        if (!test.owner.empty()) {
            std::string instance = "instance";
            XClassHint hint{instance.data(), const_cast<char*>(test.owner.c_str())};
            XSetClassHint(display_, window, &hint);
        }
        std::vector<unsigned long> state{atom("_NET_WM_STATE_ABOVE")};
        if (test.fullScreen)
            state.push_back(atom("_NET_WM_STATE_FULLSCREEN"));
        set(window, "_NET_WM_STATE", XA_ATOM, state);
        XMapWindow(display_, window);
        return window;
    }
    Atom atom(const char* name) { return XInternAtom(display_, name, False); }
    void set(Window window, const char* name, Atom type, const std::vector<unsigned long>& values) {
        XChangeProperty(display_, window, atom(name), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
    }
    const std::vector<Window>& made() const { return made_; }

private:
    testing::PrivateDisplay server_;
    Display* display_ = nullptr;
    std::unique_ptr<DesktopWindowsX11> windows_;
    std::vector<Window> made_;
};

template <class Backend>
using DesktopWindowsContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(DesktopWindowsContractTest, Backends, testing::BackendNames);

TYPED_TEST(DesktopWindowsContractTest, TheFocusedWindowTellsItsOwnerStateAndFrame) {
    const TestWindow player{4242, {0, 0, 640, 480}, true};
    const TestWindow editor{777, {40, 30, 300, 200}, false};
    const struct {
        const char* what;
        std::optional<std::size_t> focused;
        std::optional<FocusedWindow> expected;
    } cases[] = {
        {"a full-screen player", 0, FocusedWindow{4242, true, player.frame}},
        {"a plain editor", 1, FocusedWindow{777, false, editor.frame}},
        {"nothing focused", std::nullopt, std::nullopt},
    };
    for (const auto& test : cases) {
        this->backend().show({player, editor}, test.focused);
        std::optional<FocusedWindow> expected = test.expected;
        // Named by the number of the window it is.
        if (expected)
            expected->id = static_cast<std::uint32_t>(this->backend().made().at(*test.focused));
        EXPECT_EQ(this->port().focusedWindow(), expected) << test.what;
    }
}

TYPED_TEST(DesktopWindowsContractTest, TheListHoldsTheShownWindowsFrontFirstWithTheirApplications) {
    const std::vector<TestWindow> shown{{1, {10, 10, 100, 100}, false, "XTerm"},
                                        {2, {200, 50, 300, 300}, false, "Mousepad"},
                                        {0, {5, 400, 50, 50}}};
    this->backend().show(shown, 0);
    // Each listed with the number of the window it is.
    const auto id = [&](std::size_t i) {
        return static_cast<std::uint32_t>(this->backend().made().at(i));
    };
    EXPECT_NE(id(0), 0u);
    EXPECT_EQ(this->port().onScreenWindows(),
              (std::vector<ListedWindow>{{1, {10, 10, 100, 100}, id(0), "XTerm"},
                                         {2, {200, 50, 300, 300}, id(1), "Mousepad"},
                                         {0, {5, 400, 50, 50}, id(2)}}));
}

// A panel and the desktop's background window are the desktop's own: the list leaves them out.
TEST(DesktopWindowsX11Test, PanelsAndTheDesktopAreNotListed) {
    X11Backend backend;
    ASSERT_EQ(backend.problem(), "");
    backend.show({{7, {0, 0, 800, 30}}, {8, {0, 0, 1920, 1080}}, {9, {100, 100, 400, 300}}}, 2);
    backend.set(backend.made()[0], "_NET_WM_WINDOW_TYPE", XA_ATOM,
                {backend.atom("_NET_WM_WINDOW_TYPE_DOCK")});
    backend.set(backend.made()[1], "_NET_WM_WINDOW_TYPE", XA_ATOM,
                {backend.atom("_NET_WM_WINDOW_TYPE_DESKTOP")});
    XSync(backend.display(), False);
    EXPECT_EQ(backend.port().onScreenWindows(),
              (std::vector<ListedWindow>{
                  {9, {100, 100, 400, 300}, static_cast<std::uint32_t>(backend.made()[2])}}));
}

// What a window manager may leave behind: a window that closed but is still named active, a
// state of the wrong type, a window listed but not shown.
TEST(DesktopWindowsX11Test, MalformedOrStaleHintsReadAsAbsent) {
    X11Backend backend;
    ASSERT_EQ(backend.problem(), "");
    Display* display = backend.display();
    const Window root = DefaultRootWindow(display);
    backend.show({{9, {0, 0, 640, 480}, true}, {8, {0, 0, 20, 20}}}, 0);
    const Window player = backend.made()[0];

    // The state as text: not full screen.
    const char text[] = "_NET_WM_STATE_FULLSCREEN";
    XChangeProperty(display, player, backend.atom("_NET_WM_STATE"), XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text), sizeof text - 1);
    XSync(display, False);
    ASSERT_TRUE(backend.port().focusedWindow());
    EXPECT_FALSE(backend.port().focusedWindow()->isFullScreen);

    // Listed but unmapped: left out.
    XUnmapWindow(display, backend.made()[1]);
    XSync(display, False);
    EXPECT_EQ(backend.port().onScreenWindows(),
              (std::vector<ListedWindow>{
                  {9, {0, 0, 640, 480}, static_cast<std::uint32_t>(backend.made()[0])}}));

    // Gone, but still named active: its frame cannot be read; no stacking list at all: none.
    backend.set(root, "_NET_ACTIVE_WINDOW", XA_WINDOW, {0x3ffffff});
    XDeleteProperty(display, root, backend.atom("_NET_CLIENT_LIST_STACKING"));
    XSync(display, False);
    const auto focused = backend.port().focusedWindow();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->frame, std::nullopt);
    EXPECT_FALSE(focused->isFullScreen);
    EXPECT_EQ(backend.port().onScreenWindows(), std::nullopt);
}

// --- activating a window

// Waits up to the event deadline for what a window manager does on its own time.
template <class Condition>
bool activationSettles(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        ::usleep(10000);
    }
    return true;
}

struct SimActivationBackend {
    static constexpr const char* kName = "Sim";
    DesktopWindows& port() { return windows; }

    // Shows an ordinary window of `pid`; its number.
    std::uint32_t open(int pid, ScreenRect frame) {
        auto list = windows.onScreenWindows().value_or(std::vector<ListedWindow>{});
        const auto id = static_cast<std::uint32_t>(0x400001 + list.size());
        list.insert(list.begin(), {pid, frame, id});
        windows.setOnScreenWindows(list);
        windows.activate(id);
        return id;
    }
    void close(std::uint32_t id) {
        auto list = windows.onScreenWindows().value_or(std::vector<ListedWindow>{});
        std::erase_if(list, [id](const ListedWindow& window) { return window.id == id; });
        windows.setOnScreenWindows(list);
    }

    DesktopWindowsSim windows;
};

// Openbox manages the windows, as on a desktop: it answers the activation request.
struct X11ActivationBackend {
    static constexpr const char* kName = "X11";
    X11ActivationBackend() {
        if (server_.name().empty())
            return;
        manager_ = std::make_unique<testing::OpenboxWindowManager>(server_.name());
        display_ = XOpenDisplay(server_.name().c_str());
        if (display_ != nullptr)
            windows_ = std::make_unique<DesktopWindowsX11>(server_.name());
    }
    ~X11ActivationBackend() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    std::string problem() const {
        if (!display_)
            return "Xvfb could not be started";
        return manager_->ready() ? "" : "openbox did not take the screen";
    }
    DesktopWindows& port() { return *windows_; }
    Display* display() { return display_; }

    // Maps an ordinary window of `pid` and waits until openbox shows and focuses it, as it does
    // with a new window.
    std::uint32_t open(int pid, ScreenRect frame) {
        const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), frame.x,
                                                  frame.y, static_cast<unsigned>(frame.width),
                                                  static_cast<unsigned>(frame.height), 0, 0, 0);
        const unsigned long owner = static_cast<unsigned long>(pid);
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&owner), 1);
        XMapWindow(display_, window);
        XSync(display_, False);
        activationSettles([&] {
            const auto focused = windows_->focusedWindow();
            return focused && focused->id == window;
        });
        return static_cast<std::uint32_t>(window);
    }
    void close(std::uint32_t id) {
        XDestroyWindow(display_, id);
        XSync(display_, False);
    }

private:
    testing::PrivateDisplay server_;
    std::unique_ptr<testing::OpenboxWindowManager> manager_;
    Display* display_ = nullptr;
    std::unique_ptr<DesktopWindowsX11> windows_;
};

template <class Backend>
using DesktopWindowActivationContractTest = testing::PortContractTest<Backend>;
using ActivationBackends = ::testing::Types<SimActivationBackend, X11ActivationBackend>;
TYPED_TEST_SUITE(DesktopWindowActivationContractTest, ActivationBackends, testing::BackendNames);

TYPED_TEST(DesktopWindowActivationContractTest, AnActivatedWindowBecomesTheFocusedOne) {
    const std::uint32_t editor = this->backend().open(777, {40, 30, 300, 200});
    const std::uint32_t player = this->backend().open(4242, {200, 100, 320, 240});
    ASSERT_NE(editor, player);
    for (const std::uint32_t window : {editor, player, editor}) {
        EXPECT_TRUE(this->port().activate(window));
        EXPECT_TRUE(activationSettles([&] {
            const auto focused = this->port().focusedWindow();
            return focused && focused->id == window;
        })) << window;
    }
    const auto focused = this->port().focusedWindow();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->processId, 777);
}

TYPED_TEST(DesktopWindowActivationContractTest, AWindowNotShownIsNotActivated) {
    const std::uint32_t editor = this->backend().open(777, {40, 30, 300, 200});
    const std::uint32_t closed = this->backend().open(4242, {200, 100, 320, 240});
    this->backend().close(closed);
    ASSERT_TRUE(this->port().activate(editor));
    ASSERT_TRUE(activationSettles([&] {
        const auto focused = this->port().focusedWindow();
        return focused && focused->id == editor;
    }));
    EXPECT_FALSE(this->port().activate(closed));
    EXPECT_FALSE(this->port().activate(0));
    EXPECT_EQ(this->port().focusedWindow()->id, editor);
}

// The selector's case: a window of the program's own that bypasses the window manager took the
// keyboard focus; activating the window that had it before hands the focus back to it.
TEST(DesktopWindowsX11Test, ActivatingGivesTheFocusBackFromAnUnmanagedWindow) {
    X11ActivationBackend backend;
    ASSERT_EQ(backend.problem(), "");
    Display* display = backend.display();
    const std::uint32_t editor = backend.open(777, {40, 30, 300, 200});
    ASSERT_TRUE(activationSettles([&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus == editor;
    }));

    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window overlay =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(display, overlay);
    XSync(display, False);
    XSetInputFocus(display, overlay, RevertToParent, CurrentTime);
    XSync(display, False);

    // Still on screen, as the selector's panels may be while they go.
    ASSERT_TRUE(backend.port().activate(editor));
    EXPECT_TRUE(activationSettles([&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus == editor;
    }));
    XDestroyWindow(display, overlay);
    XSync(display, False);
}

}  // namespace desktop_windows_contract
}  // namespace korvane::platform
