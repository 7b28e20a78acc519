#include "tools/reminders/phrases/reminder_lexicon.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "tools/reminders/phrases/reminder_lexicon_tables.h"

namespace korvane {
namespace {

using namespace reminder_words;

template <class Value>
using LexiconTable = std::unordered_map<std::u16string, Value>;

// One table of several lists; a word in more than one keeps the first list's value.
template <class Value>
LexiconTable<Value> lexiconMerged(const std::vector<const WordList<Value>*>& lists) {
    LexiconTable<Value> table;
    for (const auto* list : lists)
        for (const auto& [word, value] : *list)
            table.emplace(word, value);
    return table;
}

template <class Value>
LexiconTable<Value> lexiconIndexed(const WordList<Value>& list) {
    return lexiconMerged<Value>({&list});
}

template <class Value>
std::optional<Value> lexiconFind(const LexiconTable<Value>& table, const std::u16string& word) {
    const auto found = table.find(word);
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

template <class Value>
std::vector<std::u16string> lexiconKeys(const LexiconTable<Value>& table) {
    std::vector<std::u16string> keys;
    keys.reserve(table.size());
    for (const auto& entry : table)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

const LexiconTable<double>& lexiconNumbers() {
    static const LexiconTable<double> table = [] {
        std::vector<const WordList<double>*> lists;
        for (const auto& list : numberWords())
            lists.push_back(&list);
        return lexiconMerged(lists);
    }();
    return table;
}

const LexiconTable<int>& lexiconHours() {
    static const LexiconTable<int> table = [] {
        std::vector<const WordList<int>*> lists;
        for (const auto& list : hourWords())
            lists.push_back(&list);
        return lexiconMerged(lists);
    }();
    return table;
}

const LexiconTable<int>& lexiconAccusativeHours() {
    static const LexiconTable<int> table = lexiconIndexed(ukrainianAccusativeHourWords());
    return table;
}

const LexiconTable<double>& lexiconKoreanNumbers() {
    static const LexiconTable<double> table = lexiconIndexed(koreanNumberWords());
    return table;
}

const LexiconTable<int>& lexiconKoreanHours() {
    static const LexiconTable<int> table = lexiconIndexed(koreanHourWords());
    return table;
}

const std::vector<LexiconTable<int>>& lexiconWeekdays() {
    static const std::vector<LexiconTable<int>> tables = [] {
        std::vector<LexiconTable<int>> made;
        for (const auto& list : weekdayWords())
            made.push_back(lexiconIndexed(list));
        return made;
    }();
    return tables;
}

std::optional<std::size_t> lexiconLanguageIndex(std::string_view language) {
    for (std::size_t i = 0; i < std::size(ReminderLexicon::kLanguages); ++i)
        if (ReminderLexicon::kLanguages[i] == language)
            return i;
    return std::nullopt;
}

bool isLexiconDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Digits with an optional fraction after one dot, nothing around them.
std::optional<double> lexiconDecimal(const std::u16string& text) {
    std::string ascii;
    bool dot = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isLexiconDigit(c)) {
            ascii.push_back(static_cast<char>(c));
        } else if (c == u'.' && !dot && i > 0 && i + 1 < text.size()) {
            dot = true;
            ascii.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    // from_chars reads the dot whatever the process's locale says.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

// An optional sign and digits only.
std::optional<long long> lexiconInteger(const std::u16string& text) {
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        start = 1;
    }
    if (start == text.size())
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!isLexiconDigit(text[i]))
            return std::nullopt;
        // Past any hour or day; the readers only ask whether it lies in a small range.
        if (value > 1'000'000'000)
            return negative ? -value : value;
        value = value * 10 + (text[i] - u'0');
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ReminderLexicon::amount(const std::u16string& text) {
    std::u16string decimal = text;
    std::replace(decimal.begin(), decimal.end(), u',', u'.');
    if (auto number = lexiconDecimal(decimal))
        return number;
    if (auto word = lexiconFind(lexiconNumbers(), text))
        return word;
    if (auto word = lexiconFind(lexiconKoreanNumbers(), text))
        return word;
    if (auto word = lexiconFind(lexiconKoreanHours(), text))
        return static_cast<double>(*word);
    if (auto chinese = chineseNumber(text))
        return static_cast<double>(*chinese);
    return std::nullopt;
}

std::optional<int> ReminderLexicon::hour(const std::u16string& text) {
    if (const auto integer = lexiconInteger(text)) {
        if (*integer < 0 || *integer > 24)
            return std::nullopt;
        return static_cast<int>(*integer);
    }
    if (auto word = lexiconFind(lexiconHours(), text))
        return word;
    if (auto word = lexiconFind(lexiconAccusativeHours(), text))
        return word;
    if (auto word = lexiconFind(lexiconKoreanHours(), text))
        return word;
    if (const auto chinese = chineseNumber(text); chinese && *chinese <= 24)
        return chinese;
    return std::nullopt;
}

std::optional<int> ReminderLexicon::chineseNumber(const std::u16string& text) {
    static const LexiconTable<int> digits = lexiconIndexed(reminder_words::chineseDigits());
    const auto digit = [&](char16_t c) { return lexiconFind(digits, std::u16string(1, c)); };
    if (text.empty())
        return std::nullopt;
    for (const char16_t c : text)
        if (c != u'十' && !digit(c))
            return std::nullopt;
    const auto ten = text.find(u'十');
    if (ten == std::u16string::npos) {
        if (text.size() != 1)
            return std::nullopt;
        return digit(text[0]);
    }
    int tens = 1;
    if (ten == 1) {
        tens = *digit(text[0]);
    } else if (ten > 1) {
        return std::nullopt;
    }
    int units = 0;
    const std::size_t after = text.size() - ten - 1;
    if (after == 1) {
        const auto unit = digit(text[ten + 1]);
        if (!unit)
            return std::nullopt;  // a second 十
        units = *unit;
    } else if (after > 1) {
        return std::nullopt;
    }
    return tens * 10 + units;
}

std::optional<int> ReminderLexicon::weekday(const std::u16string& word) {
    for (const auto& table : lexiconWeekdays())
        if (auto found = lexiconFind(table, word))
            return found;
    return std::nullopt;
}

std::optional<int> ReminderLexicon::weekday(const std::u16string& word,
                                            std::string_view language) {
    const auto index = lexiconLanguageIndex(language);
    if (!index)
        return std::nullopt;
    return lexiconFind(lexiconWeekdays()[*index], word);
}

std::optional<ReminderFacts::Unit> ReminderLexicon::unit(const std::u16string& word) {
    static const LexiconTable<ReminderFacts::Unit> table = lexiconIndexed(unitWords());
    return lexiconFind(table, word);
}

std::optional<ReminderFacts::Unit> ReminderLexicon::eastAsianUnit(const std::u16string& word) {
    static const LexiconTable<ReminderFacts::Unit> table = lexiconIndexed(eastAsianUnitWords());
    return lexiconFind(table, word);
}

std::optional<int> ReminderLexicon::minuteWord(const std::u16string& word) {
    static const LexiconTable<int> table = lexiconIndexed(minuteWords());
    return lexiconFind(table, word);
}

std::optional<int> ReminderLexicon::month(const std::u16string& word) {
    static const LexiconTable<int> table = lexiconIndexed(monthWords());
    return lexiconFind(table, word);
}

std::optional<ReminderLexicon::MeridiemWord> ReminderLexicon::meridiem(
    const std::u16string& word) {
    static const LexiconTable<MeridiemEntry> table = lexiconIndexed(meridiemWords());
    const auto found = lexiconFind(table, word);
    if (!found)
        return std::nullopt;
    return MeridiemWord{static_cast<MeridiemWord::Kind>(found->kind), found->daypart};
}

std::optional<ReminderDaypart> ReminderLexicon::daypart(const std::u16string& word) {
    static const LexiconTable<ReminderDaypart> table = lexiconIndexed(daypartWords());
    return lexiconFind(table, word);
}

std::optional<int> ReminderLexicon::pluralWeekday(const std::u16string& word) {
    static const LexiconTable<int> table = lexiconIndexed(pluralWeekdayWords());
    return lexiconFind(table, word);
}

namespace {

const std::vector<LexiconTable<int>>& lexiconEastAsianWeekdays() {
    static const std::vector<LexiconTable<int>> tables = [] {
        std::vector<LexiconTable<int>> made;
        for (const auto& list : eastAsianWeekdays())
            made.push_back(lexiconIndexed(list));
        return made;
    }();
    return tables;
}

}  // namespace

std::optional<int> ReminderLexicon::eastAsianWeekday(const std::u16string& character) {
    for (const auto& table : lexiconEastAsianWeekdays())
        if (auto found = lexiconFind(table, character))
            return found;
    return std::nullopt;
}

std::optional<int> ReminderLexicon::eastAsianWeekday(const std::u16string& character,
                                                     Script script) {
    return lexiconFind(lexiconEastAsianWeekdays()[static_cast<std::size_t>(script)], character);
}

bool ReminderLexicon::isEastAsianMorning(const std::u16string& word) {
    const auto& words = eastAsianMorningWords();
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::vector<std::u16string> ReminderLexicon::numberWordKeys() {
    return lexiconKeys(lexiconNumbers());
}

std::vector<std::u16string> ReminderLexicon::hourWordKeys() {
    auto keys = lexiconKeys(lexiconHours());
    for (const auto& [word, value] : ukrainianAccusativeHourWords())
        keys.push_back(word);
    return keys;
}

std::vector<std::u16string> ReminderLexicon::minuteWordKeys() {
    return lexiconKeys(lexiconIndexed(minuteWords()));
}

std::vector<std::u16string> ReminderLexicon::monthKeys() {
    return lexiconKeys(lexiconIndexed(monthWords()));
}

std::vector<std::u16string> ReminderLexicon::unitKeys() {
    return lexiconKeys(lexiconIndexed(unitWords()));
}

std::vector<std::u16string> ReminderLexicon::unitKeysWithoutBareHour() {
    auto keys = unitKeys();
    const auto& bare = bareHourUnitWords();
    std::erase_if(keys, [&](const std::u16string& key) {
        return std::find(bare.begin(), bare.end(), key) != bare.end();
    });
    return keys;
}

std::vector<std::u16string> ReminderLexicon::meridiemKeys() {
    return lexiconKeys(lexiconIndexed(meridiemWords()));
}

std::vector<std::u16string> ReminderLexicon::daypartKeys() {
    return lexiconKeys(lexiconIndexed(daypartWords()));
}

std::vector<std::u16string> ReminderLexicon::weekdayKeys() {
    std::vector<std::u16string> keys;
    for (const auto& table : lexiconWeekdays()) {
        auto some = lexiconKeys(table);
        keys.insert(keys.end(), some.begin(), some.end());
    }
    return keys;
}

std::vector<std::u16string> ReminderLexicon::weekdayKeys(std::string_view language) {
    const auto index = lexiconLanguageIndex(language);
    if (!index)
        return {};
    return lexiconKeys(lexiconWeekdays()[*index]);
}

std::vector<std::u16string> ReminderLexicon::pluralWeekdayKeys() {
    return lexiconKeys(lexiconIndexed(pluralWeekdayWords()));
}

std::vector<std::u16string> ReminderLexicon::koreanNumberKeys() {
    return lexiconKeys(lexiconKoreanNumbers());
}

std::vector<std::u16string> ReminderLexicon::koreanHourKeys() {
    return lexiconKeys(lexiconKoreanHours());
}

std::vector<std::u16string> ReminderLexicon::eastAsianDaypartKeys() {
    return lexiconKeys(lexiconIndexed(eastAsianDaypartWords()));
}

const std::vector<std::pair<std::u16string, ReminderDaypart>>&
ReminderLexicon::eastAsianDaypartsLongestFirst() {
    static const std::vector<std::pair<std::u16string, ReminderDaypart>> entries = [] {
        auto made = eastAsianDaypartWords();
        std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) {
            return a.first.size() > b.first.size();
        });
        return made;
    }();
    return entries;
}

}  // namespace korvane
