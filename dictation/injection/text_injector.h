#pragma once

// TextInjector: puts a finished text into whatever has the keyboard focus, as if the user had
// typed it: the last step of a dictation, of a corrected or translated selection and of a history
// re-insert. When one of the program's own editable text items has the focus, the text goes
// straight into it; otherwise key presses are posted (delete-backward for the characters to
// replace, then the text typed in pieces of 20 characters, or pasted through the clipboard with
// the user's clipboard, every format of it, put back 0.4 s later). A window that pastes the
// clipboard on no shortcut (xterm) gets a text meant for pasting typed instead, and the clipboard
// is left as it was (or, when the text is to stay on it, holds the text).
//
// A failure stops the insertion at once and is reported; nothing after it is posted, so the
// window never gets the text with pieces missing. Whenever the text did not go in whole, it is
// left on the clipboard for the user to paste (after a failed paste the user's own clipboard is
// put back at once instead, and the text is not lost as the caller keeps it) and the error says
// which.
//
// Main thread only. A pending restore of the clipboard runs when the injector is destroyed,
// should its time not have come.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/observable.h"
#include "core/result.h"
#include "platform/input/pasteboard.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform {
class OwnTextFocus;
class SyntheticKeyboard;
}  // namespace korvane::platform

namespace korvane::dictation {

class TextInjector {
public:
    // One unit of posted work.
    struct Step {
        enum class Kind { deleteBackward, type, paste };
        Kind kind = Kind::type;
        // Characters to delete (deleteBackward only).
        int count = 0;
        // The text to type or paste.
        std::string text;

        bool operator==(const Step&) const = default;
    };

    struct Options {
        // Characters before the caret to replace.
        int deletingBefore = 0;
        // Type even a text that could be pasted.
        bool directInput = false;
        // Leave a pasted text on the clipboard instead of restoring the user's.
        bool saveTextToClipboard = false;
    };

    // Error codes: the text went in partly or not at all and is on the clipboard now; a paste
    // could not be posted and the user's clipboard is back.
    static constexpr std::string_view kLeftOnClipboard = "textInjection.leftOnClipboard";
    static constexpr std::string_view kPasteFailed = "textInjection.pasteFailed";

    static constexpr int kChunkSize = 20;
    static constexpr auto kRestoreDelay = std::chrono::milliseconds(400);
    // A busy window may fetch the pasted text late: while the clipboard can tell that nobody has
    // fetched it yet, the user's content waits, looking again every kRestoreRecheck, up to
    // kRestoreLimit after the paste.
    static constexpr auto kRestoreRecheck = std::chrono::milliseconds(100);
    static constexpr auto kRestoreLimit = std::chrono::seconds(5);

    TextInjector(platform::SyntheticKeyboard& keyboard, platform::Pasteboard& pasteboard,
                 platform::OwnTextFocus& ownText, Scheduler& mainQueue);
    ~TextInjector();
    TextInjector(const TextInjector&) = delete;
    TextInjector& operator=(const TextInjector&) = delete;

    // Inserts `text` (nothing for an empty one).
    Result<void> insert(std::string_view text, Options options);
    // Whether the user holds Shift, Ctrl, Alt or Super now, which would turn the posted keys
    // into shortcuts.
    bool modifiersHeld() const;

    static std::vector<Step> steps(std::string_view text, int deletingBefore, bool directInput);
    // Consecutive pieces of at most `size` user-perceived characters; a character is never split.
    static std::vector<std::string> chunks(std::string_view text, std::size_t size);

    // The posted steps, each in a session of its own on the focused window.
    Result<void> deleteBackward(int count);
    Result<void> type(std::string_view text);
    // `restoring`: put the clipboard's earlier content back kRestoreDelay after the paste.
    Result<void> paste(std::string_view text, bool restoring);

    // Every representation the clipboard offers now.
    static std::vector<platform::PasteboardRepresentation> snapshotItems(
        const platform::Pasteboard& pasteboard);

    // Puts the user's clipboard back now when a restore is still waiting. The program's quit
    // calls it while the clipboard is still there: a shared injector outlives the platform.
    void finishPendingRestore();

private:
    Result<void> runSteps(const std::vector<Step>& steps);
    bool insertIntoOwnText(std::string_view text, int deletingBefore);
    void writeBackSnapshot();
    void restoreOnceFetched(int rechecksLeft);

    platform::SyntheticKeyboard& keyboard_;
    platform::Pasteboard& pasteboard_;
    platform::OwnTextFocus& ownText_;
    Scheduler& mainQueue_;

    // The user's clipboard as it was before the first paste of a run of pastes: a paste while a
    // restore is pending keeps that snapshot (taking its own would save the previous paste's
    // text in place of the user's content) and moves the restore to after itself.
    std::optional<std::vector<platform::PasteboardRepresentation>> pendingSnapshot_;
    Subscription restoreTimer_;
};

}  // namespace korvane::dictation
