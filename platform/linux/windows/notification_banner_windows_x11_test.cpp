// The banners of a real notification server (dunst) on an X server and a session bus of the
// test's own: found as the server shows them, moved right of the screen while hidden and kept
// there when the server redraws them for a new notification, given back to the server's place,
// and left alone where the server is a desktop's shell.

#include "platform/linux/windows/notification_banner_windows_x11.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"
#include "platform/testing/child_process.h"
#include "platform/testing/command_output.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"
#include "platform/testing/x11/private_display.h"
// After Qt: Xlib's macros would rename Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::platform {
namespace notification_banner_windows_x11_test {

using testing::ChildProcess;
using testing::commandOutput;
using testing::processEventsUntil;
using Reach = NotificationBannerWindows::Reach;

constexpr int kScreenWidth = 1280;
// Where a hidden banner stands: right of the screen.
constexpr int kHiddenX = kScreenWidth + 64;

// A banner window on the screen. The server lays out a new banner more than once, keeping its
// right edge: that edge is its place.
struct Place {
    int x = 0;
    int y = 0;
    int height = 0;
    int width = 0;

    int right() const { return x + width; }
};

class NotificationBannerWindowsX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        testing::coreApplication();
        ASSERT_FALSE(xserver_.name().empty());
        view_ = XOpenDisplay(xserver_.name().c_str());
        ASSERT_NE(view_, nullptr);
        // Its own defaults, whatever the machine's user configured.
        server_ = ChildProcess({"env", "DISPLAY=" + xserver_.name(), "dunst", "-config",
                                (config_.path() / "none").string()});
        ASSERT_NE(server_.pid(), 0);
    }
    void TearDown() override {
        if (view_)
            XCloseDisplay(view_);
    }

    // Sends a notification that stays until closed.
    void notify(const std::string& summary) {
        ASSERT_EQ(commandOutput("notify-send --expire-time=0 --app-name=Mail '" + summary +
                                "' && echo sent"),
                  "sent");
    }
    int displayed() const {
        const std::string count = commandOutput("dunstctl count displayed");
        return count.empty() ? -1 : std::stoi(count);
    }
    // The server's banner window where the test's own connection sees it; none while it shows
    // none.
    std::optional<Place> banner() {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::optional<Place> found;
        XSync(view_, False);
        if (!XQueryTree(view_, DefaultRootWindow(view_), &root, &parent, &children, &count))
            return found;
        for (unsigned i = 0; i < count; ++i) {
            XClassHint hint{};
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(view_, children[i], &attributes) ||
                attributes.map_state != IsViewable || !XGetClassHint(view_, children[i], &hint))
                continue;
            if (std::string(hint.res_class ? hint.res_class : "") == "Dunst")
                found = Place{attributes.x, attributes.y, attributes.height, attributes.width};
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        XFree(children);
        return found;
    }

    // Whether the banner is back where its server last put it: at its own left edge, or, where
    // the server moved it to keep its right edge for a new width, at its own right edge. A width
    // the server changes while the banner is out of sight keeps the left edge the server gave.
    bool backInPlace(const Place& own) {
        const std::optional<Place> now = banner();
        return now && (now->x == own.x || now->right() == own.right());
    }

    testing::PrivateDisplay xserver_{"1280x800x24"};
    testing::PrivateSessionBus bus_;
    korvane::testing::TempFolder config_;
    ChildProcess server_;
    Display* view_ = nullptr;
};

TEST_F(NotificationBannerWindowsX11Test, ABannerIsHiddenWhileAskedAndGivenBackToItsPlace) {
    NotificationBannerWindowsX11 windows(xserver_.name(), bus_.address());
    std::vector<bool> shown;
    const auto watching = windows.observe([&](bool now) { shown.push_back(now); });
    ASSERT_TRUE(processEventsUntil([&] { return windows.reach() == Reach::windows; }))
        << "the notification server was not found on the bus";

    notify("Lunch at noon?");
    ASSERT_TRUE(processEventsUntil([&] { return !shown.empty() && shown.back(); }))
        << "the server's banner was not found";
    const std::optional<Place> own = banner();
    ASSERT_TRUE(own);
    ASSERT_LT(own->x, kScreenWidth);

    windows.setHidden(true);
    bool seenHidden = false;
    EXPECT_TRUE(processEventsUntil([&] {
        const auto now = banner();
        seenHidden = seenHidden || (now && now->x == kHiddenX);
        return seenHidden;
    })) << "the banner stayed in sight";
    EXPECT_EQ(banner()->y, own->y) << "the banner keeps its height on the screen";

    // The server redraws its window, taller, for a second notification and puts it back in
    // its place: it goes out of sight again.
    notify("Invoice for March");
    EXPECT_TRUE(processEventsUntil([&] {
        const auto now = banner();
        return now && now->height > own->height && now->x == kHiddenX && displayed() == 2;
    })) << "the redrawn banner came back into sight";

    windows.setHidden(false);
    EXPECT_TRUE(processEventsUntil([&] { return backInPlace(*own); }))
        << "the banner was not given back to its place";
    EXPECT_EQ(banner()->y, own->y);

    // A banner that comes while nothing is hidden stays where its server puts it.
    ASSERT_EQ(commandOutput("dunstctl close-all && echo closed"), "closed");
    ASSERT_TRUE(processEventsUntil([&] { return !shown.back(); }))
        << "the banners' going went unnoticed";
    notify("Ana is on her way");
    ASSERT_TRUE(processEventsUntil([&] { return shown.back() && banner(); }));
    EXPECT_EQ(banner()->right(), own->right());
}

