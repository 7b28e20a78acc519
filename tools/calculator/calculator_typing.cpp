#include "tools/calculator/calculator_typing.h"

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/input/synthetic_keyboard.h"

namespace korvane {

namespace {

const Logger& calculatorTypingLog() {
    static const Logger log("app.korvane", "Calculator");
    return log;
}

}  // namespace

CalculatorTyping::CalculatorTyping(platform::SyntheticKeyboard& keyboard, Scheduler& timers)
    : keyboard_(keyboard), timers_(timers) {}

void CalculatorTyping::type(const std::string& text, std::function<void()> typed) {
    if (text.empty()) {
        if (typed)
            typed();
        return;
    }
    const bool waiting = !pending_.empty();
    pending_ += text;
    if (typed)
        typed_.push_back(std::move(typed));
    if (!waiting)
        attempt(0);
}

void CalculatorTyping::attempt(int polls) {
    if (polls < kModifierPolls && keyboard_.modifiersHeld()) {
        wait_ = timers_.after(kModifierPoll, [this, polls] { attempt(polls + 1); });
        return;
    }
    wait_ = {};
    typeNow();
}

void CalculatorTyping::typeNow() {
    const std::string text = std::move(pending_);
    pending_.clear();
    Result<void> typed = keyboard_.begin();
    if (typed)
        typed = keyboard_.type(text);
    keyboard_.end();
    if (!typed)
        calculatorTypingLog().error("Couldn't type the result: {}", typed.error().code);
    if (typed_.empty())
        return;
    for (auto& done : typed_)
        settling_.push_back(std::move(done));
    typed_.clear();
    settle_ = timers_.after(kSettle, [this] {
        std::vector<std::function<void()>> done = std::move(settling_);
        settling_.clear();
        for (const auto& callback : done)
            callback();
    });
}

}  // namespace korvane
