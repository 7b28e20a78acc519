#pragma once

// OwnTextFocusSim: an in-memory OwnTextFocus for tests: one editable text item of the program
// that has the focus while `focused` is set, with its text and selection in UTF-16 units. One
// thread.

#include <string>

#include "platform/input/own_text_focus.h"

namespace korvane::platform {

class OwnTextFocusSim final : public OwnTextFocus {
public:
    std::optional<OwnTextSelection> focusedEditableText() const override;
    std::optional<std::string> focusedText() const override;
    bool replace(std::int64_t location, std::int64_t length, std::string_view text) override;

    bool focused = false;
    std::u16string text;
    OwnTextSelection selection;
};

}  // namespace korvane::platform
