#include "dictation/injection/injected_text_insertion.h"

#include "dictation/injection/text_injector.h"
#include "dictation/seam/caret_reader.h"
#include "platform/input/own_text_focus.h"

namespace korvane::dictation {

InjectedTextInsertion::InjectedTextInsertion(TextInjector& injector,
                                             platform::OwnTextFocus& ownText)
    : injector_(injector), ownText_(ownText) {}

std::optional<CaretContext> InjectedTextInsertion::ownFieldCaretContext() {
    const auto selection = ownText_.focusedEditableText();
    if (!selection)
        return std::nullopt;
    const auto text = ownText_.focusedText();
    if (!text)
        return CaretContext{};
    return CaretReader::caretContext(*text, selection->location, selection->length);
}

Result<void> InjectedTextInsertion::insert(const std::string& text, int deleteBefore,
                                           bool directInput, bool keepOnClipboard) {
    return injector_.insert(text, {.deletingBefore = deleteBefore,
                                   .directInput = directInput,
                                   .saveTextToClipboard = keepOnClipboard});
}

bool InjectedTextInsertion::modifiersHeld() const {
    return injector_.modifiersHeld();
}

}  // namespace korvane::dictation
