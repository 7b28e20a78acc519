#include "dictation/polish/polish_passes.h"

#include <gtest/gtest.h>

#include "core/notification_center.h"
#include "core/testing/log_capture.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/polish_prompts.h"
#include "dictation/polish/testing/engine_fixture.h"

namespace korvane {
namespace {

using testing::EngineCall;
using testing::ScriptedPolishEngine;

std::string repeatedText(std::string_view unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

class PolishPassesTest : public ::testing::Test {
protected:
    PolishPassesTest() {
        failures = notifications.observe(std::string(kCleanupDidFailNotification),
                                         [this](const Notification& posted) {
                                             posted_.push_back(posted.userInfo.at("message"));
                                         });
    }

    std::optional<std::string> cleanUp(std::string text) {
        std::optional<std::string> result;
        passes.cleanUpDictation(std::move(text), [&](std::string out) { result = std::move(out); });
        fixture.harness.mainQueue.runPending();
        return result;
    }
    std::optional<PassOutcome> correct(std::string selection) {
        std::optional<PassOutcome> result;
        bool answered = false;
        passes.correctSelection(std::move(selection), [&](std::optional<PassOutcome> out) {
            answered = true;
            result = std::move(out);
        });
        EXPECT_TRUE(answered);
        return result;
    }
    std::optional<PassOutcome> edit(std::string text, std::string instruction) {
        std::optional<PassOutcome> result;
        bool answered = false;
        passes.editSelection(std::move(text), std::move(instruction),
                             [&](std::optional<PassOutcome> out) {
                                 answered = true;
                                 result = std::move(out);
                             });
        EXPECT_TRUE(answered);
        return result;
    }

    testing::EngineFixture fixture;
    NotificationCenter notifications;
    PolishPasses passes{fixture.settings, fixture.factory, notifications};
    Subscription failures;
    std::vector<std::string> posted_;
    korvane::testing::LogCapture log;
};

TEST_F(PolishPassesTest, CleanUpKeepsTheDictationUnlessTheGuardAcceptsTheOutput) {
    const std::string dictation = repeatedText("a", 100);
    fixture.useRemote(ScriptedPolishEngine::answering(repeatedText("b", 170)));
    EXPECT_EQ(cleanUp(dictation), repeatedText("b", 170));
    EXPECT_EQ(fixture.lastTimeout, PolishPasses::kCleanupTimeout);
    EXPECT_EQ(fixture.remote->calls, (std::vector<EngineCall>{{"polish", dictation, ""}}));

    fixture.useRemote(ScriptedPolishEngine::answering(repeatedText("b", 171)));
    EXPECT_EQ(cleanUp(dictation), dictation);
    fixture.useRemote(ScriptedPolishEngine::answering(repeatedText("b", 9)));
    EXPECT_EQ(cleanUp(repeatedText("a", 40)), repeatedText("a", 40));

    const auto messages = log.messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Cleanup discarded (output far longer than the input); keeping original."),
              messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Cleanup AFTER:  <private>"),
              messages.end());

    // An empty dictation is returned without making an engine.
    const int made = fixture.remoteEnginesMade;
    EXPECT_EQ(cleanUp(""), "");
    EXPECT_EQ(fixture.remoteEnginesMade, made);
    EXPECT_TRUE(posted_.empty());
}

TEST_F(PolishPassesTest, ACleanUpFailureKeepsTheTextAndOnlyARemoteOneIsPosted) {
    // The built-in engine: the on-device model gives no answer.
    std::optional<std::string> result;
    passes.cleanUpDictation("hello", [&](std::string out) { result = std::move(out); });
    fixture.generator.answerNext(std::nullopt);
    fixture.harness.mainQueue.runPending();
    EXPECT_EQ(result, "hello");
    EXPECT_TRUE(posted_.empty());
    auto messages = log.messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Cleanup skipped (On-device processing failed.); keeping original."),
              messages.end());

