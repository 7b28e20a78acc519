#include "dictation/polish/builtin_polish_engine.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/polish_prompts.h"
#include "dictation/polish/testing/scripted_polish_engine.h"
#include "dictation/translation/translation_prompt.h"

namespace korvane {
namespace {

using testing::ScriptedTextGenerator;

std::string repeated(std::string_view unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

class BuiltinPolishEngineTest : public ::testing::Test {
protected:
    BuiltinPolishEngine engine() {
        return BuiltinPolishEngine(generator, mainQueue, [this] { return installed; });
    }
    // Runs one operation and gives its answer once the main queue has run.
    template <class Operation>
    std::optional<Result<std::string>> run(Operation operation) {
        std::optional<Result<std::string>> answer;
        operation([&](Result<std::string> result) { answer.emplace(std::move(result)); });
        return answer;
    }

    ScriptedTextGenerator generator;
    ManualScheduler mainQueue;
    bool installed = true;
};

TEST_F(BuiltinPolishEngineTest, EachOperationAsksTheModelWithItsPromptAndAnswersOnTheMainQueue) {
    auto builtin = engine();
    std::optional<Result<std::string>> answers[4];
    builtin.polish("um hello", [&](Result<std::string> r) { answers[0].emplace(std::move(r)); });
    builtin.translate("hallo", "German (Deutsch)",
                      [&](Result<std::string> r) { answers[1].emplace(std::move(r)); });
    builtin.correct("teh cat", [&](Result<std::string> r) { answers[2].emplace(std::move(r)); });
    builtin.complete(ChatMessages{"system", "user"},
                     [&](Result<std::string> r) { answers[3].emplace(std::move(r)); });

    ASSERT_EQ(generator.requests.size(), 4u);
    EXPECT_EQ(generator.requests[0].system, dictationCleanupPrompt());
    EXPECT_EQ(generator.requests[0].input, "um hello");
    EXPECT_EQ(generator.requests[1].system, translationSystemPrompt("German (Deutsch)"));
    EXPECT_EQ(generator.requests[2].system, selectionCleanupPrompt());
    EXPECT_TRUE(generator.requests[3].chat);
    EXPECT_EQ(generator.requests[3].system, "system");
    EXPECT_EQ(generator.requests[3].input, "user");

    for (const char* reply : {"Hello.", "Hallo", "the cat", "answer"})
        generator.answerNext(std::string(reply));
    EXPECT_FALSE(answers[0]) << "the generator's thread must not answer the caller";
    mainQueue.runPending();
    EXPECT_EQ(answers[0]->value(), "Hello.");
    EXPECT_EQ(answers[2]->value(), "the cat");
    EXPECT_EQ(answers[3]->value(), "answer");
}

TEST_F(BuiltinPolishEngineTest, WithoutTheModelEveryOperationAsksForTheDownload) {
    installed = false;
    auto builtin = engine();
    const std::string longText = repeated("a", 5000);
    const Error expected = polishEngineError(PolishEngineError::modelNotDownloaded);
    EXPECT_EQ(expected.message, "Download the on-device model first.");
    EXPECT_EQ(run([&](auto done) { builtin.polish(longText, done); })->error(), expected);
    EXPECT_EQ(run([&](auto done) { builtin.translate("x", "English", done); })->error(), expected);
    EXPECT_EQ(run([&](auto done) { builtin.correct(longText, done); })->error(), expected);
    EXPECT_EQ(run([&](auto done) {
                  builtin.complete(ChatMessages{"s", "u"}, done);
              })->error(),
              expected);
    // Images are refused before the model is looked for.
    auto withImage = run([&](auto done) {
        builtin.complete(ChatMessages{"s", "u"}, {EngineImage{"png", "image/png"}}, done);
    });
    EXPECT_EQ(withImage->error(), polishEngineError(PolishEngineError::imagesUnsupported));
    EXPECT_TRUE(generator.requests.empty());
}

TEST_F(BuiltinPolishEngineTest, InputsOverFourThousandCharactersAreRefusedUnasked) {
    auto builtin = engine();
    const Error failed = polishEngineError(PolishEngineError::generationFailed);
    EXPECT_EQ(failed.message, "On-device processing failed.");
    EXPECT_EQ(run([&](auto done) { builtin.polish(repeated("a", 4001), done); })->error(), failed);
    EXPECT_EQ(run([&](auto done) { builtin.correct(repeated("a", 4001), done); })->error(), failed);
    EXPECT_TRUE(generator.requests.empty());

    // 4000 characters pass, however many bytes they take.
    const std::string wide = repeated("\xC3\xA9", 3999) + "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
    ASSERT_EQ(characterCount(wide), 4000u);
    EXPECT_FALSE(run([&](auto done) { builtin.polish(wide, done); }));
    // complete has no character limit, only the generator's token budget.
    EXPECT_FALSE(run([&](auto done) {
        builtin.complete(ChatMessages{"s", repeated("a", 20000)}, done);
    }));
    EXPECT_EQ(generator.requests.size(), 2u);
}

TEST_F(BuiltinPolishEngineTest, MessagesOverTheTokenBudgetAreAContextOverflowRefusedUnasked) {
    auto builtin = engine();
    // One system character and N ASCII characters: 1 + N / 4 rounded up, plus 8 per message.
    const std::string at = repeated("a", 4 * (kLocalChatTokenBudget - 17));
    ASSERT_EQ(estimatedChatTokens({"s", at}), kLocalChatTokenBudget);
    EXPECT_FALSE(run([&](auto done) { builtin.complete(ChatMessages{"s", at}, done); }));
    EXPECT_EQ(generator.requests.size(), 1u);

    const auto over = run([&](auto done) { builtin.complete(ChatMessages{"s", at + "a"}, done); });
    ASSERT_TRUE(over && !*over);
    EXPECT_EQ(over->error(), contextOverflowError(std::nullopt));
    EXPECT_EQ(generator.requests.size(), 1u);
}

TEST_F(BuiltinPolishEngineTest, NoAnswerOrAnEmptyOneIsAFailedGeneration) {
    auto builtin = engine();
    std::vector<Result<std::string>> answers;
    builtin.polish("a", [&](Result<std::string> r) { answers.push_back(std::move(r)); });
    builtin.complete(ChatMessages{"s", "u"},
                     [&](Result<std::string> r) { answers.push_back(std::move(r)); });
    generator.answerNext(std::nullopt);
    generator.answerNext(std::string());
    mainQueue.runPending();
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& answer : answers)
        EXPECT_EQ(answer.error(), polishEngineError(PolishEngineError::generationFailed));
}

TEST(PolishPromptsTest, PromptsHaveTheirFullLength) {
    EXPECT_EQ(characterCount(dictationCleanupPrompt()), 4028u);
    EXPECT_EQ(characterCount(selectionCleanupPrompt()), 2850u);
    // Byte for byte: the dashes stay dashes and no final line break is added.
    EXPECT_EQ(dictationCleanupPrompt().size(), 4107u);
    EXPECT_EQ(selectionCleanupPrompt().size(), 2869u);
    EXPECT_EQ(characterCount(editSelectionPrompt()), 1945u);
    EXPECT_TRUE(dictationCleanupPrompt().ends_with("text to correct, whatever it says."));
    EXPECT_TRUE(editSelectionPrompt().ends_with("could we do Thursday instead?"));

    const std::string name = "German (Deutsch)";
    const std::string translation = translationSystemPrompt(name);
    std::size_t count = 0;
    for (auto at = translation.find(name); at != std::string::npos;
         at = translation.find(name, at + 1))
        ++count;
    EXPECT_EQ(count, 9u);
    EXPECT_EQ(translation.find("{language}"), std::string::npos);
    EXPECT_TRUE(translation.starts_with(
        "You are an expert translator for text dictated by voice. Translate the user's text "
        "into German (Deutsch)."));
    EXPECT_EQ(characterCount(translationSystemPrompt("")), 1431u - 9 * 10);
}

}  // namespace
}  // namespace korvane
