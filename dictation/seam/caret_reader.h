#pragma once

// CaretReader: reads the text around the caret of the focused text field of the front
// application, before dictated text is typed there: up to 96 UTF-16 units before the caret (or
// the selection's start) and up to 32 after it (or the selection's end). The reads are best
// effort: every failure gives absent windows and one log line ("Seam" category), never an error
// to the user. An application is asked at most once per run to make its user interface readable.
//
// Numbers from the other application are checked: a selection that is not a range, or whose
// end does not fit, is unreadable rather than a crash or a wrong window.
//
// Main thread only; each read waits on the other application within the accessibility
// adapter's time limit.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/logger.h"
#include "dictation/seam/caret_context.h"
#include "platform/input/accessibility.h"

namespace korvane {

class CaretReader {
public:
    static constexpr std::int64_t kBeforeWindow = 96;
    static constexpr std::int64_t kAfterWindow = 32;

    explicit CaretReader(platform::Accessibility& accessibility);

    // The windows around the caret of the focused text element of the front application; both
    // absent when there is no such element or its selection cannot be read. No language.
    CaretContext readCaretContext();

    // The element that holds the caret: one whose selection can be read. None when nothing
    // readable has focus.
    std::unique_ptr<platform::AccessibleElement> focusedTextElement();

    // The windows of one of the program's own text views: its whole text (UTF-8) and its
    // selection in UTF-16 units. A selection beyond the text is clamped to its end.
    static CaretContext caretContext(std::string_view text, std::int64_t selectionLocation,
                                     std::int64_t selectionLength);

private:
    // focusedTextElement(), keeping the selection it read of the element in `selection`.
    std::unique_ptr<platform::AccessibleElement> findFocusedTextElement(
        platform::AccessibilityResult<platform::TextSpan>& selection);
    std::optional<std::string> textOfRange(platform::AccessibleElement& element, std::int64_t start,
                                           std::int64_t count);
    void moveLineBreakIfOnNextLine(platform::AccessibleElement& element, std::int64_t location,
                                   CaretContext& context);

    platform::Accessibility& accessibility_;
    // Applications already asked to expose their user interface.
    std::set<int> askedApplications_;
    Logger log_{"app.korvane", "Seam"};
};

}  // namespace korvane
