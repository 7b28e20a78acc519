#include "tools/reminders/phrases/reminder_match.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>

namespace korvane {

bool isReminderSpace(UChar32 c) {
    if (c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r')
        return true;
    const int8_t type = u_charType(c);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

std::u16string reminderGroupText(const icu::UnicodeString& text) {
    icu::UnicodeString lower(text);
    lower.toLower(icu::Locale::getRoot());
    std::u16string result;
    result.reserve(static_cast<std::size_t>(lower.length()));
    bool space = false;
    for (int32_t i = 0; i < lower.length();) {
        const UChar32 c = lower.char32At(i);
        i += U16_LENGTH(c);
        if (isReminderSpace(c)) {
            space = true;
            continue;
        }
        if (space && !result.empty())
            result.push_back(u' ');
        space = false;
        if (U_IS_BMP(c)) {
            result.push_back(static_cast<char16_t>(c));
        } else {
            result.push_back(static_cast<char16_t>(U16_LEAD(c)));
            result.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        }
    }
    return result;
}

std::optional<std::u16string> ReminderMatch::group(std::string_view name) const {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t number =
        pattern_.groupNumberFromName(name.data(), static_cast<int32_t>(name.size()), status);
    if (U_FAILURE(status) || number < 0 || static_cast<std::size_t>(number) >= groups_.size())
        return std::nullopt;
    const auto [start, end] = groups_[static_cast<std::size_t>(number)];
    if (start < 0 || end - start < 1)
        return std::nullopt;
    return reminderGroupText(icu::UnicodeString(text_, start, end - start));
}

std::u16string ReminderMatch::whole() const {
    icu::UnicodeString lower(text_, start(), length());
    lower.toLower(icu::Locale::getRoot());
    return std::u16string(lower.getBuffer(), static_cast<std::size_t>(lower.length()));
}

}  // namespace korvane
