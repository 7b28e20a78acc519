#pragma once

// SyntheticKeyboardSim: an in-memory SyntheticKeyboard for tests, typing into one simulated
// focused text field whose selection, when there is one, is at its end. Typing appends at the end
// of the field, delete-backward removes its last user-perceived character, each replacing the
// selection first; the paste shortcut appends the pasteboard's text and the copy
// shortcut puts the field's selected text on the pasteboard (when a pasteboard was given). Each
// key press is posted to the key tap, when given, with the synthetic-event tag, as the desktop
// would hand it on. setFocusTakesPaste(false) makes the field one that no shortcut pastes into,
// as a terminal that pastes only another selection: the paste shortcut then fails.
//
// Faults for tests: failAfterPresses() makes the press after the next n fail to post;
// closeFocusedWindowAfterPresses() closes the focused window after n more presses, so every
// later call fails with kFocusLost. One thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/input/synthetic_keyboard.h"

namespace korvane::platform {

class KeyEventTapSim;
class Pasteboard;

class SyntheticKeyboardSim final : public SyntheticKeyboard {
public:
    explicit SyntheticKeyboardSim(Pasteboard* pasteboard = nullptr, KeyEventTapSim* tap = nullptr)
        : pasteboard_(pasteboard), tap_(tap) {}

    bool canPost() const override { return available_; }
    bool modifiersHeld() const override { return heldModifiers; }
    Result<void> begin() override;
    Result<void> deleteBackward(int count) override;
    Result<void> type(std::string_view text) override;
    bool focusTakesPaste() const override { return inSession_ && takesPaste_; }
    Result<void> press(SyntheticShortcut shortcut) override;
    void end() override { inSession_ = false; }

    // The focused field: its text, and the part of it that is selected (copied by Ctrl+C).
    std::string fieldText;
    std::string selectedText;
    // The user holds a modifier key.
    bool heldModifiers = false;

    void setAvailable(bool available) { available_ = available; }
    void setFocusTakesPaste(bool takesPaste) { takesPaste_ = takesPaste; }
    void failAfterPresses(int presses) { failAfter_ = presses; }
    void closeFocusedWindowAfterPresses(int presses) { closeAfter_ = presses; }
    void closeFocusedWindow() { focusClosed_ = true; }
    // Opens a window again after the focused one closed.
    void focusNewWindow() { closeAfter_.reset(), focusClosed_ = false; }

    // Every key press posted, in order; a typed character counts as one.
    int presses() const { return presses_; }
    std::vector<SyntheticShortcut> shortcuts;
    bool inSession() const { return inSession_; }

private:
    // Posts one key press; fails as the faults say.
    Result<void> pressKey(std::int64_t keyCode, std::uint64_t flags = 0);
    Result<void> checkSession() const;
    // Typing, pasting or deleting first replaces the selection, as a text field does; true when
    // there was one.
    bool removeSelection();

    Pasteboard* pasteboard_;
    KeyEventTapSim* tap_;
    bool available_ = true;
    bool takesPaste_ = true;
    bool inSession_ = false;
    bool focusClosed_ = false;
    std::optional<int> failAfter_;
    std::optional<int> closeAfter_;
    int presses_ = 0;
};

}  // namespace korvane::platform
