#pragma once

// ReminderGrammar: the compiled rules of the reminder phrase parser, in the order it runs them:
// 96 rules, each a pattern with a read action that writes what a match says into the phrase's
// facts (true: the words are understood and consumed; false: they stay for later rules and the
// title); 13 commands, the request words ("remind me to", "erinnere mich", "提醒我") that are cut
// from the title; and 5 edges, the joining words and particles trimmed from the title's ends.
// Every pattern is ICU regular-expression syntax, compiled case-insensitive, matched in UTF-16.
//
// Built once, on first use of shared() (threads that race for it wait for one build), and
// read-only after: compiled patterns are used from any thread.

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/reminders/phrases/reminder_facts.h"
#include "tools/reminders/phrases/reminder_match.h"

namespace korvane {

class ReminderGrammar {
public:
    using Read = std::function<bool(const ReminderMatch&, ReminderFacts&)>;
    // Whether the facts already hold what the rule reads, so that its read action refuses every
    // match whatever it says: the parser then spares the rule's scan of the text.
    using Settled = bool (*)(const ReminderFacts&);
    struct Rule {
        std::unique_ptr<icu::RegexPattern> regex;
        Read read;
        Settled settled = nullptr;
    };

    static const ReminderGrammar& shared();

    std::vector<Rule> rules;
    std::vector<std::unique_ptr<icu::RegexPattern>> commands;
    std::vector<std::unique_ptr<icu::RegexPattern>> edges;

    // An alternation of `words`, each matched literally, longest first (equal lengths in text
    // order, so "twenty five" comes before "twenty"), a space matching any white space.
    static icu::UnicodeString alternation(std::vector<std::u16string> words);

    ReminderGrammar();
};

// The named groups the rules share, built from the lexicon (see reminder_grammar.cpp).
struct ReminderGrammarGroups {
    icu::UnicodeString number;       // (?<num>...)
    icu::UnicodeString hour;         // (?<h>...)
    icu::UnicodeString minuteWord;   // (?<mw>...)
    icu::UnicodeString month;        // (?<mon>...)
    icu::UnicodeString unit;         // (?<unit>...)
    icu::UnicodeString unitGuard;    // no unit word follows (the full-hour words may)
    icu::UnicodeString meridiem;     // (?<mer>...)
    icu::UnicodeString daypart;      // (?<part>...)
    icu::UnicodeString weekday;      // (?<wd>...) of all eight languages
    std::map<std::string, icu::UnicodeString> weekdayOf;  // (?<wd>...) of one language
};

// Compiles `pattern` case-insensitive; a pattern that does not compile is a fault of the
// program and stops it.
std::unique_ptr<icu::RegexPattern> compileReminderPattern(const icu::UnicodeString& pattern);

// The rule families, each appended in its order (reminder_date_rules.cpp,
// reminder_time_rules.cpp).
namespace reminder_rules {
using Rules = std::vector<ReminderGrammar::Rule>;
void addWeekdayRepeats(Rules& rules, const ReminderGrammarGroups& groups);    // families 1-3
void addRepeatPhrases(Rules& rules);                                           // family 4
void addOffsets(Rules& rules, const ReminderGrammarGroups& groups);           // families 5-9
void addDates(Rules& rules, const ReminderGrammarGroups& groups);             // families 10-12
void addDaysWithParts(Rules& rules);                                           // family 13
void addPartPhrases(Rules& rules);                                             // family 14
void addQuarterHours(Rules& rules, const ReminderGrammarGroups& groups);      // family 15
void addClockTimes(Rules& rules, const ReminderGrammarGroups& groups);        // families 16-19
void addNoonAndMidnight(Rules& rules);                                         // family 20
void addDayWords(Rules& rules);                                                // families 21-23
void addWeekdays(Rules& rules, const ReminderGrammarGroups& groups);          // families 24-25
void addPartWords(Rules& rules, const ReminderGrammarGroups& groups);         // families 26-27
}  // namespace reminder_rules

}  // namespace korvane
