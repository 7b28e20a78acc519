#pragma once

// Accessibility: the program's reading of other applications' user interfaces through the
// desktop's accessibility interface: which element has keyboard focus, and that element's text,
// selection and caret. The reads are requests to the other application; an adapter bounds each
// with a short time limit, so an application that hangs answers "didn't answer" instead of
// stalling the caller.
//
// Text offsets and counts are in the element's own unit (offsetUnit()): UTF-16 code units, or
// Unicode code points where the desktop counts those. Values come from the other application and
// are not trusted: they may be negative or huge.
//
// Main thread only. Elements are handles that stay valid after the application changes or quits;
// their reads then fail.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform {

// How a request ended.
enum class AccessibilityStatus {
    success,
    noValue,
    // The accessibility interface is switched off or unreachable.
    permissionMissing,
    attributeUnsupported,
    // The application did not answer in time.
    cannotComplete,
    notImplemented,
    // The element is gone.
    invalidElement,
    // Any other failure.
    failure,
};

// The words for a status in log lines: "ok", "no value", "app didn't answer", ...
std::string_view describe(AccessibilityStatus status);

enum class TextOffsetUnit { utf16, codePoint };

struct TextSpan {
    std::int64_t location = 0;
    std::int64_t length = 0;
    bool operator==(const TextSpan&) const = default;
};

template <class T>
struct AccessibilityResult {
    AccessibilityStatus status = AccessibilityStatus::failure;
    // Present on success; a success without a value means the answer had the wrong kind.
    std::optional<T> value;
};

class AccessibleElement {
public:
    virtual ~AccessibleElement() = default;

    virtual TextOffsetUnit offsetUnit() const = 0;
    // The element's role ("text", "entry", ...), none when unreadable.
    virtual std::optional<std::string> role() = 0;
    // The selection, or the caret as an empty selection.
    virtual AccessibilityResult<TextSpan> selectedTextRange() = 0;
    virtual std::optional<std::int64_t> numberOfCharacters() = 0;
    virtual std::optional<std::string> stringForRange(TextSpan range) = 0;
    // The element's whole text.
    virtual std::optional<std::string> value() = 0;
    // The line of the insertion point, and the line of a text offset, in one numbering.
    virtual std::optional<std::int64_t> insertionPointLineNumber() = 0;
    virtual std::optional<std::int64_t> lineForIndex(std::int64_t index) = 0;
};

struct AccessibleApplication {
    int pid = 0;
    // Its identifier or name for log lines; empty when unknown.
    std::string name;
    bool operator==(const AccessibleApplication&) const = default;
};

class Accessibility {
public:
    virtual ~Accessibility() = default;

    // The element with keyboard focus on the desktop; none when nothing has focus or it can't be
    // told.
    virtual std::unique_ptr<AccessibleElement> focusedElement() = 0;
    // The application of the active window; none when there is none.
    virtual std::optional<AccessibleApplication> frontmostApplication() = 0;
    // Asks the application to make its user interface readable.
    virtual AccessibilityStatus exposeTree(const AccessibleApplication& application) = 0;
    // The element with keyboard focus inside `application`.
    virtual std::unique_ptr<AccessibleElement> focusedElement(
        const AccessibleApplication& application) = 0;
};

}  // namespace korvane::platform
