#include "assistant/services/notes_format_classification.h"

#include <gtest/gtest.h>

#include "assistant/prompts/write_up_prompts.h"
#include "assistant/testing/session_jobs_fixture.h"

namespace korvane {
namespace {

using korvane::testing::EngineCall;
using korvane::testing::ScriptedPolishEngine;

class NotesFormatClassificationTest : public ::testing::Test,
                                      public korvane::testing::SessionJobsFixture {
protected:
    NotesFormatClassificationTest() {
        settings.assistantMeetingEngineID.set("builtin");
        settings.assistantEngineID.set("remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    }

    std::optional<AssistantNotesFormat> classify(std::string excerpt) {
        std::optional<AssistantNotesFormat> result;
        classifyNotesFormat(environment, std::move(excerpt),
                            [&](AssistantNotesFormat format) { result = format; });
        settle();
        return result;
    }
};

TEST_F(NotesFormatClassificationTest, TheFormatTheReplyNamesIsTakenElseMeeting) {
    for (const auto format : kConcreteAssistantNotesFormats) {
        script = ScriptedPolishEngine::answering("Format: " + std::string(promptName(format)));
        EXPECT_EQ(classify("Them: welcome"), format) << promptName(format);
    }
    const std::pair<const char*, AssistantNotesFormat> unclear[] = {
        {"Format: Auto", AssistantNotesFormat::meeting},
        {"I am not sure.", AssistantNotesFormat::meeting},
        {"**Format:** lecture.", AssistantNotesFormat::lecture},
    };
    for (const auto& [reply, expected] : unclear) {
        script = ScriptedPolishEngine::answering(reply);
        EXPECT_EQ(classify("Them: welcome"), expected) << reply;
    }
    // Every run asks the meeting engine with the classification prompt and the excerpt alone.
    EXPECT_EQ(calls().back(), (EngineCall{"complete", "Them: welcome", notesFormatPrompt(), 0}));
    EXPECT_EQ(labels().back(), "format");
    EXPECT_EQ(madeEngines.back(), "builtin");
    EXPECT_EQ(timeouts.back(), std::chrono::seconds(90));
    EXPECT_EQ(log.messages().back(), "Session classified as Lecture");
}

TEST_F(NotesFormatClassificationTest, AFailingEngineGivesMeetingAfterTheRunsErrorLine) {
    script = ScriptedPolishEngine::failing(Error{"timedOut", "The LLM server didn't respond in time."});
    EXPECT_EQ(classify("Them: welcome"), AssistantNotesFormat::meeting);
    ASSERT_EQ(log.lines().size(), 2U);
    EXPECT_EQ(labels(), std::vector<std::string>{"format"});
    EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.messages()[1],
              "Format classification failed (timedOut), defaulting to Meeting: <private>")
        << "the engine's message may quote a tool's or a server's output";
}

TEST_F(NotesFormatClassificationTest, AnEmptyExcerptIsAMeetingWithoutAskingAnyEngine) {
    std::optional<AssistantNotesFormat> result;
    classifyNotesFormat(environment, "", [&](AssistantNotesFormat format) { result = format; });
    EXPECT_EQ(result, AssistantNotesFormat::meeting) << "answered at once";
    EXPECT_TRUE(madeEngines.empty());
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace korvane
