#include "platform/testing/x11/openbox_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "core/testing/event_deadline.h"
#include "platform/testing/x11/x11_window_properties.h"

namespace korvane::platform::testing {
namespace {

template <class Condition>
bool waitFor(Condition condition,
             std::chrono::milliseconds within = korvane::testing::kEventDeadline) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        ::usleep(10000);
    }
    return true;
}

bool listed(Display* display, Window window) {
    const auto clients = property32(display, DefaultRootWindow(display), "_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

// A map request that reaches openbox while it is still starting goes unanswered: the window
// is mapped again, a quarter of a second apart, until openbox lists it among its clients.
bool mapUntilListed(Display* display, Window window) {
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!listed(display, window) && std::chrono::steady_clock::now() < deadline) {
        XUnmapWindow(display, window);
        XMapWindow(display, window);
        XSync(display, False);
        waitFor([&] { return listed(display, window); }, std::chrono::milliseconds(250));
    }
    return listed(display, window);
}

// Openbox has started once it manages a window mapped now. (Its check window on the root is
// named before it takes the root's redirect, so that name alone would let a window mapped
// meanwhile go unmanaged.)
bool startupDone(Display* display) {
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const bool managed = mapUntilListed(display, probe);
    XDestroyWindow(display, probe);
    XSync(display, False);
    return managed;
}

}  // namespace

OpenboxWindowManager::OpenboxWindowManager(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())) {
    if (!display_)
        return;
    std::vector<std::string> environment = {"DISPLAY=" + displayName};
    for (const char* name : {"PATH", "HOME", "XDG_RUNTIME_DIR"})
        if (const char* value = std::getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    openbox_ = ChildProcess({"openbox", "--sm-disable"}, -1, -1, environment);
    ready_ = openbox_.pid() > 0 && startupDone(display_);
}

OpenboxWindowManager::~OpenboxWindowManager() {
    if (!display_)
        return;
    if (ready_)
        waitUntilEveryGoneWindowIsLetGo();
    XCloseDisplay(display_);
}

bool OpenboxWindowManager::waitUntilEveryGoneWindowIsLetGo() {
    Display* display = display_;
    if (!display)
        return false;
    // Shown, or minimized (WM_STATE's IconicState); a destroyed window reads as neither, and the
    // requests that name it fail without ending the process.
    const auto held = [&](Window window) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes))
            return false;
        if (attributes.map_state == IsViewable)
            return true;
        const std::vector<unsigned long> state = property32(display, window, "WM_STATE");
        return !state.empty() && state[0] == IconicState;
    };
    const auto previous = XSetErrorHandler(+[](Display*, XErrorEvent*) { return 0; });
    const bool letGo = waitFor([&] {
        const auto clients = property32(display, DefaultRootWindow(display), "_NET_CLIENT_LIST");
        return std::all_of(clients.begin(), clients.end(),
                           [&](unsigned long window) { return held(window); });
    });
    XSetErrorHandler(previous);
    return letGo;
}

bool OpenboxWindowManager::reserveTop(int height) {
    Display* display = display_;
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const Window bar =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), 0, 0, 0);
    const Atom dock = x11Atom(display, "_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(display, bar, x11Atom(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each edge's strip.
    const long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
    XChangeProperty(display, bar, x11Atom(display, "_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(display, bar, x11Atom(display, "_NET_WM_STRUT"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    return mapUntilListed(display, bar) && waitFor([&] {
               const auto area = property32(display, DefaultRootWindow(display), "_NET_WORKAREA");
               return area.size() >= 4 && area[1] == static_cast<unsigned long>(height) &&
                      area[3] == static_cast<unsigned long>(screenHeight - height);
           });
}

}  // namespace korvane::platform::testing
