#include "dictation/translation/translation_pass.h"

#include <gtest/gtest.h>

#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/testing/engine_fixture.h"

namespace korvane {
namespace {

using testing::EngineCall;
using testing::ScriptedPolishEngine;

class TranslationPassTest : public ::testing::Test {
protected:
    std::optional<PassOutcome> translate(std::string text, std::string code = "de") {
        std::optional<PassOutcome> result;
        bool answered = false;
        pass.translate(std::move(text), std::move(code), [&](std::optional<PassOutcome> out) {
            answered = true;
            result = std::move(out);
        });
        EXPECT_TRUE(answered);
        return result;
    }

    testing::EngineFixture fixture;
    TranslationPass pass{fixture.settings, fixture.factory};
};

TEST_F(TranslationPassTest, TranslatesTheTrimmedTextIntoTheLanguagesPromptName) {
    fixture.useRemote(ScriptedPolishEngine::answering("  Guten Morgen\n"));
    EXPECT_EQ(translate("\n good morning  "), PassOutcome::success("Guten Morgen"));
    EXPECT_EQ(fixture.remote->calls,
              (std::vector<EngineCall>{{"translate", "good morning", "German (Deutsch)"}}));
    EXPECT_EQ(fixture.lastTimeout, TranslationPass::kTimeout);

    translate("hello", "en");
    EXPECT_EQ(fixture.remote->calls.back().system, "English");
}

TEST_F(TranslationPassTest, RefusesBlankAndLongTextsAndReportsEmptyOrFailedAnswers) {
    fixture.useRemote(ScriptedPolishEngine::answering("x"));
    EXPECT_EQ(translate(" \n "), std::nullopt);
    const std::string limit(4000, 'a');
    EXPECT_EQ(translate("\n\n" + limit + "\n\n"), PassOutcome::success("x"));
    EXPECT_EQ(translate(limit + "a"), PassOutcome::failure("The text is too long to process."));
    EXPECT_EQ(fixture.remote->calls.size(), 0u) << "the last engine was never asked";

    fixture.useRemote(ScriptedPolishEngine::answering(" \n"));
    EXPECT_EQ(translate("hello"), PassOutcome::failure("The translation came back empty."));

    // The built-in engine without its model.
    fixture.settings.translationEngineID.set("builtin");
    fixture.builtinInstalled = false;
    EXPECT_EQ(translate("hello"), PassOutcome::failure("Download the on-device model first."));
}

}  // namespace
}  // namespace korvane
