#include "dictation/seam/insertion_seam.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using InsertionSeamPlan = InsertionSeam::Plan;
using InsertionSeamSeparator = InsertionSeam::Separator;
using InsertionSeamLetterCase = InsertionSeam::LetterCase;
using InsertionSeamTerminatorAction = InsertionSeam::TerminatorAction;
using InsertionSeamDecision = InsertionSeam::Decision;

struct SeamCase {
    std::optional<std::string> before;
    std::optional<std::string> after;
    std::optional<std::string> language;
    std::string text;
    InsertionSeamPlan expected;
};

std::string describe(const InsertionSeamPlan& plan) {
    std::string text = "separator " + std::to_string(static_cast<int>(plan.separator)) +
                       ", trailing " + std::to_string(static_cast<int>(plan.trailingSeparator)) +
                       ", case " + std::to_string(static_cast<int>(plan.letterCase)) +
                       ", terminator " + std::to_string(static_cast<int>(plan.terminator)) +
                       ", delete " + std::to_string(plan.deleteBefore) + ", uncertain {";
    for (auto decision : plan.uncertain)
        text += std::string(rawValue(decision)) + " ";
    return text + "}";
}

void expectPlans(const std::vector<SeamCase>& cases) {
    for (const auto& c : cases) {
        const auto plan = InsertionSeam::decide(c.text, {c.before, c.after, c.language});
        EXPECT_EQ(plan, c.expected)
            << "before ⟦" << c.before.value_or("<absent>") << "⟧ after ⟦"
            << c.after.value_or("<absent>") << "⟧ text ⟦" << c.text << "⟧ language "
            << c.language.value_or("auto") << "\n  got " << describe(plan);
    }
}

constexpr auto none = std::nullopt;

InsertionSeamPlan plan(InsertionSeamSeparator separator,
                       InsertionSeamLetterCase letterCase = InsertionSeamLetterCase::keep,
                       std::set<InsertionSeamDecision> uncertain = {}) {
    InsertionSeamPlan result;
    result.separator = separator;
    result.letterCase = letterCase;
    result.uncertain = std::move(uncertain);
    return result;
}

TEST(InsertionSeamTest, LeadingSeparatorAndFirstLetterAfterRunningText) {
    InsertionSeamPlan deleteOne;
    deleteOne.deleteBefore = 1;
    InsertionSeamPlan deleteTwo;
    deleteTwo.deleteBefore = 2;
    expectPlans({
        {"Hello", none, none, "world", plan(InsertionSeamSeparator::space)},
        {"Hello", none, none, "World",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::lower,
              {InsertionSeamDecision::firstLetter})},
        {"Hello", none, "de", "World",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"Hello ", none, none, ", then", deleteOne},
        {"Hello   ", none, none, ", then", deleteTwo},
        {"Hello\n", none, none, ".", InsertionSeamPlan{}},
        {"Bonjour", none, "fr-FR", "?", plan(InsertionSeamSeparator::narrowNoBreakSpace)},
        {"Bonjour ", none, "fr", "!", InsertionSeamPlan{}},
        {"Il a dit \u00AB", none, "en", "oui", plan(InsertionSeamSeparator::narrowNoBreakSpace)},
        {"He said \"", none, none, "Yes", InsertionSeamPlan{}},
        {"He said yes\"", none, none, "and", plan(InsertionSeamSeparator::space)},
        {"\"", none, none, "and", InsertionSeamPlan{}},
        {"x =", none, none, "5",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::leading})},
        {"(", none, none, "aside", InsertionSeamPlan{}},
        {"Hello", none, none, ", then", InsertionSeamPlan{}},
        {"日本語", none, none, "テキスト", InsertionSeamPlan{}},
        {"Hello", none, none, "日本", InsertionSeamPlan{}},
    });
}

TEST(InsertionSeamTest, FirstLetterAfterSentenceEndsAbbreviationsAndListMarkers) {
    expectPlans({
        {"It works.", none, none, "then",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::upper)},
        {"Really?  ", none, none, "yes",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"Cost approx.", none, none, "Ten",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"Ask J.", none, none, "Next",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"the U.S.", none, none, "Next",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"chapter 3.", none, none, "Next",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"see e.g.", none, none, "Next",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"рис.", none, none, "Next",
         plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"- ", none, none, "item",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"* ", none, none, "item",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"\u2022 ", none, none, "item",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"> ", none, none, "item",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"", none, none, "hello",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"  ", none, none, "hello",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"line\n", none, none, "next",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"col\t", none, none, "next",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::upper)},
        {"don'", none, none, "T",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::keep,
              {InsertionSeamDecision::firstLetter})},
        {"path/", none, none, "Name",
         plan(InsertionSeamSeparator::none, InsertionSeamLetterCase::lower,
              {InsertionSeamDecision::firstLetter})},
        {"He said \"", none, none, "Yes", InsertionSeamPlan{}},
    });
}

