#include "assistant/notes_format_classification.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(NotesFormatClassification, PromptListsEveryConcreteFormatThenAsksForOneLine) {
    const std::string prompt = notesFormatClassificationPrompt();
    std::size_t previous = 0;
    for (const auto format : kConcreteAssistantNotesFormats) {
        const std::string line = "\n- " + std::string(promptName(format)) + " \u2014 ";
        const auto at = prompt.find(line);
        ASSERT_NE(at, std::string::npos) << promptName(format);
        EXPECT_GT(at, previous) << "listed in declaration order";
        EXPECT_EQ(prompt[prompt.find('\n', at + 1) - 1], '.');
        previous = at;
    }
    EXPECT_EQ(prompt.find("Auto"), std::string::npos);
    EXPECT_NE(prompt.find("Reply with exactly one line and nothing else:\nFormat: <name>"),
              std::string::npos);
    EXPECT_NE(prompt.find("\"Format: Meeting\""), std::string::npos);
}

TEST(NotesFormatClassification, AnswerNamingAFormatIsTakenElseMeeting) {
    for (const auto format : kConcreteAssistantNotesFormats) {
        const Result<std::string> reply = "Format: " + std::string(promptName(format));
        EXPECT_EQ(classifiedNotesFormat(reply), format);
    }
    EXPECT_EQ(classifiedNotesFormat(Result<std::string>("Format: Auto")),
              AssistantNotesFormat::meeting);
    EXPECT_EQ(classifiedNotesFormat(Result<std::string>("I am not sure.")),
              AssistantNotesFormat::meeting);
    EXPECT_EQ(classifiedNotesFormat(Result<std::string>(fail("timeout", "The model timed out"))),
              AssistantNotesFormat::meeting);
}

}  // namespace
}  // namespace korvane
