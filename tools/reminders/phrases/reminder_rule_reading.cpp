#include "tools/reminders/phrases/reminder_rule_reading.h"

namespace korvane::reminder_rules {

std::optional<int> integerOf(const ReminderMatch& match, std::string_view group) {
    const auto value = match.group(group);
    if (!value || value->empty())
        return std::nullopt;
    std::size_t start = 0;
    bool negative = false;
    if ((*value)[0] == u'+' || (*value)[0] == u'-') {
        negative = (*value)[0] == u'-';
        start = 1;
    }
    // The groups read here hold two or four digits; a longer run is no day, hour or year.
    if (start == value->size() || value->size() - start > 9)
        return std::nullopt;
    int number = 0;
    for (std::size_t i = start; i < value->size(); ++i) {
        const char16_t c = (*value)[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c - u'0');
    }
    return negative ? -number : number;
}

icu::UnicodeString replacing(icu::UnicodeString pattern, const icu::UnicodeString& word,
                             const icu::UnicodeString& by) {
    pattern.findAndReplace(word, by);
    return pattern;
}

}  // namespace korvane::reminder_rules
