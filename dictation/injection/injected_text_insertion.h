#pragma once

// InjectedTextInsertion: the coordinator's TextInsertion over the text injector. When one of the
// program's own editable text items has the focus, its caret context is read from the item and
// the text goes straight into it; otherwise the injector posts the keys into the focused window
// of another application (typing or pasting, as its options say).
//
// Main thread only. The injector and the focus port outlive it.

#include "dictation/coordinator/text_insertion.h"

namespace korvane::platform {
class OwnTextFocus;
}

namespace korvane::dictation {

class TextInjector;

class InjectedTextInsertion final : public TextInsertion {
public:
    InjectedTextInsertion(TextInjector& injector, platform::OwnTextFocus& ownText);

    // Both windows absent when an own item has the focus but its text cannot be read.
    std::optional<CaretContext> ownFieldCaretContext() override;
    Result<void> insert(const std::string& text, int deleteBefore, bool directInput,
                        bool keepOnClipboard) override;
    bool modifiersHeld() const override;

private:
    TextInjector& injector_;
    platform::OwnTextFocus& ownText_;
};

}  // namespace korvane::dictation
