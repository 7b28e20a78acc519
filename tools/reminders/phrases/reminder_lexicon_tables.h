#pragma once

// The word lists of ReminderLexicon, as written in the program: each a list of (word, value)
// pairs in its language's order. Merged and indexed by reminder_lexicon.cpp. Internal to the
// phrase grammar.

#include <string>
#include <utility>
#include <vector>

#include "tools/reminders/phrases/reminder_facts.h"

namespace korvane::reminder_words {

template <class Value>
using WordList = std::vector<std::pair<std::u16string, Value>>;

// Amounts of the eight alphabetic languages, in the order English, German, Spanish, French,
// Italian, Portuguese, Polish, Ukrainian.
const std::vector<WordList<double>>& numberWords();
const WordList<double>& koreanNumberWords();
const WordList<int>& koreanHourWords();
// Hours of the eight languages, in the same order.
const std::vector<WordList<int>>& hourWords();
const WordList<int>& ukrainianAccusativeHourWords();
const WordList<int>& minuteWords();
const WordList<ReminderFacts::Unit>& unitWords();
const std::vector<std::u16string>& bareHourUnitWords();
const WordList<ReminderFacts::Unit>& eastAsianUnitWords();
// Weekdays of the eight languages, in the order of ReminderLexicon::kLanguages.
const std::vector<WordList<int>>& weekdayWords();
const WordList<int>& pluralWeekdayWords();
const WordList<int>& monthWords();
// Meridiem words: a part of the day by its case, or am or pm.
struct MeridiemEntry {
    enum class Kind { daypart, am, pm };
    Kind kind;
    ReminderDaypart daypart;
};
const WordList<MeridiemEntry>& meridiemWords();
const WordList<ReminderDaypart>& daypartWords();
const WordList<ReminderDaypart>& eastAsianDaypartWords();
// The Chinese, Japanese and Korean weekday characters, looked up in this order.
const std::vector<WordList<int>>& eastAsianWeekdays();
const WordList<int>& chineseDigits();
const std::vector<std::u16string>& eastAsianMorningWords();

}  // namespace korvane::reminder_words
