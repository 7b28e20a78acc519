#pragma once

// Input for tests of X11 adapters, on a test's own X server (PrivateDisplay). X11TestInput types
// and clicks through XTest: as the user (through a master keyboard and pointer of its own, so the
// input comes from a device that is not the program's), or as the program itself (through the
// server's core XTest devices, the way the program's own synthetic input arrives). X11TestWindow
// is an application window that holds that keyboard's focus and records which keys reach it.
// Test code only; link X11, Xi and Xtst.

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

namespace korvane::platform::testing {

class X11TestInput {
public:
    enum class Source { user, program };

    X11TestInput(const std::string& displayName, Source source)
        : display_(XOpenDisplay(displayName.c_str())) {
        if (!display_ || source == Source::program)
            return;
        int major = 2, minor = 2;
        XIQueryVersion(display_, &major, &minor);
        char name[] = "korvane-test-user";
        XIAddMasterInfo add{XIAddMaster, name, True, True};
        XIChangeHierarchy(display_, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&add), 1);
        XSync(display_, False);
        int count = 0;
        XIDeviceInfo* devices = XIQueryDevice(display_, XIAllMasterDevices, &count);
        for (int i = 0; i < count; ++i) {
            const std::string deviceName = devices[i].name;
            if (deviceName == "korvane-test-user pointer")
                XISetClientPointer(display_, None, devices[i].deviceid);
            if (deviceName == "korvane-test-user keyboard")
                keyboard_ = devices[i].deviceid;
        }
        XIFreeDeviceInfo(devices);
        XSync(display_, False);
    }
    ~X11TestInput() {
        if (display_)
            XCloseDisplay(display_);
    }
    X11TestInput(const X11TestInput&) = delete;
    X11TestInput& operator=(const X11TestInput&) = delete;

    bool ready() const { return display_ && keyboard_ != 0; }
    Display* display() const { return display_; }
    // The master keyboard of user input; 0 for the program's.
    int keyboard() const { return keyboard_; }

    void press(KeySym keysym) { key(keysym, True); }
    void release(KeySym keysym) { key(keysym, False); }
    // Down and up in one request buffer: a test process held up between the two (a loaded
    // machine) would otherwise leave the key down long enough for the server to repeat it.
    void tap(KeySym keysym) {
        const KeyCode code = XKeysymToKeycode(display_, keysym);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
    }
    void click(unsigned button) {
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XSync(display_, False);
    }
    void button(unsigned button, bool down) {
        XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
        XSync(display_, False);
    }
    // Moves the pointer as a mouse would (raw motion included), to desktop coordinates.
    void moveTo(int x, int y, bool sync = true) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        if (sync)
            XSync(display_, False);
    }

private:
    void key(KeySym keysym, Bool down) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down, CurrentTime);
        XSync(display_, False);
    }

    Display* display_;
    int keyboard_ = 0;
};

class X11TestWindow {
public:
    struct Key {
        KeySym keysym;
        bool down;
        bool operator==(const Key&) const = default;
    };

    // A mapped window with the keyboard focus of `input`'s master keyboard (the core keyboard
    // for the program's input).
    X11TestWindow(const std::string& displayName, const X11TestInput& input)
        : display_(XOpenDisplay(displayName.c_str())) {
        if (!display_)
            return;
        window_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
        XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
        XMapWindow(display_, window_);
        for (XEvent event; XWindowEvent(display_, window_, StructureNotifyMask, &event),
                           event.type != MapNotify;) {
        }
        int major = 2, minor = 2;
        XIQueryVersion(display_, &major, &minor);
        // The program's input comes through the core keyboard, which takes focus the core way.
        if (input.keyboard())
            XISetFocus(display_, input.keyboard(), window_, CurrentTime);
        else
            XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        XSync(display_, False);
    }
    ~X11TestWindow() {
        if (display_)
            XCloseDisplay(display_);
    }
    X11TestWindow(const X11TestWindow&) = delete;
    X11TestWindow& operator=(const X11TestWindow&) = delete;

    // The keys that reached the window so far, in order.
    const std::vector<Key>& keys() {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == KeyPress || event.type == KeyRelease) {
                keys_.push_back({XLookupKeysym(&event.xkey, 0), event.type == KeyPress});
            }
        }
        return keys_;
    }
    // Forgets the keys seen so far.
    void clear() {
        keys();
        keys_.clear();
    }

private:
    Display* display_;
    Window window_ = 0;
    std::vector<Key> keys_;
};

}  // namespace korvane::platform::testing
