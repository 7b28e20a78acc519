#pragma once

// OwnTextFocus: the program's own editable text item that has the keyboard focus in the
// program's active window, if any. Text meant for "the focused application" goes straight into
// it when it is there, through the toolkit's own text editing, instead of as posted key events.
// Positions and lengths count UTF-16 units, as the toolkit's text items do.
//
// Main thread only. A program without windows (the sim unless told otherwise) has none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform {

struct OwnTextSelection {
    std::int64_t location = 0;
    std::int64_t length = 0;

    bool operator==(const OwnTextSelection&) const = default;
};

class OwnTextFocus {
public:
    virtual ~OwnTextFocus() = default;

    // The selection of the focused editable text item (the caret is a selection of length 0), or
    // none when no editable text item of the program has the focus.
    virtual std::optional<OwnTextSelection> focusedEditableText() const = 0;
    // The whole plain text (UTF-8) of that item, which the selection counts in; none when no
    // editable text item of the program has the focus.
    virtual std::optional<std::string> focusedText() const = 0;
    // Replaces `length` units from `location` of the focused item's text with `text` (UTF-8) and
    // puts the caret after it. False, and nothing changed, when no editable item has the focus or
    // the range lies outside its text.
    virtual bool replace(std::int64_t location, std::int64_t length, std::string_view text) = 0;
};

}  // namespace korvane::platform
