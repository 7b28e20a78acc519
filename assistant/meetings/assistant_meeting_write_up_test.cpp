#include "assistant/meetings/assistant_meeting_write_up.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_record.h"

namespace korvane {
namespace {

AssistantSessionAnswer writeUpAnswer(std::string text, std::optional<AssistantMeetingOutput> output,
                                     std::optional<std::string> origin = std::nullopt,
                                     std::optional<Uuid> thread = std::nullopt) {
    AssistantSessionAnswer made;
    made.text = std::move(text);
    made.meetingOutput = output;
    made.origin = std::move(origin);
    made.threadID = thread;
    return made;
}

TEST(AssistantMeetingWriteUpTest, PicksThePlainNotesOrPlainAnswerBeforeAnyOtherWriteUp) {
    using Output = AssistantMeetingOutput;
    const Uuid thread = Uuid::random();
    struct Case {
        const char* what;
        std::vector<AssistantSessionAnswer> answers;
        const char* expected;  // null: no write-up
    };
    const Case cases[] = {
        {"no answers", {}, nullptr},
        {"only follow-ups inside threads",
         {writeUpAnswer("a", Output::notes, std::nullopt, thread),
          writeUpAnswer("b", std::nullopt, "more", thread)},
         nullptr},
        {"plain notes beat newer plain minutes",
         {writeUpAnswer("notes", Output::notes), writeUpAnswer("minutes", Output::minutes)},
         "notes"},
        {"a refined minutes answer is the write-up when nothing plain fits",
         {writeUpAnswer("minutes", Output::minutes, "Shorter")},
         "minutes"},
        {"a newer plain answer without output beats older notes",
         {writeUpAnswer("notes", Output::notes), writeUpAnswer("plain", std::nullopt)},
         "plain"},
        {"a refined notes answer loses to an older plain one",
         {writeUpAnswer("plain notes", Output::notes),
          writeUpAnswer("refined", Output::notes, "Shorter")},
         "plain notes"},
        {"the newest of several refined write-ups",
         {writeUpAnswer("first", Output::chapters, "x"),
          writeUpAnswer("second", Output::transcript, "y"),
          writeUpAnswer("thread", Output::minutes, "z", thread)},
         "second"},
        {"a refined answer without output is no write-up",
         {writeUpAnswer("refined", std::nullopt, "Shorter")},
         nullptr},
    };
    for (const Case& item : cases) {
        AssistantSessionRecord record;
        record.answers = item.answers;
        const AssistantSessionAnswer* found = meetingWriteUp(record);
        if (!item.expected) {
            EXPECT_EQ(found, nullptr) << item.what;
        } else {
            ASSERT_NE(found, nullptr) << item.what;
            EXPECT_EQ(found->text, item.expected) << item.what;
        }
    }
}

}  // namespace
}  // namespace korvane
