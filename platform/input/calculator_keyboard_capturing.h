#pragma once

// CalculatorKeyboardCapturing: the keyboard handed to one of the island's tools (the calculator,
// the emoji picker, the app launcher) while the user types into it and another application keeps
// the focus. Every key-down anywhere goes first to the holder's handler, on the main thread; a key
// it consumes never reaches the focused application, neither its key-down nor its key-up, and a
// key it passes on reaches it whole. Each tool owns a capture of its own. Taken keys are never
// logged.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace korvane::platform {

// One key-down while a tool holds the keyboard. Key codes are the program's canonical virtual key
// codes (platform/input/key_codes.h); `command` is the Ctrl key, `option` Alt and `control` Super.
struct CalculatorKeyPress {
    std::string characters;  // with the modifiers held; empty when the key gives none
    std::string charactersIgnoringModifiers;
    std::uint16_t keyCode = 0;
    bool command = false;
    bool option = false;
    bool control = false;
    bool function = false;
    bool shift = false;
    friend bool operator==(const CalculatorKeyPress&, const CalculatorKeyPress&) = default;
};

class CalculatorKeyboardCapturing {
public:
    // True when the handler consumed the key.
    using KeyHandler = std::function<bool(const CalculatorKeyPress&)>;

    virtual ~CalculatorKeyboardCapturing() = default;

    // Captures the keyboard for `handler`, replacing an earlier holder's; false (logged) when the
    // keyboard cannot be captured.
    virtual bool take(KeyHandler handler) = 0;
    // The handler gets no key from now on; nothing when none holds the keyboard.
    virtual void release() = 0;
    // Whether a handler holds the keyboard now, so that the keys go to it first.
    virtual bool held() const = 0;
};

}  // namespace korvane::platform
