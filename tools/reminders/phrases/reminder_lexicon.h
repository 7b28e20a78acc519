#pragma once

// ReminderLexicon: the word tables of the reminder grammar in English, German, Spanish, French,
// Italian, Portuguese, Polish and Ukrainian, and in Chinese, Japanese and Korean, with the readers
// that turn a matched word or number into a value. Keys are lower case with single spaces, as
// ReminderMatch::group gives a group's text. Each table is built once, on first use (safe when
// threads race for it), and never changed. Any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/reminders/phrases/reminder_facts.h"

namespace korvane {

class ReminderLexicon {
public:
    // What a word after a clock time means: a part of the day, or the morning or afternoon half.
    struct MeridiemWord {
        enum class Kind { daypart, am, pm };
        Kind kind = Kind::am;
        ReminderDaypart daypart = ReminderDaypart::morning;  // for `daypart`
    };

    // The eight alphabetic languages, by their codes.
    static constexpr std::string_view kLanguages[] = {"en", "de", "es", "fr",
                                                      "it", "pt", "pl", "uk"};

    // A decimal number ("1,5" and "1.5" read 1.5), a number word of any of the eight languages
    // ("a couple of" reads 2), a Korean number or native hour word, or Chinese digits.
    static std::optional<double> amount(const std::u16string& text);
    // 0 to 24: digits (25 is no hour, and no word table is tried), an hour word ("sieben",
    // "сьому", "열두"), or Chinese digits up to 24.
    static std::optional<int> hour(const std::u16string& text);
    // Chinese digit characters and 十: "十五" 15, "二十三" 23, "两" 2; "二三" and "一百" none.
    static std::optional<int> chineseNumber(const std::u16string& text);
    // 1 = Sunday ... 7 = Saturday, from any of the eight languages' weekday words.
    static std::optional<int> weekday(const std::u16string& word);
    // The same from one language's words only.
    static std::optional<int> weekday(const std::u16string& word, std::string_view language);

    static std::optional<ReminderFacts::Unit> unit(const std::u16string& word);
    static std::optional<ReminderFacts::Unit> eastAsianUnit(const std::u16string& word);
    static std::optional<int> minuteWord(const std::u16string& word);
    static std::optional<int> month(const std::u16string& word);
    static std::optional<MeridiemWord> meridiem(const std::u16string& word);
    static std::optional<ReminderDaypart> daypart(const std::u16string& word);
    static std::optional<int> pluralWeekday(const std::u16string& word);
    // The Chinese, then the Japanese, then the Korean weekday characters.
    static std::optional<int> eastAsianWeekday(const std::u16string& character);
    enum class Script { chinese, japanese, korean };
    // The weekday characters of one script only.
    static std::optional<int> eastAsianWeekday(const std::u16string& character, Script script);
    // Whether `word` is one of the East Asian morning words (午前, 上午, 오전, ...).
    static bool isEastAsianMorning(const std::u16string& word);

    // The keys the grammar builds its alternations from.
    static std::vector<std::u16string> numberWordKeys();
    static std::vector<std::u16string> hourWordKeys();  // with the Ukrainian accusative ones
    static std::vector<std::u16string> minuteWordKeys();
    static std::vector<std::u16string> monthKeys();
    static std::vector<std::u16string> unitKeys();
    static std::vector<std::u16string> unitKeysWithoutBareHour();
    static std::vector<std::u16string> meridiemKeys();
    static std::vector<std::u16string> daypartKeys();
    static std::vector<std::u16string> weekdayKeys();  // all eight languages together
    static std::vector<std::u16string> weekdayKeys(std::string_view language);
    static std::vector<std::u16string> pluralWeekdayKeys();
    static std::vector<std::u16string> koreanNumberKeys();
    static std::vector<std::u16string> koreanHourKeys();
    static std::vector<std::u16string> eastAsianDaypartKeys();
    // The East Asian part-of-day words with their parts, longest key first.
    static const std::vector<std::pair<std::u16string, ReminderDaypart>>&
    eastAsianDaypartsLongestFirst();
};

}  // namespace korvane
