#pragma once

// AccessibilitySim: an in-memory desktop for tests of caret reading. A test sets which element
// has focus (system-wide and per application), which application is in front, and each text
// field's text, selection and quirks: reads that fail, attributes it does not answer, absurd
// numbers. Elements share their field, so a test may change it after handing an element out;
// every request is recorded. One thread.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/input/accessibility.h"

namespace korvane::platform {

struct SimTextField {
    // The text, and the selection in `unit`s.
    std::string text;
    TextSpan selection;
    TextOffsetUnit unit = TextOffsetUnit::utf16;
    std::optional<std::string> role = std::string("text");
    AccessibilityStatus selectionStatus = AccessibilityStatus::success;
    bool selectionIsRange = true;
    // The count reported instead of the text's own; none reports no count at all.
    std::optional<std::optional<std::int64_t>> reportedLength;
    bool answersStringForRange = true;
    bool answersValue = true;
    std::optional<std::int64_t> insertionPointLine;
    std::function<std::optional<std::int64_t>(std::int64_t)> lineForIndex;
    // The application has quit: every read of its elements fails (invalidElement).
    bool gone = false;
    // The requests made, e.g. "stringForRange 3 5", in order.
    std::vector<std::string> requests;
};

class AccessibilitySim final : public Accessibility {
public:
    std::unique_ptr<AccessibleElement> focusedElement() override;
    std::optional<AccessibleApplication> frontmostApplication() override { return frontmost; }
    AccessibilityStatus exposeTree(const AccessibleApplication& application) override;
    std::unique_ptr<AccessibleElement> focusedElement(
        const AccessibleApplication& application) override;

    std::shared_ptr<SimTextField> systemFocus;
    std::map<int, std::shared_ptr<SimTextField>> applicationFocus;
    std::optional<AccessibleApplication> frontmost;
    // What exposeTree answers, and the field that then gets system-wide focus (if any).
    AccessibilityStatus exposeStatus = AccessibilityStatus::success;
    std::shared_ptr<SimTextField> focusAfterExpose;
    std::vector<int> exposeRequests;
};

}  // namespace korvane::platform
