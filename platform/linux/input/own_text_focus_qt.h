#pragma once

// OwnTextFocusQt: the OwnTextFocus over Qt: the focus object of the program's focused window
// when it is an editable Qt Quick text item (TextField, TextArea, TextInput, TextEdit: an object
// with the text item's cursorPosition, selectionStart, selectionEnd and readOnly properties and
// its insert and remove methods). Needs a QGuiApplication; main thread only.

#include "platform/input/own_text_focus.h"

namespace korvane::platform {

class OwnTextFocusQt final : public OwnTextFocus {
public:
    std::optional<OwnTextSelection> focusedEditableText() const override;
    std::optional<std::string> focusedText() const override;
    bool replace(std::int64_t location, std::int64_t length, std::string_view text) override;
};

}  // namespace korvane::platform
