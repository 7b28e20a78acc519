#pragma once

// OpenboxWindowManager: openbox managing a test's X server (a PrivateDisplay), so that a test reads
// back what a window manager makes of a window's hints: its state, desktop, frame and minimum
// size. reserveTop() maps a dock window that reserves a strip at the top of the screen, as a
// desktop's top bar does, and waits until the window manager's work area leaves it out. ready() is
// false when openbox could not be started or did not take the screen within five seconds. Test
// code only; link X11.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/testing/child_process.h"

namespace korvane::platform::testing {

class OpenboxWindowManager {
public:
    explicit OpenboxWindowManager(const std::string& displayName)
        : display_(XOpenDisplay(displayName.c_str())) {
        if (!display_)
            return;
        std::vector<std::string> environment = {"DISPLAY=" + displayName};
        for (const char* name : {"PATH", "HOME", "XDG_RUNTIME_DIR"})
            if (const char* value = std::getenv(name))
                environment.push_back(std::string(name) + "=" + value);
        openbox_ = ChildProcess({"openbox", "--sm-disable"}, -1, -1, environment);
        ready_ = openbox_.pid() > 0 && startupDone();
    }
    ~OpenboxWindowManager() {
        if (display_)
            XCloseDisplay(display_);
    }
    OpenboxWindowManager(const OpenboxWindowManager&) = delete;
    OpenboxWindowManager& operator=(const OpenboxWindowManager&) = delete;

    bool ready() const { return ready_; }

    // Reserves the top `height` pixels of the screen; true once the work area leaves them out.
    bool reserveTop(int height) {
        const int width = DisplayWidth(display_, DefaultScreen(display_));
        const int screenHeight = DisplayHeight(display_, DefaultScreen(display_));
        const Window bar = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0,
                                               static_cast<unsigned>(width),
                                               static_cast<unsigned>(height), 0, 0, 0);
        const Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(display_, bar, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&dock), 1);
        // left, right, top, bottom, then the start and end of each edge's strip.
        const long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
        XChangeProperty(display_, bar, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
        XChangeProperty(display_, bar, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(strut), 4);
        return mapUntilListed(bar) && waitFor([&] {
                   const std::vector<long> area = rootCardinals("_NET_WORKAREA");
                   return area.size() >= 4 && area[1] == height && area[3] == screenHeight - height;
               });
    }

private:
    Atom atom(const char* name) { return XInternAtom(display_, name, False); }

    std::vector<long> rootCardinals(const char* name) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(display_, DefaultRootWindow(display_), atom(name), 0, 64, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
            data && format == 32) {
            const auto* items = reinterpret_cast<const long*>(data);
            values.assign(items, items + count);
        }
        if (data)
            XFree(data);
        return values;
    }

    // A map request that reaches openbox while it is still starting goes unanswered: the window
    // is mapped again until openbox lists it among its clients.
    bool mapUntilListed(Window window) {
        for (int attempt = 0; attempt < 40 && !listed(window); ++attempt) {
            XUnmapWindow(display_, window);
            XMapWindow(display_, window);
            XSync(display_, False);
            waitFor([&] { return listed(window); }, std::chrono::milliseconds(250));
        }
        return listed(window);
    }

    // Openbox has started once it manages a window mapped now. (Its check window on the root is
    // named before it takes the root's redirect, so that name alone would let a window mapped
    // meanwhile go unmanaged.)
    bool startupDone() {
        const Window probe =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        const bool managed = mapUntilListed(probe);
        XDestroyWindow(display_, probe);
        XSync(display_, False);
        return managed;
    }

    bool listed(Window window) {
        const std::vector<long> clients = rootCardinals("_NET_CLIENT_LIST");
        return std::find(clients.begin(), clients.end(), static_cast<long>(window)) !=
               clients.end();
    }

    template <class Condition>
    static bool waitFor(Condition condition,
                        std::chrono::milliseconds within = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            ::usleep(10000);
        }
        return true;
    }

    Display* display_;
    ChildProcess openbox_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
