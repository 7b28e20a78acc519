#pragma once

// Small readers the rule families share: a group's text as a decimal integer, and adding a rule
// whose pattern is compiled from text. Internal to the phrase grammar.

#include <optional>
#include <string>
#include <string_view>

#include "tools/reminders/phrases/reminder_grammar.h"

namespace korvane::reminder_rules {

// The group's text read as a decimal integer (an optional sign and ASCII digits only); none when
// it took no part or is no such integer.
std::optional<int> integerOf(const ReminderMatch& match, std::string_view group);

inline void add(Rules& rules, const icu::UnicodeString& pattern, ReminderGrammar::Read read,
                ReminderGrammar::Settled settled = nullptr) {
    rules.push_back({compileReminderPattern(pattern), std::move(read), settled});
}

// The facts that a family's read action keeps once they are set, refusing every later match.
inline bool repeatsSettled(const ReminderFacts& facts) {
    return facts.repeats.has_value();
}
inline bool offsetSettled(const ReminderFacts& facts) {
    return facts.offset.has_value();
}
inline bool daySettled(const ReminderFacts& facts) {
    return facts.dayOffset.has_value();
}
inline bool hourSettled(const ReminderFacts& facts) {
    return facts.hour.has_value();
}
inline bool weekdaySettled(const ReminderFacts& facts) {
    return facts.weekday.has_value();
}

// `pattern` with every `word` replaced by `by`, as plain text.
icu::UnicodeString replacing(icu::UnicodeString pattern, const icu::UnicodeString& word,
                             const icu::UnicodeString& by);

}  // namespace korvane::reminder_rules
