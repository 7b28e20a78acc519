#include "app/journeys/testing/user_input.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/testing/x11/x11_test_input.h"

namespace korvane::journeys {

namespace {

using platform::testing::X11TestInput;

void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

struct UserInput::Devices {
    explicit Devices(const std::string& display)
        : keyboard(display, X11TestInput::Source::user),
          pointer(display, X11TestInput::Source::program) {}

    X11TestInput keyboard;
    // Its connection's client pointer is the core pointer.
    X11TestInput pointer;
    int x = -1;
    int y = -1;
};

UserInput::UserInput(const std::string& display) : devices_(std::make_unique<Devices>(display)) {
    // The program learns of a new keyboard through the server's hierarchy events; a key pressed
    // before it did would come from a device it does not know yet.
    pause(300);
}

UserInput::~UserInput() = default;

bool UserInput::ready() const {
    return devices_->keyboard.ready() && devices_->pointer.display();
}

void UserInput::jumpTo(int x, int y) {
    devices_->pointer.moveTo(x, y);
    devices_->x = x;
    devices_->y = y;
}

void UserInput::glideTo(int x, int y, int steps, int stepMs) {
    if (devices_->x < 0) {
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned mask = 0;
        Display* display = devices_->pointer.display();
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX,
                      &winY, &mask);
        devices_->x = rootX;
        devices_->y = rootY;
    }
    const int fromX = devices_->x, fromY = devices_->y;
    for (int step = 1; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        devices_->pointer.moveTo(static_cast<int>(std::lround(fromX + (x - fromX) * along)),
                                 static_cast<int>(std::lround(fromY + (y - fromY) * along)));
        pause(stepMs);
    }
    devices_->x = x;
    devices_->y = y;
}

void UserInput::click(unsigned button) {
    devices_->pointer.button(button, true);
    pause(40);
    devices_->pointer.button(button, false);
}

void UserInput::clickAt(int x, int y, unsigned button) {
    glideTo(x, y);
    pause(60);
    click(button);
}

void UserInput::tap() {
    devices_->pointer.button(1, true);
    devices_->pointer.button(1, false);
}

void UserInput::tapAt(int x, int y) {
    glideTo(x, y);
    pause(60);
    tap();
}

void UserInput::hold(std::chrono::milliseconds held, unsigned button) {
    devices_->pointer.button(button, true);
    pause(static_cast<int>(held.count()));
    devices_->pointer.button(button, false);
}

void UserInput::holdAt(int x, int y, std::chrono::milliseconds held, unsigned button) {
    glideTo(x, y);
    pause(60);
    hold(held, button);
}

void UserInput::dragFrom(int fromX, int fromY, int toX, int toY) {
    glideTo(fromX, fromY);
    pause(60);
    devices_->pointer.button(1, true);
    pause(80);
    glideTo(toX, toY, 30, 16);
    pause(120);
    devices_->pointer.button(1, false);
}

void UserInput::press(const std::string& key) {
    devices_->keyboard.press(XStringToKeysym(key.c_str()));
}

void UserInput::release(const std::string& key) {
    devices_->keyboard.release(XStringToKeysym(key.c_str()));
}

void UserInput::tap(const std::string& key) {
    press(key);
    pause(30);
    release(key);
}

void UserInput::chord(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        press(key);
        pause(40);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        release(*key);
        pause(20);
    }
}

void UserInput::type(const std::string& text) {
    typeOn(false, text);
}

void UserInput::typeOnTheDesktopKeyboard(const std::string& text,
                                         std::initializer_list<const char*> held) {
    for (const char* key : held)
        devices_->pointer.press(XStringToKeysym(key));
    typeOn(true, text);
    for (auto key = std::rbegin(held); key != std::rend(held); ++key)
        devices_->pointer.release(XStringToKeysym(*key));
}

void UserInput::chordOnTheDesktopKeyboard(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        devices_->pointer.press(XStringToKeysym(key));
        pause(30);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        devices_->pointer.release(XStringToKeysym(*key));
        pause(20);
    }
}

void UserInput::typeOn(bool desktopKeyboard, const std::string& text) {
    X11TestInput& keyboard = desktopKeyboard ? devices_->pointer : devices_->keyboard;
    Display* display = keyboard.display();
    for (const char character : text) {
        const KeySym keysym = character == '\n'   ? XK_Return
                              : character == '\t' ? XK_Tab
                              : character == '\x1b'
                                  ? XK_Escape
                                  : static_cast<KeySym>(static_cast<unsigned char>(character));
        const KeyCode keycode = XKeysymToKeycode(display, keysym);
        // The character is on the key's shifted level when the plain level holds another one.
        const bool shifted = keycode != 0 && XkbKeycodeToKeysym(display, keycode, 0, 0) != keysym &&
                             XkbKeycodeToKeysym(display, keycode, 0, 1) == keysym;
        if (shifted)
            keyboard.press(XK_Shift_L);
        keyboard.tap(keysym);
        if (shifted)
            keyboard.release(XK_Shift_L);
        pause(12);
    }
}

void UserInput::focusOn(unsigned long window) {
    Display* display = devices_->keyboard.display();
    XISetFocus(display, devices_->keyboard.keyboard(), static_cast<Window>(window), CurrentTime);
    XSync(display, False);
}

void UserInput::focusFollowsPointer() {
    focusOn(PointerRoot);
}

}  // namespace korvane::journeys
