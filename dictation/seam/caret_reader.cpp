#include "dictation/seam/caret_reader.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <utility>

namespace korvane {
namespace {

using platform::AccessibilityStatus;
using platform::TextOffsetUnit;

bool isLineBreak(UChar32 c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

std::string utf8(const icu::UnicodeString& units) {
    std::string text;
    units.toUTF8String(text);
    return text;
}

// The units [start, end) of `units`, leaving out a surrogate half that the cut would split.
icu::UnicodeString unitsBetween(const icu::UnicodeString& units, int32_t start, int32_t end) {
    if (start < end && U16_IS_TRAIL(units.charAt(start)))
        ++start;
    if (start < end && U16_IS_LEAD(units.charAt(end - 1)))
        --end;
    return icu::UnicodeString(units, start, std::max(end - start, 0));
}

// At most the last `count` UTF-16 units of `text`.
std::string lastUnits(const std::string& text, std::int64_t count) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    if (units.length() <= count)
        return text;
    return utf8(unitsBetween(units, units.length() - static_cast<int32_t>(count), units.length()));
}

// At most the first `count` UTF-16 units of `text`.
std::string firstUnits(const std::string& text, std::int64_t count) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    if (units.length() <= count)
        return text;
    return utf8(unitsBetween(units, 0, static_cast<int32_t>(count)));
}

// `text` read in the element's unit: the units [start, start + count), cut at its end.
std::string sliceInUnit(const std::string& text, TextOffsetUnit unit, std::int64_t start,
                        std::int64_t count) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    const std::int64_t total = unit == TextOffsetUnit::utf16 ? units.length() : units.countChar32();
    if (start > total)
        return "";
    const auto end = start + std::min(count, total - start);
    if (unit == TextOffsetUnit::utf16)
        return utf8(unitsBetween(units, static_cast<int32_t>(start), static_cast<int32_t>(end)));
    const auto from = units.moveIndex32(0, static_cast<int32_t>(start));
    const auto to = units.moveIndex32(0, static_cast<int32_t>(end));
    return utf8(icu::UnicodeString(units, from, to - from));
}

bool startsWithLineBreak(const std::string& text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    return !units.isEmpty() && isLineBreak(units.char32At(0));
}

}  // namespace

CaretReader::CaretReader(platform::Accessibility& accessibility) : accessibility_(accessibility) {}

std::unique_ptr<platform::AccessibleElement> CaretReader::focusedTextElement() {
    platform::AccessibilityResult<platform::TextSpan> selection;
    return findFocusedTextElement(selection);
}

std::unique_ptr<platform::AccessibleElement> CaretReader::findFocusedTextElement(
    platform::AccessibilityResult<platform::TextSpan>& selection) {
    const auto qualifies =
        [&selection](const std::unique_ptr<platform::AccessibleElement>& element) {
            if (!element)
                return false;
            selection = element->selectedTextRange();
            return selection.status == AccessibilityStatus::success;
        };
    auto focused = accessibility_.focusedElement();
    if (qualifies(focused))
        return focused;

    const auto application = accessibility_.frontmostApplication();
    if (!application) {
        log_.info("Caret read failed: no frontmost application");
        return nullptr;
    }
    const std::string name = application->name.empty() ? "unknown" : application->name;
    if (askedApplications_.insert(application->pid).second) {
        const auto status = accessibility_.exposeTree(*application);
        log_.info("Asked {} to expose its accessibility tree ({})", name,
                  platform::describe(status));
    }
    focused = accessibility_.focusedElement();
    if (qualifies(focused))
        return focused;
    if (auto inApplication = accessibility_.focusedElement(*application); qualifies(inApplication))
        return inApplication;

    const auto role = focused ? focused->role().value_or("unknown role") : "nothing";
    log_.info("Caret read failed: {} exposes no editable text (focused: {})", name, role);
    return nullptr;
}

