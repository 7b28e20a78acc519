#pragma once

// Texts with counts in them, written in ICU's message syntax: one catalogue text holds every form
// a count can take, and the plural rules of the locale pick the form for each count.
//
//   English  "{count, plural, one {# word} other {# words}}"
//   Polish   "{count, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}}"
//   French   "{count, plural, one {# mot} many {# de mots} other {# mots}}"  (0 and 1 are "one")
//   Japanese "{count, plural, other {#語}}"
//
// "#" is the count as the locale writes it ("1.234 Wörter" in German). A text may hold more than
// one count, and other values by name: "Exported {count, plural, one {# session} other
// {# sessions}} to {folder}." An apostrophe quotes a following brace, '#' or apostrophe, as ICU
// has it ("'{'" is a brace, "''" an apostrophe); elsewhere it stands for itself ("Don't").
// The pattern is localized whole by the caller, whose localized() refuses a translation with other
// values or an unreadable plural (core/localized.h). Any thread.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace korvane {

// A value of a message, by the name the pattern gives it: a count (which plural arguments and
// "{name, number}" format in the locale's digits) or a text, put in as it stands.
struct MessageValue {
    const char* name;
    std::variant<std::int64_t, std::string> value;
};

// `pattern` formatted with `values` for `locale` (an ICU locale id; empty for the user's format
// locale). A pattern ICU cannot read gives the values alone, joined by spaces, so that what was
// counted still shows; a value the pattern names but is not given shows as its "{name}".
std::string messageText(std::string_view pattern, std::initializer_list<MessageValue> values,
                        std::string_view locale = {});

// The common case: a pattern of one count named "count".
std::string pluralText(std::string_view pattern, std::int64_t count, std::string_view locale = {});

}  // namespace korvane
