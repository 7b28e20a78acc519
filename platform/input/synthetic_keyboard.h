#pragma once

// SyntheticKeyboard: keyboard input the program posts into whatever window has the keyboard
// focus, as if the user had typed it: delete-backward presses, Unicode text, and the paste and
// copy shortcuts (Ctrl+V, Ctrl+C). The paste shortcut is the one the focused window pastes the
// clipboard with: Shift+Ctrl+V in a terminal, where Ctrl+V belongs to the shell; a window that
// pastes the clipboard with no shortcut at all (xterm) answers false from focusTakesPaste(), and
// a text meant for it is typed. Every event it posts reaches the program's own key tap as the
// program's own (`kSyntheticEventTag`), never as the user's input.
//
// Input goes in sessions: begin() notes which window has the keyboard focus, and every later call
// posts only while that window still has it, so text never lands elsewhere after the focused
// window closed. A call that fails stops at the failure and says why; nothing after it is posted.
// end() closes the session (an adapter may undo keyboard changes it made for it a little later).
//
// Main thread only. An adapter that cannot post (no display, no synthetic-input extension)
// answers false from canPost() and fails every call with `kUnavailable`.

#include <string_view>

#include "core/result.h"

namespace korvane::platform {

enum class SyntheticShortcut { paste, copy };

class SyntheticKeyboard {
public:
    // Error codes of the calls below.
    static constexpr std::string_view kUnavailable = "syntheticInput.unavailable";
    static constexpr std::string_view kFocusLost = "syntheticInput.focusLost";
    static constexpr std::string_view kPostFailed = "syntheticInput.postFailed";

    virtual ~SyntheticKeyboard() = default;

    virtual bool canPost() const = 0;
    // Whether the user holds Shift, Ctrl, Alt or Super now, which would turn typed characters
    // into shortcuts; false when it cannot be told.
    virtual bool modifiersHeld() const = 0;

    // Starts a session on the window that has the keyboard focus now.
    virtual Result<void> begin() = 0;
    // Presses delete-backward `count` times (nothing for 0 or less).
    virtual Result<void> deleteBackward(int count) = 0;
    // Types `text` (UTF-8) exactly: every code point, line breaks as Return, tabs as Tab.
    virtual Result<void> type(std::string_view text) = 0;
    // Whether the session's window pastes the clipboard on a shortcut (false outside a session).
    virtual bool focusTakesPaste() const = 0;
    // Posts the shortcut as the session's window takes it; the paste shortcut fails with
    // kPostFailed, posting nothing, where focusTakesPaste() is false.
    virtual Result<void> press(SyntheticShortcut shortcut) = 0;
    virtual void end() = 0;
};

}  // namespace korvane::platform
