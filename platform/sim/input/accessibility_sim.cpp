#include "platform/sim/input/accessibility_sim.h"

#include <unicode/unistr.h>

#include <utility>

namespace korvane::platform {
namespace {

// The field's text in its own unit.
icu::UnicodeString unitsOf(const SimTextField& field) {
    return icu::UnicodeString::fromUTF8(field.text);
}

std::int64_t lengthIn(const SimTextField& field) {
    const auto units = unitsOf(field);
    return field.unit == TextOffsetUnit::utf16 ? units.length() : units.countChar32();
}

std::string slice(const SimTextField& field, std::int64_t start, std::int64_t end) {
    const auto units = unitsOf(field);
    int32_t from = static_cast<int32_t>(start), to = static_cast<int32_t>(end);
    if (field.unit == TextOffsetUnit::codePoint) {
        from = units.moveIndex32(0, from);
        to = units.moveIndex32(0, to);
    }
    std::string text;
    icu::UnicodeString(units, from, to - from).toUTF8String(text);
    return text;
}

class SimElement final : public AccessibleElement {
public:
    explicit SimElement(std::shared_ptr<SimTextField> field) : field_(std::move(field)) {}

    TextOffsetUnit offsetUnit() const override { return field_->unit; }
    std::optional<std::string> role() override {
        return field_->gone ? std::nullopt : field_->role;
    }

    AccessibilityResult<TextSpan> selectedTextRange() override {
        field_->requests.push_back("selectedTextRange");
        if (field_->gone)
            return {AccessibilityStatus::invalidElement, std::nullopt};
        if (field_->selectionStatus != AccessibilityStatus::success)
            return {field_->selectionStatus, std::nullopt};
        if (!field_->selectionIsRange)
            return {AccessibilityStatus::success, std::nullopt};
        return {AccessibilityStatus::success, field_->selection};
    }
    std::optional<std::int64_t> numberOfCharacters() override {
        field_->requests.push_back("numberOfCharacters");
        if (field_->gone)
            return std::nullopt;
        if (field_->reportedLength)
            return *field_->reportedLength;
        return lengthIn(*field_);
    }
    std::optional<std::string> stringForRange(TextSpan range) override {
        field_->requests.push_back("stringForRange " + std::to_string(range.location) + " " +
                                   std::to_string(range.length));
        const auto length = lengthIn(*field_);
        if (field_->gone || !field_->answersStringForRange || range.location < 0 ||
            range.length < 0 || range.location > length) {
            return std::nullopt;
        }
        // A range past the end is cut there, as the desktop's text interface does.
        return slice(*field_, range.location,
                     range.location + std::min(range.length, length - range.location));
    }
    std::optional<std::string> value() override {
        field_->requests.push_back("value");
        if (field_->gone || !field_->answersValue)
            return std::nullopt;
        return field_->text;
    }
    std::optional<std::int64_t> insertionPointLineNumber() override {
        field_->requests.push_back("insertionPointLineNumber");
        return field_->gone ? std::nullopt : field_->insertionPointLine;
    }
    std::optional<std::int64_t> lineForIndex(std::int64_t index) override {
        field_->requests.push_back("lineForIndex " + std::to_string(index));
        if (field_->gone || !field_->lineForIndex)
            return std::nullopt;
        return field_->lineForIndex(index);
    }

private:
    std::shared_ptr<SimTextField> field_;
};

std::unique_ptr<AccessibleElement> elementOf(const std::shared_ptr<SimTextField>& field) {
    if (!field)
        return nullptr;
    return std::make_unique<SimElement>(field);
}

}  // namespace

std::unique_ptr<AccessibleElement> AccessibilitySim::focusedElement() {
    return elementOf(systemFocus);
}

AccessibilityStatus AccessibilitySim::exposeTree(const AccessibleApplication& application) {
    exposeRequests.push_back(application.pid);
    if (focusAfterExpose)
        systemFocus = focusAfterExpose;
    return exposeStatus;
}

std::unique_ptr<AccessibleElement> AccessibilitySim::focusedElement(
    const AccessibleApplication& application) {
    const auto found = applicationFocus.find(application.pid);
    return found == applicationFocus.end() ? nullptr : elementOf(found->second);
}

}  // namespace korvane::platform
