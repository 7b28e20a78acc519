#pragma once

// Input for tests of X11 adapters, on a test's own X server (PrivateDisplay). X11TestInput types
// and clicks through XTest: as the user (through a master keyboard and pointer of its own, so the
// input comes from a device that is not the program's), or as the program itself (through the
// server's core XTest devices, the way the program's own synthetic input arrives). X11TestWindow
// is an application window that holds that keyboard's focus and records which keys reach it.
// Keys are X keysyms (<X11/keysym.h>'s XK_* values). Xlib stays in the source file, so that a test
// including this header keeps its batch; link platform_testing_x11. Test code only.

#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display

namespace korvane::platform::testing {

class X11TestInput {
public:
    enum class Source { user, program };

    X11TestInput(const std::string& displayName, Source source);
    ~X11TestInput();
    X11TestInput(const X11TestInput&) = delete;
    X11TestInput& operator=(const X11TestInput&) = delete;

    bool ready() const { return display_ && keyboard_ != 0; }
    _XDisplay* display() const { return display_; }
    // The master keyboard of user input; 0 for the program's.
    int keyboard() const { return keyboard_; }

    void press(unsigned long keysym) { key(keysym, true); }
    void release(unsigned long keysym) { key(keysym, false); }
    // Down and up in one request buffer: a test process held up between the two (a loaded
    // machine) would otherwise leave the key down long enough for the server to repeat it.
    void tap(unsigned long keysym);
    // The key whose first level is `keysym`, the key a user presses for it whatever its other
    // levels hold (XK_less is the ISO <> key, never Shift and the comma key); 0 for none.
    int keycodeOf(unsigned long keysym) const;
    void pressKeycode(int keycode, bool down);
    void tapKeycode(int keycode);
    void click(unsigned button);
    void button(unsigned button, bool down);
    // Moves the pointer as a mouse would (raw motion included), to desktop coordinates.
    void moveTo(int x, int y, bool sync = true);

private:
    void key(unsigned long keysym, bool down);

    _XDisplay* display_;
    int keyboard_ = 0;
};

class X11TestWindow {
public:
    struct Key {
        unsigned long keysym;
        bool down;
        bool operator==(const Key&) const = default;
    };

    // A mapped window with the keyboard focus of `input`'s master keyboard (the core keyboard
    // for the program's input).
    X11TestWindow(const std::string& displayName, const X11TestInput& input);
    ~X11TestWindow();
    X11TestWindow(const X11TestWindow&) = delete;
    X11TestWindow& operator=(const X11TestWindow&) = delete;

    // The keys that reached the window so far, in order.
    const std::vector<Key>& keys();
    // Forgets the keys seen so far.
    void clear() {
        keys();
        keys_.clear();
    }

private:
    _XDisplay* display_;
    unsigned long window_ = 0;
    std::vector<Key> keys_;
};

}  // namespace korvane::platform::testing
