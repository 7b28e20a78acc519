#pragma once

// CalculatorTyping: types a result of the island's tools (the calculator's value, and the emoji
// picker's emoji) into the window that has the keyboard focus, through the program's synthetic
// keyboard. It first waits while the user holds a modifier, looking every 20 ms at most 50 times
// (one second) and then typing anyway, since the Ctrl of Ctrl+Return would otherwise turn the
// typed characters into shortcuts. Texts asked for while one waits follow it, in order. A text
// that cannot be typed is logged (without the text). A caller that keeps a keyboard capture while
// the text is typed learns when the typed keys have passed it: a moment after the typing. Main
// thread.

#include <functional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class Scheduler;
namespace platform {
class SyntheticKeyboard;
}

class CalculatorTyping {
public:
    static constexpr Duration kModifierPoll = std::chrono::milliseconds(20);
    static constexpr int kModifierPolls = 50;
    // How long the typed keys take to pass the program's own keyboard captures on their way.
    static constexpr Duration kSettle = std::chrono::milliseconds(150);

    // Both outlive the typing.
    CalculatorTyping(platform::SyntheticKeyboard& keyboard, Scheduler& timers);
    CalculatorTyping(const CalculatorTyping&) = delete;
    CalculatorTyping& operator=(const CalculatorTyping&) = delete;

    // Returns at once; the text is typed once no modifier is held, or a second later. `typed`
    // runs once it has been typed (or failed) and settled.
    void type(const std::string& text, std::function<void()> typed = {});

private:
    void attempt(int polls);
    void typeNow();

    platform::SyntheticKeyboard& keyboard_;
    Scheduler& timers_;
    std::string pending_;
    std::vector<std::function<void()>> typed_;
    std::vector<std::function<void()>> settling_;
    Subscription wait_;
    Subscription settle_;
};

}  // namespace korvane
