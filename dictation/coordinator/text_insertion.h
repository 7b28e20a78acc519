#pragma once

// TextInsertion: what the dictation coordinator needs of text injection: the caret context of one
// of the program's own focused text views, and putting a composed text at the caret of whatever
// has keyboard focus (after deleting characters before it). The injector of dictation/injection
// implements it over XTest and the clipboard; tests use a recording stand-in.
//
// Main thread only.

#include <optional>
#include <string>

#include "core/result.h"
#include "dictation/seam/caret_context.h"

namespace korvane {

class TextInsertion {
public:
    virtual ~TextInsertion() = default;

    // The before and after windows of the program's own focused editable text view; none when no
    // such view has focus (the text then goes to another application).
    virtual std::optional<CaretContext> ownFieldCaretContext() = 0;
    // Deletes `deleteBefore` characters before the caret, then puts `text` there. `directInput`
    // types it key by key rather than pasting; `keepOnClipboard` leaves it on the clipboard. An
    // error when the text did not fully arrive.
    virtual Result<void> insert(const std::string& text, int deleteBefore, bool directInput,
                                bool keepOnClipboard) = 0;
    // Whether the user holds Shift, Ctrl, Alt or Super now: keys posted meanwhile would reach
    // the window as shortcuts rather than as the text. False when it cannot be told.
    virtual bool modifiersHeld() const = 0;
};

}  // namespace korvane
