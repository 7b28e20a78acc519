#include "tools/reminders/phrases/reminder_lexicon.h"

#include <gtest/gtest.h>

#include "tools/reminders/phrases/reminder_grammar.h"

namespace korvane {
namespace {

using Lexicon = ReminderLexicon;

TEST(ReminderLexiconTest, ReadsAmounts) {
    const struct {
        const char16_t* text;
        std::optional<double> amount;
    } cases[] = {
        {u"1,5", 1.5},  {u"1.5", 1.5},   {u"twenty five", 25}, {u"a couple of", 2},
        {u"三", 3},     {u"十五", 15},   {u"二十", 20},        {u"二十三", 23},
        {u"十", 10},    {u"两", 2},      {u"二三", std::nullopt}, {u"一百", std::nullopt},
        {u"열", 10},    {u"fünf", 5},    {u"п'ять", 5},        {u"1.", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lexicon::amount(c.text), c.amount);
}

TEST(ReminderLexiconTest, ReadsHours) {
    const struct {
        const char16_t* text;
        std::optional<int> hour;
    } cases[] = {
        {u"7", 7},          {u"25", std::nullopt}, {u"seven", 7},   {u"sieben", 7},
        {u"siete", 7},      {u"sept", 7},          {u"sette", 7},   {u"sete", 7},
        {u"siódmej", 7},    {u"сьомій", 7},        {u"сьому", 7},   {u"열두", 12},
        {u"二十四", 24},    {u"二十五", std::nullopt}, {u"0", 0},  {u"-1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lexicon::hour(c.text), c.hour);
}

TEST(ReminderLexiconTest, LooksWordsUpExactly) {
    EXPECT_EQ(Lexicon::weekday(u"domingo"), 1);
    EXPECT_EQ(Lexicon::weekday(u"domingo", "pt"), 1);
    EXPECT_EQ(Lexicon::weekday(u"freitag", "en"), std::nullopt);
    EXPECT_EQ(Lexicon::unit(u"hrs"), ReminderFacts::Unit::hour);
    EXPECT_EQ(Lexicon::unit(u"h"), ReminderFacts::Unit::hour);
    EXPECT_EQ(Lexicon::unit(u"std"), ReminderFacts::Unit::hour);
    EXPECT_EQ(Lexicon::unit(u"хв"), ReminderFacts::Unit::minute);
    EXPECT_EQ(Lexicon::unit(u"hou"), std::nullopt);
    EXPECT_EQ(Lexicon::meridiem(u"madrugada")->kind, Lexicon::MeridiemWord::Kind::am);
    EXPECT_EQ(Lexicon::meridiem(u"noche")->daypart, ReminderDaypart::evening);
    EXPECT_EQ(Lexicon::meridiem(u"noite")->daypart, ReminderDaypart::evening);
    EXPECT_EQ(Lexicon::meridiem(u"tarde")->daypart, ReminderDaypart::afternoon);
}

TEST(ReminderLexiconTest, AlternationsTryLongerWordsFirstAndEachWordOnce) {
    std::string built;
    ReminderGrammar::alternation({u"twenty", u"a.m.", u"twenty five", u"domingo", u"domingo"})
        .toUTF8String(built);
    EXPECT_EQ(built, "twenty\\s+five|domingo|twenty|a\\.m\\.");
}

}  // namespace
}  // namespace korvane
