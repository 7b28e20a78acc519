#include "tools/reminders/phrases/reminder_phrase_parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using testing::berlinCalendar;
using testing::dueAfter;
using testing::localTime;

// A due `day` days after today at `hour`:`minute`, or on that day alone without an hour.
struct PhraseDue {
    PhraseDue(int day, std::optional<int> hour = std::nullopt, int minute = 0)
        : day(day), hour(hour), minute(minute) {}
    int day;
    std::optional<int> hour;
    int minute;
};

struct PhraseCase {
    PhraseCase(const char* phrase, const char* title, std::optional<PhraseDue> due = std::nullopt,
               std::optional<ReminderRepeat> repeats = std::nullopt)
        : phrase(phrase), title(title), due(due), repeats(repeats) {}
    const char* phrase;
    const char* title;
    std::optional<PhraseDue> due;
    std::optional<ReminderRepeat> repeats;
};

// Wednesday 10 June 2026, 10:00:40 in Berlin.
const WallTime kPhraseWednesday = localTime(2026, 6, 10, 10, 0, 40);

void expectPhrase(const PhraseCase& c, WallTime now) {
    const ReminderCalendar calendar = berlinCalendar();
    const ReminderDraft draft = parseReminderPhrase(c.phrase, now, calendar);
    EXPECT_EQ(draft.title, c.title) << c.phrase;
    EXPECT_EQ(draft.repeats, c.repeats) << c.phrase;
    if (!c.due) {
        EXPECT_FALSE(draft.due) << c.phrase;
        return;
    }
    EXPECT_EQ(draft.due, dueAfter(now, c.due->day, c.due->hour, c.due->minute)) << c.phrase;
}

TEST(ReminderPhraseParserTest, CutsRequestWordsAndConsumedWordsFromTheTitle) {
    const PhraseCase cases[] = {
        {"remind me to call mom tomorrow at 5", "Call mom", PhraseDue{1, 17}},
        {"tomorrow remind me to water the plants", "Water the plants", PhraseDue{1}},
        {"remind me tomorrow at 5", "Reminder", PhraseDue{1, 17}},
        {"buy milk", "Buy milk"},
        {"don\u2019t forget to call the bank", "Call the bank"},
        {"call O\u2019Brien", "Call O\u2019Brien"},
        {"우유 사라고 알려줘", "우유 사기"},
        {"3 eggs", "3 eggs"},
        {"Buy bread", "Buy bread"},
        {"iphone case", "Iphone case"},
        {"\u00dfe fegen", "SSe fegen"},
        {"call mom , please !", "Call mom, please"},
        {"call mom tomorrow about rent", "Call mom about rent", PhraseDue{1}},
        {"call mom to remind me of the keys", "Call mom to remind me of the keys"},
        {"hey korvane, remind me to stretch", "Stretch"},
        {"erinnere mich bitte daran, dass ich die Miete zahle", "Ich die Miete zahle"},
        {"   \n", "Reminder"},
    };
    for (const PhraseCase& c : cases)
        expectPhrase(c, kPhraseWednesday);
}

TEST(ReminderPhraseParserTest, ReadsOffsetsDatesAndRepeats) {
    const PhraseCase cases[] = {
        {"in a couple of hours check the oven", "Check the oven", PhraseDue{0, 12, 1}},
        {"in 20 minutes tea", "Tea", PhraseDue{0, 10, 21}},
        {"stretch in 2 and a half hours", "Stretch", PhraseDue{0, 12, 31}},
        {"stretch in 2 hours and a half", "Stretch", PhraseDue{0, 12, 31}},
        {"estirarse en 2 horas y media", "Estirarse", PhraseDue{0, 12, 31}},
        {"Blumen gießen in 1,5 Stunden", "Blumen gießen", PhraseDue{0, 11, 31}},
        {"in an hour and a half leave", "Leave", PhraseDue{0, 11, 31}},
        {"pay in 3 weeks", "Pay", PhraseDue{21}},
        {"tea in 10 minutes in 5 minutes", "Tea in 5 minutes", PhraseDue{0, 10, 11}},
        {"3个小时后开会", "开会", PhraseDue{0, 13, 1}},
        {"三天后交报告", "交报告", PhraseDue{3}},
        {"5분 후 전화", "전화", PhraseDue{0, 10, 6}},
        {"every Monday water plants", "Water plants", PhraseDue{5}, ReminderRepeat::weekly},
        {"every Monday every day water", "Every day water", PhraseDue{5}, ReminderRepeat::weekly},
        {"on Sundays call grandma", "Call grandma", PhraseDue{4}, ReminderRepeat::weekly},
        {"sonntags Oma anrufen", "Oma anrufen", PhraseDue{4}, ReminderRepeat::weekly},
        {"щонеділі подзвонити", "Подзвонити", PhraseDue{4}, ReminderRepeat::weekly},
        {"jeden Freitag putzen", "Putzen", PhraseDue{2}, ReminderRepeat::weekly},
        {"every morning stretch", "Stretch", PhraseDue{1, 9}, ReminderRepeat::daily},
        {"take pills daily", "Take pills", PhraseDue{0}, ReminderRepeat::daily},
        {"on the 5th of March dentist", "Dentist", PhraseDue{268}},
        {"am 5. März Zahnarzt", "Zahnarzt", PhraseDue{268}},
        {"el 5 de marzo dentista", "Dentista", PhraseDue{268}},
        {"5 березня стоматолог", "Стоматолог", PhraseDue{268}},
        {"3月5日 歯医者", "歯医者", PhraseDue{268}},
        {"March 5th, 2027 dentist", "Dentist", PhraseDue{268}},
        {"the 35th of May party", "The 35th of May party"},
        {"31 April party", "Party"},
        {"tomorrow morning run", "Run", PhraseDue{1, 9}},
        {"Freitag putzen", "Freitag putzen"},
        {"am Freitag putzen", "Putzen", PhraseDue{2}},
        {"next Friday lunch", "Lunch", PhraseDue{2}},
        {"Friday lunch", "Lunch", PhraseDue{2}},
        {"来週の月曜日 会議", "会議", PhraseDue{5}},
        {"next week review", "Review", PhraseDue{5}},
        {"this weekend hike", "Hike", PhraseDue{3}},
    };
    for (const PhraseCase& c : cases)
        expectPhrase(c, kPhraseWednesday);
}

