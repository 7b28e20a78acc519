#pragma once

// CalculatorEnvironment: every outside effect of the calculator, as functions, so that its logic
// runs the same over the desktop's services and over a test's. The program builds one over the
// Linux adapters. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

namespace platform {
class CalculatorKeyboardCapturing;
}
class CalculatorStoring;

// The application the user works in: what a result is typed into.
struct CalculatorTarget {
    std::string name;  // its own name for itself; empty when it has none
    int processIdentifier = 0;
    friend bool operator==(const CalculatorTarget&, const CalculatorTarget&) = default;
};

struct CalculatorEnvironment {
    platform::CalculatorKeyboardCapturing* keyboard = nullptr;
    CalculatorStoring* store = nullptr;
    // True while another part of the program owns the keyboard (dictation, the keyboard lock).
    std::function<bool()> keyboardIsTaken;
    // Whether the program may post key events into other applications.
    std::function<bool()> canPostKeys;
    // Types the text into the focused application; returns at once, the typing follows.
    std::function<void(const std::string&)> type;
    std::function<std::optional<std::string>()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
    std::function<std::optional<CalculatorTarget>()> frontApp;
    std::function<std::string()> locale;
    std::function<WallTime()> now;
    // Calls the handler whenever another application becomes active.
    std::function<Subscription(std::function<void()>)> observeApplicationActivated;
    // Calls the handler when the system goes to sleep, the screens sleep or the session is
    // switched away.
    std::function<Subscription(std::function<void()>)> observeSleepAndSessionAway;
};

}  // namespace korvane