// A server that places its banner again itself (each redraw, as some do) finds it hidden again at
// once; given back, it stands where the server last put it.
TEST_F(NotificationBannerWindowsX11Test, ABannerItsServerPutsBackIsHiddenAgain) {
    NotificationBannerWindowsX11 windows(xserver_.name(), bus_.address());
    ASSERT_TRUE(processEventsUntil([&] { return windows.reach() == Reach::windows; }));
    // The server's banner: an override-redirect window of the notification type.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window own =
        XCreateWindow(view_, DefaultRootWindow(view_), 900, 40, 300, 80, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    const Atom notification = XInternAtom(view_, "_NET_WM_WINDOW_TYPE_NOTIFICATION", False);
    XChangeProperty(view_, own, XInternAtom(view_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&notification), 1);
    const auto xOf = [&] {
        XWindowAttributes now{};
        XSync(view_, False);
        XGetWindowAttributes(view_, own, &now);
        return now.x;
    };
    bool shown = false;
    const auto watching = windows.observe([&](bool now) { shown = now; });
    XMapWindow(view_, own);
    XSync(view_, False);
    ASSERT_TRUE(processEventsUntil([&] { return shown; }));

    windows.setHidden(true);
    ASSERT_TRUE(processEventsUntil([&] { return xOf() == kHiddenX; }));
    XMoveWindow(view_, own, 880, 40);
    EXPECT_TRUE(processEventsUntil([&] { return xOf() == kHiddenX; }))
        << "the banner its server put back stayed in sight";
    windows.setHidden(false);
    EXPECT_TRUE(processEventsUntil([&] { return xOf() == 880; }));
    XDestroyWindow(view_, own);
    XSync(view_, False);
    EXPECT_TRUE(processEventsUntil([&] { return !shown; }));
}

// A server that is the desktop's shell draws its banners inside itself, and its own windows are
// the desktop: nothing of it is moved, whatever is asked.
TEST_F(NotificationBannerWindowsX11Test, AShellsWindowsAreNeverMoved) {
    struct Case {
        const char* program;
        Reach reach;
    };
    for (const Case& c : {Case{"dunst", Reach::windows}, Case{"gnome-shell", Reach::insideShell},
                          Case{"cinnamon", Reach::insideShell}}) {
        SCOPED_TRACE(c.program);
        korvane::testing::TempFolder processes;
        std::filesystem::create_directories(processes.path() / std::to_string(server_.pid()));
        std::ofstream(processes.path() / std::to_string(server_.pid()) / "comm")
            << c.program << "\n";
        NotificationBannerWindowsX11 windows(xserver_.name(), bus_.address(), processes.path());
        ASSERT_TRUE(processEventsUntil([&] { return windows.reach() != Reach::none; }));
        EXPECT_EQ(windows.reach(), c.reach);
        if (!banner())
            notify("Lunch at noon?");
        ASSERT_TRUE(processEventsUntil([&] { return banner().has_value(); }));
        const Place own = *banner();
        windows.setHidden(true);
        if (c.reach == Reach::windows) {
            // Seen out of sight once: a server that places its banner again as it redraws it
            // puts it back for a moment before the window is hidden again.
            bool seenHidden = false;
            EXPECT_TRUE(processEventsUntil([&] {
                const auto now = banner();
                seenHidden = seenHidden || (now && now->x == kHiddenX);
                return seenHidden;
            }));
        } else {
            // Moves happen inside setHidden: none came.
            EXPECT_EQ(banner()->right(), own.right());
        }
        windows.setHidden(false);
        EXPECT_TRUE(processEventsUntil([&] { return backInPlace(own); }));
    }
}

}  // namespace notification_banner_windows_x11_test
}  // namespace korvane::platform
