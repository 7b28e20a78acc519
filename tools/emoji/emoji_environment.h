#pragma once

// EmojiEnvironment: every outside effect of the emoji picker, as functions, so that its logic
// runs the same over the desktop's services and over a test's. The program builds one over the
// Linux adapters. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "core/observable.h"
#include "tools/calculator/calculator_environment.h"

namespace korvane {

namespace platform {
class CalculatorKeyboardCapturing;
}
class EmojiStoring;
struct EmojiCatalog;

struct EmojiEnvironment {
    // A capture of the picker's own, not the calculator's.
    platform::CalculatorKeyboardCapturing* keyboard = nullptr;
    EmojiStoring* store = nullptr;
    // True while another part of the program owns the keyboard (dictation, the keyboard lock).
    std::function<bool()> keyboardIsTaken;
    // Whether the program may post key events into other applications.
    std::function<bool()> canPostKeys;
    // Types the text into the focused application; returns at once. `typed` runs on the main
    // thread once the typed keys have reached the desktop.
    std::function<void(const std::string& text, std::function<void()> typed)> type;
    std::function<void(const std::string&)> writeClipboard;
    std::function<std::optional<CalculatorTarget>()> frontApp;
    // Loads the catalogue off the main thread; `loaded` runs on the main thread, with none when it
    // could not be loaded.
    std::function<void(std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded)>
        loadCatalog;
    std::function<WallTime()> now;
    // Calls the handler whenever another application becomes active.
    std::function<Subscription(std::function<void()>)> observeApplicationActivated;
    // Calls the handler when the system goes to sleep, the screens sleep or the session is
    // switched away.
    std::function<Subscription(std::function<void()>)> observeSleepAndSessionAway;
};

}  // namespace korvane
