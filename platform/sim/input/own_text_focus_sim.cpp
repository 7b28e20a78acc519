#include "platform/sim/input/own_text_focus_sim.h"

#include <unicode/unistr.h>

namespace korvane::platform {

std::optional<OwnTextSelection> OwnTextFocusSim::focusedEditableText() const {
    if (!focused)
        return std::nullopt;
    return selection;
}

std::optional<std::string> OwnTextFocusSim::focusedText() const {
    if (!focused)
        return std::nullopt;
    std::string utf8;
    icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(utf8);
    return utf8;
}

bool OwnTextFocusSim::replace(std::int64_t location, std::int64_t length, std::string_view text) {
    const auto size = static_cast<std::int64_t>(this->text.size());
    if (!focused || location < 0 || length < 0 || location + length > size)
        return false;
    const auto utf16 = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    const std::u16string inserted(utf16.getBuffer(), static_cast<std::size_t>(utf16.length()));
    this->text.replace(static_cast<std::size_t>(location), static_cast<std::size_t>(length),
                       inserted);
    selection = {location + static_cast<std::int64_t>(inserted.size()), 0};
    return true;
}

}  // namespace korvane::platform
