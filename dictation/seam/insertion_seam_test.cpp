#include "dictation/seam/insertion_seam.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using Plan = InsertionSeam::Plan;
using Separator = InsertionSeam::Separator;
using LetterCase = InsertionSeam::LetterCase;
using TerminatorAction = InsertionSeam::TerminatorAction;
using Decision = InsertionSeam::Decision;

struct SeamCase {
    std::optional<std::string> before;
    std::optional<std::string> after;
    std::optional<std::string> language;
    std::string text;
    Plan expected;
};

std::string describe(const Plan& plan) {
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

Plan plan(Separator separator, LetterCase letterCase = LetterCase::keep,
          std::set<Decision> uncertain = {}) {
    Plan result;
    result.separator = separator;
    result.letterCase = letterCase;
    result.uncertain = std::move(uncertain);
    return result;
}

TEST(InsertionSeamTest, LeadingSeparatorAndFirstLetterAfterRunningText) {
    Plan deleteOne;
    deleteOne.deleteBefore = 1;
    Plan deleteTwo;
    deleteTwo.deleteBefore = 2;
    expectPlans({
        {"Hello", none, none, "world", plan(Separator::space)},
        {"Hello", none, none, "World",
         plan(Separator::space, LetterCase::lower, {Decision::firstLetter})},
        {"Hello", none, "de", "World",
         plan(Separator::space, LetterCase::keep, {Decision::firstLetter})},
        {"Hello ", none, none, ", then", deleteOne},
        {"Hello   ", none, none, ", then", deleteTwo},
        {"Hello\n", none, none, ".", Plan{}},
        {"Bonjour", none, "fr-FR", "?", plan(Separator::narrowNoBreakSpace)},
        {"Bonjour ", none, "fr", "!", Plan{}},
        {"Il a dit \u00AB", none, "en", "oui", plan(Separator::narrowNoBreakSpace)},
        {"He said \"", none, none, "Yes", Plan{}},
        {"He said yes\"", none, none, "and", plan(Separator::space)},
        {"\"", none, none, "and", Plan{}},
        {"x =", none, none, "5", plan(Separator::none, LetterCase::keep, {Decision::leading})},
        {"(", none, none, "aside", Plan{}},
        {"Hello", none, none, ", then", Plan{}},
        {"日本語", none, none, "テキスト", Plan{}},
        {"Hello", none, none, "日本", Plan{}},
    });
}

TEST(InsertionSeamTest, FirstLetterAfterSentenceEndsAbbreviationsAndListMarkers) {
    expectPlans({
        {"It works.", none, none, "then", plan(Separator::space, LetterCase::upper)},
        {"Really?  ", none, none, "yes", plan(Separator::none, LetterCase::upper)},
        {"Cost approx.", none, none, "Ten",
         plan(Separator::space, LetterCase::keep, {Decision::firstLetter})},
        {"Ask J.", none, none, "Next",
         plan(Separator::space, LetterCase::keep, {Decision::firstLetter})},
        {"the U.S.", none, none, "Next",
         plan(Separator::space, LetterCase::keep, {Decision::firstLetter})},
        {"chapter 3.", none, none, "Next",
         plan(Separator::space, LetterCase::keep, {Decision::firstLetter})},
        {"see e.g.", none, none, "Next",
         plan(Separator::space, LetterCase::keep, {Decision::firstLetter})},
        {"рис.", none, none, "Next",
         plan(Separator::space, LetterCase::keep, {Decision::firstLetter})},
        {"- ", none, none, "item", plan(Separator::none, LetterCase::upper)},
        {"* ", none, none, "item", plan(Separator::none, LetterCase::upper)},
        {"\u2022 ", none, none, "item", plan(Separator::none, LetterCase::upper)},
        {"> ", none, none, "item", plan(Separator::none, LetterCase::upper)},
        {"", none, none, "hello", plan(Separator::none, LetterCase::upper)},
        {"  ", none, none, "hello", plan(Separator::none, LetterCase::upper)},
        {"line\n", none, none, "next", plan(Separator::none, LetterCase::upper)},
        {"col\t", none, none, "next", plan(Separator::none, LetterCase::upper)},
        {"don'", none, none, "T", plan(Separator::none, LetterCase::keep, {Decision::firstLetter})},
        {"path/", none, none, "Name",
         plan(Separator::none, LetterCase::lower, {Decision::firstLetter})},
        {"He said \"", none, none, "Yes", Plan{}},
    });
}

TEST(InsertionSeamTest, FirstWordsThatKeepTheirCapital) {
    for (const std::string word : {"NASA", "iPhone", "McDonald", "I'm", "I\u2019ll", "I", "3D"}) {
        expectPlans({{"Hello", none, none, word, plan(Separator::space)}});
    }
    expectPlans({{"Hello", none, none, "\u00C9cole",
                  plan(Separator::space, LetterCase::lower, {Decision::firstLetter})}});
}

TEST(InsertionSeamTest, TerminatorAndTrailingSeparator) {
    const auto terminator = [](TerminatorAction action, Separator trailing,
                               std::set<Decision> uncertain = {}) {
        Plan result;
        result.terminator = action;
        result.trailingSeparator = trailing;
        result.uncertain = std::move(uncertain);
        return result;
    };
    expectPlans({
        {none, " and more", none, "done.", terminator(TerminatorAction::drop, Separator::none)},
        {none, "and", none, "done!",
         terminator(TerminatorAction::drop, Separator::space, {Decision::terminator})},
        {none, "42", none, "done!",
         terminator(TerminatorAction::keep, Separator::space, {Decision::terminator})},
        {none, ".", none, "done.", terminator(TerminatorAction::drop, Separator::none)},
        {none, "Next", none, "done.", terminator(TerminatorAction::keep, Separator::space)},
        {none, ") and", none, "done", terminator(TerminatorAction::keep, Separator::none)},
        {none, ", and", none, "done", terminator(TerminatorAction::keep, Separator::none)},
        {none, "\u00BB", "fr", "oui",
         terminator(TerminatorAction::keep, Separator::narrowNoBreakSpace)},
        {none, "x", none, "(", terminator(TerminatorAction::keep, Separator::none)},
        {none, "本", none, "日本", terminator(TerminatorAction::keep, Separator::none)},
        {none, "", none, "done.", Plan{}},
        {none, "\n", none, "done.", Plan{}},
    });
}

TEST(InsertionSeamTest, AbsentContextAndEmptyTextChangeNothing) {
    expectPlans({
        {none, none, none, "Hello.", Plan{}},
        {"Hello", "world", none, "", Plan{}},
    });
}

TEST(InsertionSeamTest, DecisionsHaveTextValues) {
    for (auto decision : {Decision::leading, Decision::firstLetter, Decision::terminator})
        EXPECT_EQ(seamDecisionFromRawValue(rawValue(decision)), decision);
    EXPECT_EQ(rawValue(Decision::firstLetter), "firstLetter");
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
