#pragma once

// UserInput: a journey's mouse and keyboard, through XTest on the journey's own X server.
//
// The keyboard is a master keyboard of the test's own (platform/testing/x11/x11_test_input.h), so the
// program sees its keys as a user's and never as the synthetic typing it posts itself through the
// server's core XTest keyboard. Its focus follows the desktop's (focusOn()).
//
// The pointer is the desktop's one pointer, moved through the core XTest pointer as a mouse moves
// it (motion and raw motion, in small steps): a user has one pointer, the one the window manager,
// the tray and the program itself read where it is, while a second master pointer of its own
// would move beside it unseen by them.
//
// Keys are named by X keysym names ("Control_R", "Return", "h"). Main thread. Test code only.

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>

namespace korvane::journeys {

class UserInput {
public:
    explicit UserInput(const std::string& display);
    ~UserInput();
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

    bool ready() const;

    // Moves the pointer to (x, y) along a straight line, `steps` motions apart in time by
    // `stepMs`, as a hand moves a mouse.
    void glideTo(int x, int y, int steps = 12, int stepMs = 8);
    void jumpTo(int x, int y);
    void click(unsigned button = 1);
    // Presses the left button where the pointer is and lets go at once, as a touchpad's tap
    // clicks.
    void tap();
    // Clicks at (x, y) after gliding there.
    void clickAt(int x, int y, unsigned button = 1);
    // Presses the left button at (x, y) after gliding there and lets go at once, as a touchpad's
    // tap clicks.
    void tapAt(int x, int y);
    // Presses `button` where the pointer is and lets go `held` later, as a long press.
    void hold(std::chrono::milliseconds held, unsigned button = 1);
    // Presses `button` at (x, y) after gliding there and lets go `held` later, as a long press.
    void holdAt(int x, int y, std::chrono::milliseconds held, unsigned button = 1);
    // Presses the left button at (fromX, fromY) after gliding there, glides to (toX, toY) with
    // the button held and lets go there, as a hand drags.
    void dragFrom(int fromX, int fromY, int toX, int toY);

    void press(const std::string& key);
    void release(const std::string& key);
    void tap(const std::string& key);
    // Presses `keys` in order and lets them go in reverse, as a combination ("Control_L", "Alt_L",
    // "h").
    void chord(std::initializer_list<const char*> keys);
    // Types `text` key by key (ASCII; Shift where the character needs it, Return for a newline,
    // Tab for a tab, Escape for "\x1b").
    void type(const std::string& text);
    // The same on the desktop's own keyboard, the core one that a physical keyboard belongs to
    // and that a client's keyboard grab takes whole (the journey's master keyboard stands beside
    // it, out of such a grab); `held` stays down throughout ("Control_L").
    void typeOnTheDesktopKeyboard(const std::string& text,
                                  std::initializer_list<const char*> held = {});
    // Presses `keys` on the desktop's own keyboard in order and lets them go the other way round
    // ({"Shift_L", "Tab"}), into the window the desktop gave the keyboard.
    void chordOnTheDesktopKeyboard(std::initializer_list<const char*> keys);

    // Gives the test's keyboard the focus of `window` (an X window id), as the desktop gave it its
    // own focus.
    void focusOn(unsigned long window);
    // Lets the test's keyboard type into the window under the pointer, as it does at first.
    void focusFollowsPointer();

private:
    struct Devices;
    void typeOn(bool desktopKeyboard, const std::string& text);
    std::unique_ptr<Devices> devices_;
};

}  // namespace korvane::journeys
