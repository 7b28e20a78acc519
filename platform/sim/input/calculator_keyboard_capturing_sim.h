#pragma once

// CalculatorKeyboardCapturingSim: a keyboard capture for tests. `refuses` makes take() fail;
// press() hands a key-down to the holder and says whether it was consumed (false with no holder).
// Counts takes and releases.

#include "platform/input/calculator_keyboard_capturing.h"

namespace korvane::platform {

class CalculatorKeyboardCapturingSim final : public CalculatorKeyboardCapturing {
public:
    bool take(KeyHandler handler) override {
        ++takes;
        if (refuses)
            return false;
        handler_ = std::move(handler);
        return true;
    }
    void release() override {
        ++releases;
        handler_ = nullptr;
    }

    bool held() const override { return static_cast<bool>(handler_); }
    bool press(const CalculatorKeyPress& key) {
        // A copy: the handler may release the keyboard while it runs.
        const KeyHandler handler = handler_;
        return handler && handler(key);
    }

    bool refuses = false;
    int takes = 0;
    int releases = 0;

private:
    KeyHandler handler_;
};

}  // namespace korvane::platform
