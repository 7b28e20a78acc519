#include "platform/sim/input/synthetic_keyboard_sim.h"

#include <algorithm>

#include "core/text/unicode_text.h"
#include "platform/input/key_codes.h"
#include "platform/input/key_event_tap.h"
#include "platform/input/pasteboard.h"
#include "platform/sim/input/key_event_tap_sim.h"

namespace korvane::platform {
namespace {

// The canonical codes of the keys the sim presses: delete-backward, V, C, and A as the carrier of
// typed text.
constexpr std::int64_t kDeleteKey = 51;
constexpr std::int64_t kVKey = 9;
constexpr std::int64_t kCKey = 8;
constexpr std::int64_t kCarrierKey = 0;

Unexpected<Error> unavailable() {
    return fail(std::string(SyntheticKeyboard::kUnavailable), "Typing into other applications is not available.");
}

Unexpected<Error> focusLost() {
    return fail(std::string(SyntheticKeyboard::kFocusLost),
                "The window the text was meant for closed or lost the keyboard focus.");
}

}  // namespace

Result<void> SyntheticKeyboardSim::checkSession() const {
    if (!available_)
        return unavailable();
    if (focusClosed_ || !inSession_)
        return focusLost();
    return {};
}

Result<void> SyntheticKeyboardSim::begin() {
    if (!available_)
        return unavailable();
    if (focusClosed_)
        return focusLost();
    inSession_ = true;
    return {};
}

Result<void> SyntheticKeyboardSim::pressKey(std::int64_t keyCode, std::uint64_t flags) {
    if (auto session = checkSession(); !session)
        return session;
    if (closeAfter_ && *closeAfter_ <= 0) {
        focusClosed_ = true;
        return focusLost();
    }
    if (failAfter_ && *failAfter_ <= 0) {
        failAfter_.reset();
        return fail(std::string(kPostFailed), "A key press could not be posted.");
    }
    if (closeAfter_)
        --*closeAfter_;
    if (failAfter_)
        --*failAfter_;
    ++presses_;
    if (tap_) {
        tap_->post({KeyEventType::keyDown, keyCode, flags, kSyntheticEventTag});
        tap_->post({KeyEventType::keyUp, keyCode, flags, kSyntheticEventTag});
    }
    return {};
}

bool SyntheticKeyboardSim::removeSelection() {
    if (selectedText.empty())
        return false;
    fieldText.resize(fieldText.size() - std::min(fieldText.size(), selectedText.size()));
    selectedText.clear();
    return true;
}

Result<void> SyntheticKeyboardSim::deleteBackward(int count) {
    if (auto session = checkSession(); !session)
        return session;
    for (int i = 0; i < count; ++i) {
        if (auto pressed = pressKey(kDeleteKey); !pressed)
            return pressed;
        if (removeSelection())
            continue;
        auto characters = graphemeClusters(fieldText);
        if (!characters.empty())
            fieldText.resize(fieldText.size() - characters.back().size());
    }
    return {};
}

Result<void> SyntheticKeyboardSim::type(std::string_view text) {
    if (auto session = checkSession(); !session)
        return session;
    for (const auto& character : graphemeClusters(text)) {
        if (auto pressed = pressKey(kCarrierKey); !pressed)
            return pressed;
        removeSelection();
        fieldText += character;
    }
    return {};
}

Result<void> SyntheticKeyboardSim::press(SyntheticShortcut shortcut) {
    const bool paste = shortcut == SyntheticShortcut::paste;
    if (auto session = checkSession(); !session)
        return session;
    if (paste && !takesPaste_) {
        return fail(std::string(kPostFailed),
                    "A key press could not be posted: the focused window pastes the clipboard "
                    "with no shortcut.");
    }
    if (auto pressed = pressKey(paste ? kVKey : kCKey, modifier_flag::command); !pressed)
        return pressed;
    shortcuts.push_back(shortcut);
    if (!pasteboard_)
        return {};
    if (paste) {
        removeSelection();
        fieldText += pasteboard_->text().value_or("");
    }
    else if (!selectedText.empty())
        pasteboard_->writeText(selectedText);
    return {};
}

}  // namespace korvane::platform