TEST(ReminderPhraseParserTest, ReadsClockTimesAndPartsOfTheDay) {
    const PhraseCase cases[] = {
        {"call at 5", "Call", PhraseDue{0, 17}},
        {"call at 5:30", "Call", PhraseDue{0, 17, 30}},
        {"call at 5.30", "Call", PhraseDue{0, 17, 30}},
        {"call at 5h30", "Call", PhraseDue{0, 17, 30}},
        {"call at 17:30", "Call", PhraseDue{0, 17, 30}},
        {"anrufen um 17 Uhr", "Anrufen", PhraseDue{0, 17}},
        {"anrufen 17 Uhr", "Anrufen", PhraseDue{0, 17}},
        {"run at 8 am", "Run", PhraseDue{1, 8}},
        {"read at 8 in the evening", "Read", PhraseDue{0, 20}},
        {"lire à 8 heures du soir", "Lire", PhraseDue{0, 20}},
        {"appeler à 5 heures", "Appeler", PhraseDue{0, 17}},
        {"dinner 8pm", "Dinner", PhraseDue{0, 20}},
        {"dinner 8 p.m.", "Dinner", PhraseDue{0, 20}},
        {"dinner 8:30 pm", "Dinner", PhraseDue{0, 20, 30}},
        {"water plants at 8pm", "Water plants", PhraseDue{0, 20}},
        {"call at 5:30pm", "Call", PhraseDue{0, 17, 30}},
        {"dentist next friday at 9:30am", "Dentist", PhraseDue{2, 9, 30}},
        {"water plants every day at 8pm", "Water plants", PhraseDue{0, 20}, ReminderRepeat::daily},
        {"train 08:30", "Train", PhraseDue{1, 8, 30}},
        {"train 8:30", "Train", PhraseDue{0, 20, 30}},
        {"tea half past 5", "Tea", PhraseDue{0, 17, 30}},
        {"Tee halb 5", "Tee", PhraseDue{0, 16, 30}},
        {"lunch quarter to 12", "Lunch", PhraseDue{0, 11, 45}},
        {"lunch quarter past 12", "Lunch", PhraseDue{0, 12, 15}},
        {"sleep quarter to 1", "Sleep", PhraseDue{1, 0, 45}},
        {"llamar a las 5 y media", "Llamar", PhraseDue{0, 17, 30}},
        {"llamar a las 5 menos cuarto", "Llamar", PhraseDue{0, 16, 45}},
        {"appeler à 5 heures et quart", "Appeler", PhraseDue{0, 17, 15}},
        {"ligar às 5 e trinta", "Ligar", PhraseDue{0, 17, 30}},
        {"cenar a las 8 de la tarde", "Cenar", PhraseDue{0, 20}},
        {"wait at 5 minutes past", "Wait at 5 minutes past"},
        {"lunch at noon", "Lunch", PhraseDue{0, 12}},
        {"sleep at midnight", "Sleep", PhraseDue{1, 0}},
        {"下午3点半开会", "开会", PhraseDue{0, 15, 30}},
        {"一点 盐", "一点 盐"},
        {"3시 회의", "회의", PhraseDue{0, 15}},
        {"read in the evening", "Read", PhraseDue{0, 18}},
        {"read this evening", "Read", PhraseDue{0, 18}},
        {"call at 5 at 6", "Call at 6", PhraseDue{0, 17}},
        {"read tonight", "Read", PhraseDue{0, 20}},
    };
    for (const PhraseCase& c : cases)
        expectPhrase(c, kPhraseWednesday);
}

// Readings kept as the rules give them, though a person might mean otherwise.
TEST(ReminderPhraseParserTest, KeepsTheRulesReadingsWhereTheyDifferFromIntent) {
    // 下周 is read as next week first, so the weekday character 二 stays in the title.
    expectPhrase({"下周二开会", "二开会", PhraseDue{5}}, kPhraseWednesday);
    // On a Friday afternoon the next 9:00 is Saturday's, repeat rule or not.
    const WallTime fridayAfternoon = localTime(2026, 6, 12, 15, 0);
    expectPhrase({"every weekday at 9 standup", "Standup", PhraseDue{1, 9}, ReminderRepeat::weekdays},
                 fridayAfternoon);
}

TEST(ReminderPhraseParserTest, AnOffsetPastTheCalendarGivesNoDue) {
    const PhraseCase cases[] = {
        {"in 99999999999999999999 days nap", "Nap"},
        {"in 9999999999 minutes nap", "Nap"},
        {"in 1000000 months nap", "Nap"},
    };
    for (const PhraseCase& c : cases)
        expectPhrase(c, kPhraseWednesday);
}

TEST(ReminderPhraseParserTest, AVeryLongPasteIsReadAsItsTitle) {
    std::string pasted = "call mom tomorrow ";
    while (pasted.size() < 100'000)
        pasted += "and the plumber ";
    const ReminderDraft draft = parseReminderPhrase(pasted, kPhraseWednesday, berlinCalendar());
    EXPECT_FALSE(draft.due);
    EXPECT_TRUE(draft.title.starts_with("Call mom tomorrow and the plumber"));
}

}  // namespace
}  // namespace korvane
