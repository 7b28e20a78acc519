#include "dictation/polish/polish_engine_error.h"

#include <gtest/gtest.h>

#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish/testing/engine_fixture.h"

namespace korvane {
namespace {

TEST(PolishEngineErrorTest, CasesWithValuesPutThemInTheirTexts) {
    EXPECT_EQ(httpStatusError(502).message, "The LLM server returned an error (502).");
    EXPECT_EQ(contextOverflowError(8192).message,
              "This conversation is longer than the model's context window (8192 tokens). Set a "
              "larger window for it in Settings \u25B8 Engine Models, or pick a model with more.");
    EXPECT_EQ(contextOverflowError(std::nullopt).message,
              "This conversation is longer than the model's context window. Set the window for "
              "it in Settings \u25B8 Engine Models, or pick a model with more.");
    EXPECT_EQ(localNetworkUnreachableError("nas.local").message,
              "Can't reach nas.local on your local network. If it's running, check that the "
              "firewall on this computer lets Korvane reach it.");
    EXPECT_EQ(underlyingError("Löst {} as is").message, "Löst {} as is");
    EXPECT_EQ(polishEngineErrorMessage(PolishEngineError::claudeCodeSignInRequired),
              "Claude Code isn't signed in. Open Terminal, run \u201Cclaude\u201D, and sign in "
              "once.");

    EXPECT_NE(httpStatusError(500), httpStatusError(502));
    EXPECT_NE(contextOverflowError(4096), contextOverflowError(std::nullopt));
    EXPECT_EQ(polishEngineErrorCase(contextOverflowError(4096)),
              PolishEngineError::contextOverflow);
    EXPECT_EQ(polishEngineErrorCase(underlyingError("x")), PolishEngineError::underlying);
    // The reported window travels with the error, readable without its text.
    EXPECT_EQ(contextOverflowLimit(contextOverflowError(4096)), 4096);
    EXPECT_EQ(contextOverflowLimit(contextOverflowError(std::nullopt)), std::nullopt);
    EXPECT_EQ(contextOverflowLimit(httpStatusError(4096)), std::nullopt);
    EXPECT_EQ(contextOverflowLimit(underlyingError("polish-context-overflow:12")), std::nullopt);
    EXPECT_EQ(polishEngineErrorCase(Error{"connection", "x"}), std::nullopt);
    for (int index = 0; index <= static_cast<int>(PolishEngineError::streamedReply); ++index) {
        const auto error = static_cast<PolishEngineError>(index);
        EXPECT_EQ(polishEngineErrorCase(polishEngineError(error)), error) << index;
    }
}

TEST(PolishEngineErrorTest, TheMissingEngineRefusesEveryJobAtOnce) {
    testing::EngineFixture fixture;
    auto missing =
        fixture.factory.makeEngine("remote:" + Uuid::random().toString(), std::chrono::seconds(30));
    std::vector<Result<std::string>> answers;
    const auto record = [&](Result<std::string> answer) { answers.push_back(std::move(answer)); };
    missing->polish("a", record);
    missing->translate("a", "German", record);
    missing->correct("a", record);
    missing->complete({"s", "u"}, record);
    missing->complete({"s", "u"}, {}, record);
    missing->complete({"s", "u"}, {{"jpeg", "image/jpeg"}}, record);
    ASSERT_EQ(answers.size(), 6u);
    for (std::size_t index = 0; index < 5; ++index)
        EXPECT_EQ(answers[index].error(), polishEngineError(PolishEngineError::notConfigured));
    EXPECT_EQ(answers[5].error(), polishEngineError(PolishEngineError::imagesUnsupported));
}

}  // namespace
}  // namespace korvane
