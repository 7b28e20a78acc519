#include "dictation/seam/model_seam_pass.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/testing/engine_fixture.h"
#include "dictation/seam/seam_prompt.h"

namespace korvane {
namespace {

using InsertionSeamDecision = InsertionSeam::Decision;
using InsertionSeamPlan = InsertionSeam::Plan;
using Sep = InsertionSeam::Separator;
using Case = InsertionSeam::LetterCase;
using End = InsertionSeam::TerminatorAction;

class ModelSeamPassTest : public ::testing::Test {
protected:
    InsertionSeamPlan resolve(InsertionSeamPlan plan, bool modelAllowed = true,
                              std::optional<std::string> before = std::string("I went to the "),
                              std::optional<std::string> after = std::string()) {
        std::optional<InsertionSeamPlan> result;
        pass.resolveSeam(plan, "Store.", before, after, modelAllowed,
                         [&](InsertionSeamPlan resolved) { result = resolved; });
        EXPECT_TRUE(result);
        return result.value_or(InsertionSeamPlan{});
    }
    std::string logged() const {
        std::string text;
        for (const auto& message : log.messages())
            text += message + "\n";
        return text;
    }

    testing::LogCapture log{"Seam"};
    testing::EngineFixture fixture;
    ModelSeamPass pass{fixture.factory, fixture.settings};
};

InsertionSeamPlan uncertainPlan(std::set<InsertionSeamDecision> uncertain) {
    InsertionSeamPlan plan;
    plan.separator = Sep::space;
    plan.letterCase = Case::upper;
    plan.terminator = End::keep;
    plan.uncertain = std::move(uncertain);
    return plan;
}

TEST_F(ModelSeamPassTest, OnlyUncertainDecisionsTakeTheModelsAnswer) {
    fixture.useRemote(testing::ScriptedPolishEngine::answering(
        "<think>hm</think>sep: \"none\" case=LOWER END = `drop`"));
    const InsertionSeamPlan resolved = resolve(
        uncertainPlan({InsertionSeamDecision::firstLetter, InsertionSeamDecision::terminator}));
    EXPECT_EQ(resolved.separator, Sep::space);  // the rules were sure of it
    EXPECT_EQ(resolved.letterCase, Case::lower);
    EXPECT_EQ(resolved.terminator, End::drop);
    ASSERT_EQ(fixture.remote->calls.size(), 1u);
    EXPECT_EQ(fixture.remote->calls[0].system, seamArbitrationPrompt());
    EXPECT_EQ(
        fixture.remote->calls[0].text,
        "BEFORE: \u27E6I went to the \u27E7\nFRAGMENT: \u27E6Store.\u27E7\nAFTER: \u27E6\u27E7");
    EXPECT_EQ(fixture.lastTimeout, std::chrono::seconds(8));
    EXPECT_NE(logged().find("Seam rules sep=space case=upper end=keep \u2192 model answered "
                            "sep=none case=lower end=drop"),
              std::string::npos);

    // Only END readable: only the terminator changes; a narrow no-break space the rules chose
    // stays unless the leading decision is uncertain.
    fixture.useRemote(testing::ScriptedPolishEngine::answering("whatever END=drop"));
    InsertionSeamPlan narrow =
        uncertainPlan({InsertionSeamDecision::leading, InsertionSeamDecision::terminator});
    narrow.separator = Sep::narrowNoBreakSpace;
    const InsertionSeamPlan onlyEnd = resolve(narrow);
    EXPECT_EQ(onlyEnd.separator, Sep::narrowNoBreakSpace);
    EXPECT_EQ(onlyEnd.terminator, End::drop);
}

TEST_F(ModelSeamPassTest, EveryProblemKeepsTheRulesPlanWithOneLogLine) {
    const InsertionSeamPlan plan = uncertainPlan({InsertionSeamDecision::leading});
    // Nothing uncertain: unchanged, unasked, unlogged.
    fixture.useRemote(testing::ScriptedPolishEngine::answering("SEP=none"));
    EXPECT_EQ(resolve(uncertainPlan({})), uncertainPlan({}));
    EXPECT_FALSE(fixture.remote);
    EXPECT_TRUE(log.messages().empty());

    EXPECT_EQ(resolve(plan, false), plan);
    EXPECT_EQ(resolve(plan, true, std::nullopt, std::nullopt), plan);
    // An empty text after the caret is something to read.
    InsertionSeamPlan spaced = plan;
    spaced.separator = Sep::none;
    EXPECT_EQ(resolve(plan, true, std::nullopt, std::string()), spaced);
    fixture.useRemote(testing::ScriptedPolishEngine::answering("no idea"));
    EXPECT_EQ(resolve(plan), plan);
    fixture.useRemote(
        testing::ScriptedPolishEngine::failing(polishEngineError(PolishEngineError::timedOut)));
    EXPECT_EQ(resolve(plan), plan);
    const std::string text = logged();
    EXPECT_NE(text.find("Seam pass skipped: no model ran on this dictation"), std::string::npos);
    EXPECT_NE(text.find("Seam pass skipped: nothing readable around the caret"), std::string::npos);
    EXPECT_NE(text.find("Seam pass unparseable"), std::string::npos);
    EXPECT_NE(text.find("Seam pass skipped (The LLM server didn't respond in time.)"),
              std::string::npos);

    // A server on the local network never sees the document's text.
    auto models = fixture.settings.remoteModels.get();
    models[0].host = "http://192.168.1.20";
    fixture.settings.remoteModels.set(models);
    fixture.remote.reset();
    EXPECT_EQ(resolve(plan), plan);
    EXPECT_FALSE(fixture.remote);
    EXPECT_NE(logged().find("isn't on this computer"), std::string::npos);
    fixture.builtinInstalled = false;
    fixture.settings.cleanupEngineID.set("builtin");
    EXPECT_EQ(resolve(plan), plan);
    EXPECT_NE(logged().find("the Cleanup engine isn't ready"), std::string::npos);
}

TEST(SeamRequestTest, TextsAreCutAndFreedOfTheBrackets) {
    const std::string fragment = std::string(40, 'a') + "b" + std::string(40, 'c');
    EXPECT_EQ(
        seamRequest(fragment, std::string(70, 'x') + "\u27E6y", "\u27E7" + std::string(40, 'z')),
        "BEFORE: \u27E6" + std::string(59, 'x') + "y\u27E7\nFRAGMENT: \u27E6" +
            std::string(40, 'a') + " \u2026 " + std::string(40, 'c') + "\u27E7\nAFTER: \u27E6" +
            std::string(30, 'z') + "\u27E7");
    EXPECT_EQ(seamAnswerValue("SEP", "sep   :   'Space'!"), "space");
    EXPECT_EQ(seamAnswerValue("CASE", "CASE upper"), std::nullopt);
    EXPECT_EQ(seamAnswerValue("END", "END=42"), std::nullopt);
    EXPECT_TRUE(parseSeamAnswer("SEP=maybe CASE=sure").unparseable());
    EXPECT_EQ(describeSeamAnswer(parseSeamAnswer("case=keep")), "sep=\u2014 case=keep end=\u2014");
    EXPECT_EQ(seamArbitrationPrompt().size(), 2955u);
    EXPECT_EQ(characterCount(seamArbitrationPrompt()), 2816u);
}

}  // namespace
}  // namespace korvane
