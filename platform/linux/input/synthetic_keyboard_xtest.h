#pragma once

// SyntheticKeyboardXTest: the SyntheticKeyboard over the XTest extension, on a connection of its
// own to the X server. Keys go through the server's core XTest devices of the program's master
// pair, which the key tap recognises as the program's own input (X11InputConnection).
//
// Caps Lock, which clients apply to every letter whatever its key, is unlocked for the session
// and locked again at its end.
//
// A character that a key of the keymap gives with no modifier (most of a layout's own letters,
// digits and punctuation) is typed with that key, while the keyboard has no modifier held or
// locked (Num Lock aside) and the first layout group is active, as read when a session begins.
// Every other character is typed through spare keycodes (keycodes the keymap leaves empty and no
// modifier uses): each gets a spare keycode of its own, mapped to its keysym in every group and
// level so no modifier or layout group changes it, then pressed and released.
// Clients read the keymap again when it changes, in order with the key events, so one mapping
// serves a whole piece; a text with more distinct characters than spare keycodes is typed in
// rounds with a short pause between them. The spare keycodes are emptied again a moment after the
// session ends (and when the keyboard is destroyed), once the focused client has read the keys.
//
// The focused window is the X input focus at begin(); when it changes or closes, calls fail with
// kFocusLost. The paste shortcut follows the class (WM_CLASS) of the application window holding
// that focus, as read at begin() (paste_chord.h). Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/synthetic_keyboard.h"
#include "platform/linux/input/paste_chord.h"

struct _XDisplay;
class QTimer;

namespace korvane::platform {

class SyntheticKeyboardXTest final : public SyntheticKeyboard {
public:
    // Connects to `displayName` (the DISPLAY environment variable when empty). Without an X
    // server or XTest, canPost() is false (the reason logged).
    explicit SyntheticKeyboardXTest(const std::string& displayName = {});
    ~SyntheticKeyboardXTest() override;
    SyntheticKeyboardXTest(const SyntheticKeyboardXTest&) = delete;
    SyntheticKeyboardXTest& operator=(const SyntheticKeyboardXTest&) = delete;

    bool canPost() const override { return display_ != nullptr; }
    // The core keyboard's state, as the server reports it with the pointer's.
    bool modifiersHeld() const override;
    Result<void> begin() override;
    Result<void> deleteBackward(int count) override;
    Result<void> type(std::string_view text) override;
    bool focusTakesPaste() const override;
    Result<void> press(SyntheticShortcut shortcut) override;
    void end() override;

    // How many keycodes the keymap left free for typing.
    std::size_t spareKeycodeCountForTest() const { return spare_.size(); }

private:
    Result<void> checkFocus() const;
    // Maps the keysyms to spare keycodes (as many as there are) and returns them in order.
    Result<std::vector<unsigned char>> mapSpareKeys(const std::vector<unsigned long>& keysyms);
    void restoreSpareKeys();
    Result<void> tapKey(unsigned char keycode);

    _XDisplay* display_ = nullptr;
    int keysymsPerKeycode_ = 0;
    // Keycodes with no symbols and no modifier role, ascending.
    std::vector<unsigned char> spare_;
    // Reads which keysyms a key gives with no modifier, when the keyboard's state lets them.
    void readPlainKeys();
    // The keycode that types `keysym` without a borrowed key; 0 when there is none.
    unsigned char ownKeyFor(unsigned long keysym) const;

    // The keysym each spare keycode carries now (only those in use).
    std::map<unsigned char, unsigned long> mapped_;
    // Keysym -> keycode giving it with no modifier; empty while a modifier is held or locked.
    std::map<unsigned long, unsigned char> plainKeys_;
    unsigned numLockMask_ = 0;
    // Caps Lock was on when the session began, and is off until it ends.
    bool capsLockReleased_ = false;
    unsigned long focus_ = 0;
    // The chord that pastes into the session's window.
    PasteChord pasteChord_ = PasteChord::controlV;
    bool inSession_ = false;
    std::unique_ptr<QTimer> restoreTimer_;
};

}  // namespace korvane::platform