CaretContext CaretReader::readCaretContext() {
    // The selection as the search read it: each read is a round trip to the application.
    platform::AccessibilityResult<platform::TextSpan> selection;
    auto element = findFocusedTextElement(selection);
    if (!element)
        return {};
    if (selection.status != AccessibilityStatus::success) {
        log_.info("Caret read failed at the selected range ({}) on {}",
                  platform::describe(selection.status), element->role().value_or("unknown role"));
        return {};
    }
    const auto location = selection.value ? selection.value->location : -1;
    const auto length = selection.value ? selection.value->length : -1;
    std::int64_t end = 0, afterEnd = 0;
    // The numbers are the other application's: a negative one is no range, and one whose end
    // does not fit is none either.
    if (location < 0 || length < 0 || __builtin_add_overflow(location, length, &end) ||
        __builtin_add_overflow(end, kAfterWindow, &afterEnd)) {
        log_.info("Caret read failed: the selected range wasn't a range");
        return {};
    }
    const auto total = element->numberOfCharacters();

    CaretContext context;
    const auto start = std::max<std::int64_t>(location - kBeforeWindow, 0);
    context.before = location - start >= 1 ? textOfRange(*element, start, location - start)
                                           : std::optional<std::string>("");
    std::int64_t remaining = kAfterWindow;
    if (total && __builtin_sub_overflow(*total, end, &remaining))
        remaining = 0;
    context.after = remaining >= 1 ? textOfRange(*element, end, std::min(remaining, kAfterWindow))
                                   : std::optional<std::string>("");
    // Where the desktop counts code points, a window of them may hold more UTF-16 units.
    if (context.before)
        context.before = lastUnits(*context.before, kBeforeWindow);
    if (context.after)
        context.after = firstUnits(*context.after, kAfterWindow);

    if (context.after && startsWithLineBreak(*context.after))
        moveLineBreakIfOnNextLine(*element, location, context);
    return context;
}

// Some applications report a caret at the start of a line as sitting on the line break that
// ends the line before: then the line break belongs before the caret, not after it.
void CaretReader::moveLineBreakIfOnNextLine(platform::AccessibleElement& element,
                                            std::int64_t location, CaretContext& context) {
    const auto insertionLine = element.insertionPointLineNumber();
    const auto lineOfLocation = element.lineForIndex(location);
    if (!insertionLine || !lineOfLocation) {
        log_.info(
            "Caret sits before a line break and the app won't say which line it's on (insertion "
            "point: {}, line for index: {})",
            insertionLine ? "yes" : "no", lineOfLocation ? "yes" : "no");
        return;
    }
    if (*lineOfLocation >= *insertionLine)
        return;
    log_.info("Caret is at the start of the next line, not the end of the previous one");
    context.before = context.before.value_or("") + "\n";
    auto after = icu::UnicodeString::fromUTF8(*context.after);
    after.remove(0, after.moveIndex32(0, 1));
    context.after = utf8(after);
}

std::optional<std::string> CaretReader::textOfRange(platform::AccessibleElement& element,
                                                    std::int64_t start, std::int64_t count) {
    if (start < 0 || count < 1)
        return "";
    if (auto text = element.stringForRange({start, count}))
        return text;
    if (auto whole = element.value())
        return sliceInUnit(*whole, element.offsetUnit(), start, count);
    return std::nullopt;
}

CaretContext CaretReader::caretContext(std::string_view text, std::int64_t selectionLocation,
                                       std::int64_t selectionLength) {
    const auto units = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const std::int64_t count = units.length();
    const auto location = std::clamp<std::int64_t>(selectionLocation, 0, count);
    const auto length = std::max<std::int64_t>(selectionLength, 0);
    // Both are at most the text's length here, so the sum cannot overflow.
    const auto afterStart = std::min(location + std::min(length, count), count);
    const auto beforeStart = std::max<std::int64_t>(location - kBeforeWindow, 0);
    const auto afterEnd = std::min(afterStart + kAfterWindow, count);
    return {
        utf8(
            unitsBetween(units, static_cast<int32_t>(beforeStart), static_cast<int32_t>(location))),
        utf8(unitsBetween(units, static_cast<int32_t>(afterStart), static_cast<int32_t>(afterEnd))),
        std::nullopt};
}

}  // namespace korvane
