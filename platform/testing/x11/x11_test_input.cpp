#include "platform/testing/x11/x11_test_input.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

namespace korvane::platform::testing {

X11TestInput::X11TestInput(const std::string& displayName, Source source)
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

X11TestInput::~X11TestInput() {
    if (display_)
        XCloseDisplay(display_);
}

void X11TestInput::tap(unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

int X11TestInput::keycodeOf(unsigned long keysym) const {
    int minKeycode = 0, maxKeycode = 0;
    XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
    for (int keycode = minKeycode; keycode <= maxKeycode; ++keycode) {
        if (XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), 0, 0) == keysym)
            return keycode;
    }
    return 0;
}

void X11TestInput::pressKeycode(int keycode, bool down) {
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), down ? True : False, CurrentTime);
    XSync(display_, False);
}

void X11TestInput::tapKeycode(int keycode) {
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), True, CurrentTime);
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), False, CurrentTime);
    XSync(display_, False);
}

void X11TestInput::click(unsigned button) {
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void X11TestInput::button(unsigned button, bool down) {
    XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void X11TestInput::moveTo(int x, int y, bool sync) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    if (sync)
        XSync(display_, False);
}

void X11TestInput::key(unsigned long keysym, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down ? True : False,
                      CurrentTime);
    XSync(display_, False);
}

X11TestWindow::X11TestWindow(const std::string& displayName, const X11TestInput& input)
    : display_(XOpenDisplay(displayName.c_str())) {
    if (!display_)
        return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapWindow(display_, window_);
    for (XEvent event;
         XWindowEvent(display_, window_, StructureNotifyMask, &event), event.type != MapNotify;) {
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

X11TestWindow::~X11TestWindow() {
    if (display_)
        XCloseDisplay(display_);
}

const std::vector<X11TestWindow::Key>& X11TestWindow::keys() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == KeyPress || event.type == KeyRelease)
            keys_.push_back({XLookupKeysym(&event.xkey, 0), event.type == KeyPress});
    }
    return keys_;
}

}  // namespace korvane::platform::testing