    fixture.useRemote(
        ScriptedPolishEngine::failing(polishEngineError(PolishEngineError::serverUnreachable)));
    EXPECT_EQ(cleanUp("hello"), "hello");
    EXPECT_EQ(posted_, (std::vector<std::string>{"Can't reach the LLM server. Is it running?"}));
}

TEST_F(PolishPassesTest, CorrectionSendsTheCoreAndKeepsTheSelectionsOuterWhiteSpace) {
    for (const char* answer : {"the cat", "  the cat\n", "\nthe cat "}) {
        fixture.useRemote(ScriptedPolishEngine::answering(answer));
        EXPECT_EQ(correct("  teh cat \n"), PassOutcome::success("  the cat \n")) << answer;
        EXPECT_EQ(fixture.remote->calls, (std::vector<EngineCall>{{"correct", "teh cat", ""}}));
    }
    EXPECT_EQ(fixture.lastTimeout, PolishPasses::kCorrectionTimeout);
}

TEST_F(PolishPassesTest, CorrectionReturnsNothingWhenThereIsNothingToChange) {
    fixture.useRemote(ScriptedPolishEngine::answering("teh cat"));
    EXPECT_EQ(correct(" \n\t "), std::nullopt);
    EXPECT_EQ(fixture.remoteEnginesMade, 1) << "the engine is made, never asked";
    EXPECT_EQ(fixture.remote->calls.size(), 0u);

    EXPECT_EQ(correct(" teh cat"), std::nullopt);  // output equals the core
    // Canonically equivalent texts are equal: "é" composed and decomposed.
    fixture.useRemote(ScriptedPolishEngine::answering("cafe\xCC\x81"));
    EXPECT_EQ(correct("caf\xC3\xA9"), std::nullopt);

    fixture.useRemote(ScriptedPolishEngine::answering(" \n "));
    log.clear();
    EXPECT_EQ(correct("teh cat"), std::nullopt);
    EXPECT_EQ(log.messages().back(), "Correction discarded (empty result); keeping the selection.");

    fixture.useRemote(ScriptedPolishEngine::answering(repeatedText("x", 3)));
    EXPECT_EQ(correct(repeatedText("teh ", 20)), std::nullopt);
    EXPECT_EQ(log.messages().back(),
              "Correction discarded (output far shorter than the input); keeping the selection.");
}

TEST_F(PolishPassesTest, CorrectionRefusesLongSelectionsAndReportsEngineFailures) {
    // An emoji of several code points counts as one character.
    const std::string emoji = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
    const std::string fixed = repeatedText(emoji, 3999) + "!";
    fixture.useRemote(ScriptedPolishEngine::answering(fixed));
    EXPECT_EQ(correct(repeatedText(emoji, 4000)), PassOutcome::success(fixed));
    EXPECT_EQ(correct(repeatedText(emoji, 4001)),
              PassOutcome::failure("The text is too long to process."));
    EXPECT_EQ(fixture.remote->calls.size(), 0u) << "the long selection never reached its engine";

    fixture.useRemote(ScriptedPolishEngine::failing(Error{"other", "The request timed out."}));
    EXPECT_EQ(correct("teh"), PassOutcome::failure("The request timed out."));
}

TEST_F(PolishPassesTest, EditSendsTheInstructionAndTextAndKeepsTheAnswerAsItIs) {
    fixture.useRemote(ScriptedPolishEngine::answering(" Bonjour tout le monde \n"));
    EXPECT_EQ(edit("Hello everyone", "translate this into French"),
              PassOutcome::success(" Bonjour tout le monde \n"));
    EXPECT_EQ(fixture.lastTimeout, PolishPasses::kEditTimeout);
    ASSERT_EQ(fixture.remote->calls.size(), 1u);
    EXPECT_EQ(
        fixture.remote->calls[0],
        (EngineCall{"complete", "Instruction: translate this into French\nText:\nHello everyone",
                    std::string(editSelectionPrompt())}));

    const int made = fixture.remoteEnginesMade;
    EXPECT_EQ(edit("text", ""), std::nullopt);
    EXPECT_EQ(edit("", "shorter"), std::nullopt);
    EXPECT_EQ(fixture.remoteEnginesMade, made) << "no engine for empty input";

    fixture.useRemote(ScriptedPolishEngine::answering(""));
    EXPECT_EQ(edit("text", "shorter"), std::nullopt);
    fixture.useRemote(
        ScriptedPolishEngine::failing(polishEngineError(PolishEngineError::serverUnreachable)));
    EXPECT_EQ(edit("text", "shorter"),
              PassOutcome::failure("Can't reach the LLM server. Is it running?"))
        << "the engine's own failure text reaches the caller";
    EXPECT_EQ(log.messages().back(),
              "Edit produced no output (Can't reach the LLM server. Is it running?).");
    fixture.useRemote(ScriptedPolishEngine::failing(Error{"other", "The request timed out."}));
    EXPECT_EQ(edit("text", "shorter"), PassOutcome::failure("The request timed out."));
}

TEST(OuterWhitespaceTest, SplitsLeadingCoreAndTrailingWhiteSpace) {
    struct Case {
        const char* text;
        const char* leading;
        const char* core;
        const char* trailing;
    };
    const Case cases[] = {
        {"  teh cat \n", "  ", "teh cat", " \n"},
        {"word", "", "word", ""},
        {" \t\r\n", " \t\r\n", "", ""},
        {"", "", "", ""},
        {"\xC2\xA0x\xE2\x80\xA8", "\xC2\xA0", "x", "\xE2\x80\xA8"},
    };
    for (const auto& c : cases) {
        const auto parts = splitOuterWhitespace(c.text);
        EXPECT_EQ(parts.leading, c.leading) << c.text;
        EXPECT_EQ(parts.core, c.core) << c.text;
        EXPECT_EQ(parts.trailing, c.trailing) << c.text;
    }
}

}  // namespace
}  // namespace korvane
