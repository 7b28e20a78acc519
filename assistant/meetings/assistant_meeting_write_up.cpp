#include "assistant/meetings/assistant_meeting_write_up.h"

#include "assistant/sessions/assistant_session_record.h"

namespace korvane {

const AssistantSessionAnswer* meetingWriteUp(const AssistantSessionRecord& record) {
    // Newest first, over the answers that begin a thread (follow-ups carry a thread ID).
    const auto newestTopLevel = [&record](auto&& accepts) -> const AssistantSessionAnswer* {
        for (auto answer = record.answers.rbegin(); answer != record.answers.rend(); ++answer) {
            if (!answer->threadID.has_value() && accepts(*answer))
                return &*answer;
        }
        return nullptr;
    };
    if (const auto* notes = newestTopLevel([](const AssistantSessionAnswer& answer) {
            return !answer.origin && (!answer.meetingOutput ||
                                      *answer.meetingOutput == AssistantMeetingOutput::notes);
        }))
        return notes;
    return newestTopLevel(
        [](const AssistantSessionAnswer& answer) { return answer.meetingOutput.has_value(); });
}

}  // namespace korvane