TEST(InsertionSeamTest, FirstWordsThatKeepTheirCapital) {
    for (const std::string word : {"NASA", "iPhone", "McDonald", "I'm", "I\u2019ll", "I", "3D"}) {
        expectPlans({{"Hello", none, none, word, plan(InsertionSeamSeparator::space)}});
    }
    expectPlans({{"Hello", none, none, "\u00C9cole",
                  plan(InsertionSeamSeparator::space, InsertionSeamLetterCase::lower,
                       {InsertionSeamDecision::firstLetter})}});
}

TEST(InsertionSeamTest, TerminatorAndTrailingSeparator) {
    const auto terminator = [](InsertionSeamTerminatorAction action,
                               InsertionSeamSeparator trailing,
                               std::set<InsertionSeamDecision> uncertain = {}) {
        InsertionSeamPlan result;
        result.terminator = action;
        result.trailingSeparator = trailing;
        result.uncertain = std::move(uncertain);
        return result;
    };
    expectPlans({
        {none, " and more", none, "done.",
         terminator(InsertionSeamTerminatorAction::drop, InsertionSeamSeparator::none)},
        {none, "and", none, "done!",
         terminator(InsertionSeamTerminatorAction::drop, InsertionSeamSeparator::space,
                    {InsertionSeamDecision::terminator})},
        {none, "42", none, "done!",
         terminator(InsertionSeamTerminatorAction::keep, InsertionSeamSeparator::space,
                    {InsertionSeamDecision::terminator})},
        {none, ".", none, "done.",
         terminator(InsertionSeamTerminatorAction::drop, InsertionSeamSeparator::none)},
        {none, "Next", none, "done.",
         terminator(InsertionSeamTerminatorAction::keep, InsertionSeamSeparator::space)},
        {none, ") and", none, "done",
         terminator(InsertionSeamTerminatorAction::keep, InsertionSeamSeparator::none)},
        {none, ", and", none, "done",
         terminator(InsertionSeamTerminatorAction::keep, InsertionSeamSeparator::none)},
        {none, "\u00BB", "fr", "oui",
         terminator(InsertionSeamTerminatorAction::keep,
                    InsertionSeamSeparator::narrowNoBreakSpace)},
        {none, "x", none, "(",
         terminator(InsertionSeamTerminatorAction::keep, InsertionSeamSeparator::none)},
        {none, "本", none, "日本",
         terminator(InsertionSeamTerminatorAction::keep, InsertionSeamSeparator::none)},
        {none, "", none, "done.", InsertionSeamPlan{}},
        {none, "\n", none, "done.", InsertionSeamPlan{}},
    });
}

TEST(InsertionSeamTest, AbsentContextAndEmptyTextChangeNothing) {
    expectPlans({
        {none, none, none, "Hello.", InsertionSeamPlan{}},
        {"Hello", "world", none, "", InsertionSeamPlan{}},
    });
}

TEST(InsertionSeamTest, DecisionsHaveTextValues) {
    for (auto decision : {InsertionSeamDecision::leading, InsertionSeamDecision::firstLetter,
                          InsertionSeamDecision::terminator})
        EXPECT_EQ(seamDecisionFromRawValue(rawValue(decision)), decision);
    EXPECT_EQ(rawValue(InsertionSeamDecision::firstLetter), "firstLetter");
    EXPECT_FALSE(seamDecisionFromRawValue("first-letter"));
}

TEST(InsertionSeamTest, TerminatorsAreWholeCharacters) {
    for (const std::string mark : {".", "!", "?", "\u2026", "\u203C", "\u3002", "\u06D4"})
        EXPECT_TRUE(InsertionSeam::isTerminator(mark)) << mark;
    for (const std::string other : {";", ",", "..", ".\u0301", "a"})
        EXPECT_FALSE(InsertionSeam::isTerminator(other)) << other;
}

}  // namespace
}  // namespace korvane
