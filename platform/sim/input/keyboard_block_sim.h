#pragma once

// KeyboardBlockSim: a keyboard block for tests. install() answers `installAnswer`; the test then
// presses keys as a user would, each reported to the handler while the block is held. Counts the
// installs that took the keyboard and the removals. One thread.

#include "platform/input/keyboard_block.h"

namespace korvane::platform {

class KeyboardBlockSim final : public KeyboardBlock {
public:
    bool install(Handler handler) override {
        if (!installAnswer) {
            handler_ = nullptr;
            return false;
        }
        handler_ = std::move(handler);
        if (!held_)
            ++takes;
        held_ = true;
        return true;
    }
    void remove() override {
        if (held_)
            ++removals;
        held_ = false;
        handler_ = nullptr;
    }

    bool held() const { return held_; }
    // A key as the user presses it; reported only while the keyboard is held.
    void report(KeyboardBlockEvent event) {
        // A copy: the handler may remove the block, and with it the handler, while it runs.
        if (held_ && handler_) {
            const Handler handler = handler_;
            handler(event);
        }
    }

    bool installAnswer = true;
    int takes = 0;
    int removals = 0;

private:
    Handler handler_;
    bool held_ = false;
};

}  // namespace korvane::platform
